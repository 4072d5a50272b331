// The rules of playheads, children and frame scripts that the levels rely on.
#include "tests/stage/Sketch.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds small scenes in code, moves their playheads by the clock or by goto calls, and checks the
// children, scripts, poses and texts that result. Frames count from 1, and a scene of several
// frames starts out playing on the first. Scripts write to notes, so the order there is the order
// in which they ran. The fixture fails a test that leaves anything in faults, so a test that
// provokes a fault takes it out with std::exchange.
class Timeline : public SketchTest {};

TEST_F(Timeline, PlaysLoopsClampsAndKnowsItsLabel) {
  const Clip scene = show({.frameCount = 10, .labels = {{"a1", 2}, {"a2", 6}}});
  EXPECT_EQ(scene.currentLabel(), "");
  playFrames(4);
  EXPECT_EQ(scene.currentFrame(), 5);
  EXPECT_EQ(scene.currentLabel(), "a1");
  EXPECT_TRUE(stage.isAnimating());
  // 5 + 7 = 12, which wraps to frame 2 of 10.
  playFrames(7);
  EXPECT_EQ(scene.currentFrame(), 2);
  EXPECT_FALSE(stage.isAnimating()) << "a loop never ends, so nobody can wait for it";

  scene.gotoAndStop(99);
  EXPECT_EQ(scene.currentFrame(), 10);
  scene.gotoAndStop(0);
  playFrames(3);
  EXPECT_EQ(scene.currentFrame(), 1);
  EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Timeline, OnlyAChildPlacedAcrossBothFramesKeepsItsState) {
  // Placed on frames 1 and 3 but not on 2, so a jump from 1 to 3 keeps the clip, while a stop on 2
  // ends it and frame 1 then makes a fresh one.
  const PartIndex bar = clip({.name = "bar", .frames = {{1, 1}, {3, 3}}});
  const Clip scene =
      show({.children = {add({.children = {bar}}), clip({.name = "door", .frames = {{1, 1}}}),
                         clip({.name = "door", .frames = {{3, 3}}})},
            .frameCount = 3});
  const Clip firstDoor = scene["door"];
  const Clip added = scene.addChild(stage.makeEmpty("added"));
  scene.addChild(stage.makeEmpty("later"));
  firstDoor.hide();
  scene["bar"].hide();

  scene.gotoAndStop(3);
  EXPECT_FALSE(scene["bar"].visible());
  EXPECT_TRUE(scene["door"].visible());
  EXPECT_FALSE(firstDoor);
  firstDoor["anything"].gotoAndPlay("anywhere");  // safe, and no fault
  EXPECT_EQ(scene.children().back().name(), "later");
  // Adding a child again lifts it to the top, and it stays there even when the art below is placed
  // anew.
  scene.addChild(added);
  EXPECT_EQ(scene.children().back(), added);

  scene.gotoAndStop(2);
  scene.gotoAndStop(1);
  EXPECT_TRUE(scene["bar"].visible());
  EXPECT_EQ(scene.children().back(), added);
}

TEST_F(Timeline, AScriptRunsOnArrivalOnly) {
  const Clip scene = show({.frameCount = 4});
  scene.setScript(1, note("1"));
  scene.setScript(2, note("replaced"));
  scene.setScript(2, note("2"));
  scene.setScript(4, [&] { scene.stop(); });

  // The playhead is on frame 1 already, so this is no arrival.
  scene.gotoAndPlay(1);
  scene.gotoAndPlay(4);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(scene.isPlaying()) << "the stop in the script wins";
  scene.play();
  // From 4 the playhead wraps to 1, passes 2 and 3, and is stopped again by the script on 4.
  playFrames(20);
  EXPECT_THAT(notes, ElementsAre("1", "2"));
  EXPECT_EQ(scene.currentFrame(), 4);
}

TEST_F(Timeline, ASceneHandlerBindsTheScriptsOfItsNewChildren) {
  const auto child = [&](std::string name, std::vector<PartIndex> inner = {}) {
    return clip({.name = name, .children = inner, .frames = {{2, 2}}, .frameCount = 2});
  };
  const Clip scene = show({.children = {child("low", {clip({.name = "inner"})}), child("moved"),
                                        child("removed"), child("high")},
                           .frameCount = 2});
  // Runs before the scripts of the children that arrive with frame 2, so it can still bind them.
  // Those then run from the bottom up, parent before child, whatever the order of binding. A child
  // that was moved on loses its frame 1 script and runs the new one last; a removed child runs
  // none.
  scene.setScript(2, [&] {
    for (const char* path : {"high", "removed", "moved", "low.inner", "low"}) {
      scene[path].setScript(1, note(path));
    }
    scene["moved"].setScript(2, note("moved on"));
    scene["moved"].gotoAndStop(2);
    scene["removed"].remove();
    notes.push_back("scene");
  });
  scene.gotoAndStop(2);
  EXPECT_THAT(notes, ElementsAre("scene", "low", "low.inner", "high", "moved on"));
}

