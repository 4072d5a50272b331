// Which clip a finger reaches, and who hears of it.
#include "tests/stage/Sketch.h"

namespace stage {
namespace {

using testing::ElementsAre;

// Puts a small scene on the stage, sends it fingers through press, move, release and leave, and
// checks which clip is hit and which handlers run. The room tests start with showRoom, since the
// two points mean knob and door only in that room, unmoved and at scale 1. Handlers add to notes,
// whose order proves the order of events.
class Input : public SketchTest {
 protected:
  static constexpr Point kOnKnob{120, 120};
  static constexpr Point kOnDoor{180, 180};

  // A floor, a door with a knob on it, and light painted over both.
  Clip showRoom() {
    // The door rests at 100, so on the stage the knob spans 110 to 130: kOnKnob is in it, while
    // kOnDoor is on the door's picture only.
    const PartIndex knob = clip({.name = "knob", .hitArea = Rect{10, 10, 20, 20}});
    const PartIndex door =
        clip({.name = "door", .rest = {100, 100}, .children = {picture({0, 0, 100, 100}), knob}});
    const PartIndex floor = clip({.name = "floor", .children = {picture(kStageRect)}});
    return show({.name = "room", .children = {floor, door, picture(kStageRect)}});
  }
};

TEST_F(Input, TheSwitchesDecideTheTarget) {
  const Clip door = showRoom()["door"];
  const struct {
    bool visible, own, children;
    const char *atKnob, *atDoor;
  } cases[] = {{true, true, true, "knob", "door"},
               {true, true, false, "door", "door"},
               {true, false, true, "knob", "floor"},
               {true, false, false, "floor", "floor"},
               {false, true, true, "floor", "floor"}};
  for (const auto& c : cases) {
    door.setVisible(c.visible);
    door.setInputEnabled(c.own);
    door.setChildInputEnabled(c.children);
    EXPECT_EQ(stage.hitTest(kOnKnob).name(), c.atKnob);
    EXPECT_EQ(stage.hitTest(kOnDoor).name(), c.atDoor);
  }
}

TEST_F(Input, EventsBubbleAndAClickNeedsOneObject) {
  const Clip room = showRoom();
  for (const auto& [type, name] :
       {std::pair{On::Press, "press "}, {On::Release, "release "}, {On::Click, "click "}}) {
    room.on(type, "note", [this, name = name](const Event& event) {
      notes.push_back(name + event.target.name());
    });
  }
  room.on(On::Leave, "note", note("leave"));

  stage.press(kOnKnob);
  stage.press(kOnDoor);  // a second finger
  stage.release(kOnKnob);
  stage.press(kOnKnob);
  // Pressed on the knob but released on the door, so no click follows.
  stage.release(kOnDoor);
  stage.press(kOnDoor);
  stage.leave();
  stage.release(kOnDoor);
  EXPECT_THAT(notes, ElementsAre("press knob", "release knob", "click knob", "press knob",
                                 "release door", "press door", "leave"));
}

TEST_F(Input, HandlersHaveAnIdentityAndMayRemoveThemselves) {
  const Clip door = showRoom()["door"];
  // The handler reads word after removing itself, so its captures must live until it returns.
  // Forty characters are too long for the usual in-place string buffer, so the text lies on the
  // heap and would be gone with the handler.
  door.on(On::Click, "once", [&, word = std::string(40, 'x')] {
    door.off(On::Click, "once");
    door.off(On::Click, "never");
    notes.push_back(word.substr(39));
  });
  // The name is taken, so the first handler stays and this one is not heard.
  door.on(On::Click, "once", note("twice"));
  door.on(On::Click, "never", note("never"));
  tap(kOnDoor);
  tap(kOnDoor);
  EXPECT_THAT(notes, ElementsAre("x"));
}

TEST_F(Input, AButtonMayUnloadItsOwnScene) {
  const Clip room = showRoom();
  auto code = std::make_shared<int>();
  const std::weak_ptr<int> watched = code;
  room.on(On::Press, "gone", note("heard by a removed clip"));
  // The handler holds the only reference to code, so watched expires when the handler itself is
  // destroyed: not before it has ended, but by the time of the afterDispatch call.
  room["door"].on(On::Press, "leave", [&, code = std::move(code)] {
    room.remove();
    stage.afterDispatch([&] { notes.push_back(watched.expired() ? "unloaded" : "still held"); });
    notes.push_back("handler ends");
  });
  tap(kOnDoor);
  EXPECT_THAT(notes, ElementsAre("handler ends", "unloaded"));
}

TEST_F(Input, DraggingKeepsTheGripAndOverlapSeesHiddenClips) {
  const Clip room = showRoom();
  const Clip door = room["door"];
  room.setScale(2);
  stage.press({210, 210});
  // The finger holds the door 10 stage units inside its corner at 200. Moving by (200, 20) at
  // scale 2 is (100, 10) in the room, which takes the door from (100, 100) to (200, 110).
  door.startDrag();
  stage.move({410, 230});
  EXPECT_EQ(door.position(), (Point{200, 110}));
  door.stopDrag();
  stage.move({0, 0});
  door.hide();
  door.setGlow(Glow{.blur = 50});
  EXPECT_EQ(door.bounds(), (Rect{400, 220, 200, 200}));
  EXPECT_TRUE(door.overlaps(room["floor"]));
}

TEST_F(Input, ASmallButtonIsEasyToHitAndLooksPressedButNotOutsideItsCrop) {
  const PartIndex button = clip({.name = "button",
                                 .children = {picture({100, 100, 24, 24})},
                                 .input = InputMode::Button,
                                 .hitsWholeBox = true});
  show({.children = {button}, .crop = Rect{0, 0, 130, 720}});
  // This is 11 past the picture's right edge at 124 and misses because the crop ends at 130; the
  // press below is 15 before the left edge and still hits.
  EXPECT_FALSE(stage.hitTest({135, 110}));
  stage.press({85, 110});
  EXPECT_TRUE(stage.showsHandCursor());
  EXPECT_LT(stage.displayList().at(0).brightness, 1);
  stage.move({10, 10});
  EXPECT_EQ(stage.displayList().at(0).brightness, 1);
}

}  // namespace
}  // namespace stage
