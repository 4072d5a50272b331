// Counting and showing the seconds of play.
#include "engine/PlayClock.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace engine {

// Keeps the seconds of play in the saved state and shows them, one tick a second unless paused;
// 3725 seconds read "62:05".
std::string clockText(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void PlayClock::start() {
  stop();
  id_ = core_.scope.every(std::chrono::seconds(1), [this] { timerfun(); });
  hud_["timeText"].setText(core_.state.inProgress() ? clockText(timeCount()) : clockText(0));
}

int PlayClock::timeCount() const {
  // A negative saved value counts as 0, and stopping one short of the maximum keeps the `+ 1` in
  // `timerfun` from overflowing.
  return std::clamp(core_.state.get("timeCount").asInt(), 0, std::numeric_limits<int>::max() - 1);
}

void PlayClock::timerfun() const {
  if (core_.objCommon.pausevar) return;
  core_.state.set("timeCount", timeCount() + 1);
  core_.state.markInProgress();
  hud_["timeText"].setText(clockText(timeCount()));
}

}  // namespace engine
