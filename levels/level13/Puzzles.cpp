// The lamps' runs and the wheels' turns.
#include "levels/level13/Puzzles.h"

namespace level13 {
namespace {

// Folds an angle into -179 to 180. The remainder keeps its sign, so both corrections are needed:
// 210 becomes -150, and -180 becomes 180.
int upright(int degrees) {
  degrees %= 360;
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

LampRuns::Result LampRuns::tap(int lamp) {
  taps_.push_back(lamp);
  const std::size_t place = taps_.size();
  for (int run = 1; run <= kLamps; ++run) {
    const std::vector<int>& answer = kLampRuns[run - 1];
    // The length test comes first so that a shorter run is not read past its end.
    if (place > answer.size() || answer[place - 1] != lamp) continue;
    if (place < answer.size()) {
      leader_ = run;
      return {Tap::Counted, run};
    }
    taps_.clear();
    return {Tap::Completed, run};
  }
  taps_.clear();
  return {Tap::Wrong, 0};
}

std::array<int, 2> TwinWheels::turn(int button) {
  const int first = button == 1 ? kStep : -kStep;
  // From the start at -90 and 90, three turns with button 1 bring both to 0.
  angles_ = {upright(angles_[0] + first), upright(angles_[1] - first)};
  return {first, -first};
}

}  // namespace level13
