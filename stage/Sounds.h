// Plays the sounds of the loaded packages by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Audio;
}

namespace stage {

class Stage;

// One playing sound. It stays safe to use after the sound has ended; None is no sound.
enum class Channel : std::uint64_t { None };

class Sounds {
 public:
  Sounds(Stage& stage, platform::Audio& audio);
  ~Sounds();

  // Volumes run from 0 to 1. An unknown name is reported to the stage as a fault.
  Channel play(std::string_view name, double volume = 1);
  Channel loop(std::string_view name, double volume = 1);
  bool isPlaying(Channel channel) const;
  void setVolume(Channel channel, double volume);
  void stop(Channel channel);
  void stopAll();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace stage
