// Turns real time into the game's time.
#pragma once

#include <algorithm>
#include <chrono>

#include "stage/Scope.h"

namespace app {

// The two run together, except that a stall (a slow disk, a stopped process) is left out: the
// player must not lose time, or miss an animation, that was never shown.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr stage::Millis kLongestFrame{100};

  explicit FrameClock(Clock::time_point start) : counted_(start) {}

  // The game time since the last call, up to `meantToSleep` of which was spent waiting.
  stage::Millis tick(Clock::time_point now, stage::Millis meantToSleep) {
    const auto elapsed = std::chrono::floor<stage::Millis>(now - counted_);
    counted_ += elapsed;
    return std::min(elapsed, meantToSleep + kLongestFrame);
  }

 private:
  Clock::time_point counted_;  // lags by the fraction of a millisecond not yet handed out
};

}  // namespace app
