// Audio that makes no sound but remembers what it was asked to play.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// A sound played once is over at once; a loop plays until it is stopped.
class SilentAudio : public Audio {
 public:
  struct Sound {
    std::string name;
    double volume = 1;

    bool operator==(const Sound&) const = default;
  };

  Voice play(std::string_view name, std::string bytes, double volume, Repeat repeat) override;
  bool isPlaying(Voice voice) const override { return loops_.contains(voice); }
  void setVolume(Voice voice, double volume) override;
  void stop(Voice voice) override { loops_.erase(voice); }
  void stopAll() override { loops_.clear(); }

  // The loops that are playing, oldest first.
  std::vector<Sound> loops() const;
  // The names of the sounds started since the last call, oldest first; at most the latest thousand.
  std::vector<std::string> takeStarted();
  // How many sounds have been started in all, and the names of those started since that count
  // was `count`, oldest first, as far as the latest thousand go back.
  std::uint64_t startCount() const { return voiceCount_; }
  std::vector<std::string> startedSince(std::uint64_t count) const;

 private:
  std::uint64_t voiceCount_ = 0;
  std::map<Voice, Sound> loops_;
  std::deque<std::string> started_;
  std::deque<std::string> history_;  // the latest starts, whoever has taken them
};

}  // namespace platform
