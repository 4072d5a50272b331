// The windows of a timed arrow take both their ends and nothing beyond them.
#include <gtest/gtest.h>

#include "engine/mechanics/TimedArrow.h"

namespace engine {
namespace {

TEST(TimedArrow, CatchesTheArrowFromTheFirstToTheLastFrameOfEachWindow) {
  const TimedArrow arrow{{{83, 105}, {280, 307}}};
  for (const int frame : {83, 94, 105, 280, 298, 307}) EXPECT_TRUE(arrow.onTarget(frame)) << frame;
  for (const int frame : {1, 82, 106, 200, 279, 308}) EXPECT_FALSE(arrow.onTarget(frame)) << frame;
}

}  // namespace
}  // namespace engine