TEST_F(Timeline, ChainsSettleAndEndlessOnesAreReported) {
  const Clip scene = show({.frameCount = 13});
  // The scripts on 2 to 11 each pass the playhead on: a chain of ten that ends on 12, which has no
  // script yet.
  for (int frame = 2; frame < 12; ++frame) scene.setScript(frame, [=] { scene.nextFrame(); });
  scene.gotoAndStop(2);
  EXPECT_EQ(scene.currentFrame(), 12);

  scene.setScript(12, [=] { scene.gotoAndStop(2); });
  scene.gotoAndStop(2);
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("endless")));
}

TEST_F(Timeline, AClassScriptRunsAtCreationEvenInsideAScript) {
  const Clip scene = show({.frameCount = 2});
  // Defined after show, so the scene already on the stage was made without it.
  stage.library().defineScript("scene", [](Clip made) { made.hide(); });
  Clip made;
  scene.setScript(2, [&] {
    made = stage.make("scene");
    notes.push_back(made.visible() ? "shown" : "hidden");
  });
  scene.gotoAndStop(2);
  EXPECT_THAT(notes, ElementsAre("hidden"));
  playFrames(1);
  EXPECT_FALSE(made) << "it was given no parent";
}

TEST_F(Timeline, UnknownNamesAreReportedAndChangeNothing) {
  const Clip scene = show({.children = {clip({.name = "a1"})}, .frameCount = 5});
  // Here a1 is a child and not a label, so the call fails as a whole and does not even stop the
  // scene.
  scene.gotoAndStop("a1");
  EXPECT_TRUE(scene.isPlaying());
  EXPECT_FALSE(scene["a1.lid"]);
  EXPECT_FALSE(stage.make("nothing"));
  EXPECT_EQ(stage.text("nothing"), "");
  EXPECT_THAT(std::exchange(faults, {}), ElementsAre(HasSubstr("label"), HasSubstr("child"),
                                                     HasSubstr("class"), HasSubstr("text")));
}

TEST_F(Timeline, PosesFollowThePlayheadUntilCodeTakesOver) {
  const PartIndex knob = clip({.name = "knob", .rest = {.x = 5}});
  const PartIndex drawer =
      add({.rest = {.x = 100}, .children = {knob}, .poses = {{5, {.x = 40}, Ease::Linear}}});
  const PartIndex lid = clip({.name = "lid", .poses = {{5, {.rotation = 270}}}});
  const Clip scene = show({.children = {drawer, lid}, .frameCount = 9});

  // Halfway from frame 1 to 5 the drawer has moved 20 of its 40 away from its rest at 100, and the
  // knob adds 5: 125.
  scene.gotoAndStop(3);
  EXPECT_EQ(scene["knob"].position(), (Point{125, 0}));
  scene["knob"].setPosition({130, 0});
  // Set to 130 while the drawer was at 120, the knob is now 10 off it. The drawer ends at 100 +
  // 40, so the knob comes to 150.
  scene.gotoAndStop(9);
  EXPECT_EQ(scene["knob"].position(), (Point{150, 0})) << "it still rides on the drawer";
  // The angle reads back the short way round: 270 - 360 = -90.
  EXPECT_EQ(scene["lid"].pose().rotation, -90);
  scene["lid"].setRotation(10);
  scene.gotoAndStop(1);
  EXPECT_EQ(scene["lid"].pose().rotation, 10);
}

TEST_F(Timeline, TextsFollowTheLanguage) {
  art.texts["level"] = {"Level {0}", "", "Niveau {0}"};
  const Clip scene = show({.children = {clip({.name = "txt",
                                              .text = TextField{.key = "level"},
                                              .frameCount = 25,
                                              .labels = {{"english", 1}, {"french", 3}},
                                              .stops = {{1, 25}}})}});
  scene["txt"].setArguments({"7"});
  stage.setLanguage(*findLanguage("french"));
  playFrames(2);
  EXPECT_EQ(scene["txt"].text(), "Niveau 7");
  EXPECT_EQ(stage.make("scene")["txt"].currentLabel(), "french");
  // The text follows the frame, one for each language, and not the stage's setting, which is still
  // French.
  scene["txt"].gotoAndStop("english");
  EXPECT_EQ(scene["txt"].text(), "Level 7");
}

TEST_F(Timeline, AWheelRollsAndThenRests) {
  const auto sign = [&](int frame) {
    return add({.children = {picture({0, 0, 40, 40})}, .frames = {{frame, frame}}});
  };
  const Clip wheel = show(
      {.children = {sign(1), sign(2)}, .frameCount = 2, .stops = {{1, 2}}, .roll = Point{0, 40}});
  playFrames(1);
  wheel.nextFrame();
  stage.advance(Millis{90});
  const DisplayList rolling = stage.displayList();
  ASSERT_EQ(rolling.size(), 2u);
  // The roll has covered 30 of its 40 by now: the old sign has left by 30, and the new one is at
  // 40 - 30 = 10.
  EXPECT_EQ(rolling[0].toStage.ty, -30);
  EXPECT_EQ(rolling[1].toStage.ty, 10);
  stage.advance(Millis{90});
  EXPECT_EQ(stage.displayList().size(), 1u);
  EXPECT_EQ(stage.idleTime(), std::nullopt);
}

}  // namespace
}  // namespace stage
