// The order and the lifetime of timers and tweens.
#include "tests/stage/Sketch.h"

namespace stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Advances the stage's clock by hand and checks when the timers and tweens of a scope run. One
// large step still runs them in the order of their due times, so most of the checking is done on
// notes afterwards.
class Time : public SketchTest {
 protected:
  Scope scope{stage};
};

TEST_F(Time, TimersFireByDueTimeThenByCreationWithinOneStep) {
  scope.after(20ms, note("b"));
  const TaskId clock = scope.every(10ms, note("tick"));
  scope.after(5ms, [&] { scope.after(15ms, note("c")); });
  scope.after(1ms, note("a"));
  scope.after(25ms, [&] { scope.cancel(clock); });
  EXPECT_EQ(stage.idleTime(), 1ms);
  // Three tasks are due at 20ms: b and the clock by age, then c, which was made at 5ms and counts
  // its 15ms from there, not from the end of the step.
  stage.advance(1s);
  EXPECT_THAT(notes, ElementsAre("a", "tick", "b", "tick", "c"));
  EXPECT_FALSE(scope.busy());
}

TEST_F(Time, EqualTweensEndTogetherAndExactlyOnTarget) {
  const Clip first = stage.root().addChild(stage.makeEmpty("first"));
  const Clip second = stage.root().addChild(stage.makeEmpty("second"));
  Pose secondAtEnd;
  scope.tween(first, 300ms, {.x = 100}, [&] { secondAtEnd = second.pose(); });
  scope.tween(second, 300ms, {.y = 0.3, .scaleX = 4, .alpha = 0.1});
  stage.advance(150ms);
  EXPECT_EQ(first.position().x, 75);
  // This goes 7ms past the end. Both tweens must have landed before the first one's callback runs,
  // with the exact target values and no rounding left over.
  stage.advance(157ms);
  EXPECT_EQ(secondAtEnd, (Pose{.y = 0.3, .scaleX = 4, .alpha = 0.1}));
}

TEST_F(Time, TasksOutliveTheirClipButNotTheirScope) {
  const Clip item = stage.root().addChild(stage.makeEmpty("item"));
  scope.tween(item, 100ms, {.x = 5}, note("landed"));
  item.remove();

  auto level = std::make_unique<Scope>(stage);
  // The scope dies inside its own timer, and the task due at the same moment must go with it.
  level->after(50ms, [&] { level.reset(); });
  level->after(50ms, note("too late"));
  level->every(60ms, note("clock"));
  stage.advance(1s);
  EXPECT_THAT(notes, ElementsAre("landed"));
}

}  // namespace
}  // namespace stage
