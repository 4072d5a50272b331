// The sound device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Audio {
 public:
  // One playing sound. No value is given twice, so a voice stays safe to use after its end.
  enum class Voice : std::uint64_t { None };
  enum class Repeat { Once, Forever };

  virtual ~Audio() = default;

  // Starts Ogg Vorbis bytes at a volume from 0 to 1. What cannot be played is logged by its name
  // and gives None.
  virtual Voice play(std::string_view name, std::string bytes, double volume, Repeat repeat) = 0;
  virtual bool isPlaying(Voice voice) const = 0;
  virtual void setVolume(Voice voice, double volume) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void stopAll() = 0;
};

// The machine's sound device, or silence if it has none.
std::unique_ptr<Audio> openAudio();

}  // namespace platform
