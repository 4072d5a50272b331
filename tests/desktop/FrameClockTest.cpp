// Game time against real time.
#include "app/FrameClock.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, LosesNoFractionsOfAMillisecond) {
  FrameClock::Clock::time_point now;
  FrameClock clock(now);
  stage::Millis played{0};
  // The frames add up to 10.0002 s. Dropping the .667 ms of each one would give only 9.6 s.
  for (int frame = 0; frame < 600; ++frame) played += clock.tick(now += 16'667us, 0ms);
  EXPECT_EQ(played, 10s);
}

TEST(FrameClock, CountsASleepButNotAStall) {
  FrameClock::Clock::time_point now;
  FrameClock clock(now);
  // The second argument allows for a wait of 500 ms, so all 510 ms count; the hour comes without
  // such an allowance and is cut.
  EXPECT_EQ(clock.tick(now += 510ms, 500ms), 510ms);
  EXPECT_EQ(clock.tick(now += 1h, 0ms), FrameClock::kLongestFrame);
  EXPECT_EQ(clock.tick(now += 16ms, 0ms), 16ms) << "nor is it made up for later";
}

}  // namespace
}  // namespace app
