// Level 6: a tinkerer's workshop on a snowy morning, whose door answers only to the smallest phone.
#include <string>
#include <vector>

#include "engine/Room.h"

namespace {

using namespace engine;

enum Item { BrickPhone = 1, PocketPhone };
enum Message { BoxUntouched = 2 };

enum BoxStep { BoxUnlocked = 1, BoxOpened };
enum PhoneStep { CoverOff = 1, BatteryOut, HatchOpen, PocketPhoneTaken };
enum DeviceStep { PhoneDocked = 1, DeviceStarted, DeviceDone };

// The viewer's slides: from the third on they show the box's code, and the box takes none before.
constexpr int kSlides = 10;
constexpr int kCodeSlides = 2;  // pulls that bring the code to the screen

// The dials' signs, in the order of each dial's drum.
enum Sign { Bolt = 1, Bell, Droplet, Snowflake };
const std::vector<int> ansarr = {Snowflake, Bolt, Droplet, Bell};  // as on the last slide

class GameMc_6 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // slides shown past the first, 0 to 9
  Variable puzzle2 = counter("puzzle2");    // BoxStep
  Variable puzzle3 = counter("puzzle3");    // the brick phone is taken from the box
  Variable ipuzzle1 = counter("ipuzzle1");  // PhoneStep
  Variable puzzle5 = counter("puzzle5");    // DeviceStep
  int slidesShown = 0;                      // pulls that the viewer's picture has caught up with

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom5), TESSIVAR_SCENE(zoom6),
                   TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom5"},
        .items = {{.id = BrickPhone,
                   .closeUp = "iner1",
                   .spent = ipuzzle1 >= PocketPhoneTaken,
                   .staysInOwnCloseUp = true,
                   .held = puzzle3.isSet() && ipuzzle1 < PocketPhoneTaken},
                  {.id = PocketPhone, .held = ipuzzle1 >= PocketPhoneTaken && !puzzle5}},
        .drops = {{.scene = "zoom5",
                   .target = "mc5",
                   .at = "a1",
                   .zone = "mc5.q1",
                   .items = {PocketPhone},
                   .variable = puzzle5,
                   .then = DropRule::Then::Step}},
        .askingCards = {{.asked = "boxAsked",
                         .clips = {"boxCard"},
                         .questions = {{.seen = puzzle1 >= kCodeSlides}},
                         .gone = puzzle2.isSet()}},
        .hints = hintRules(),
        .objectives = {puzzle5 >= DeviceDone},
        .progress = {.step = 20,
                     .milestones = {puzzle1.isSet(), puzzle2.isSet(), ipuzzle1 >= PocketPhoneTaken,
                                    puzzle3.isSet()},
                     .finished = puzzle5.isSet()},
        .starTimes = {900, 1200, 1500},
        .sounds = {.click = "clicknew1",
                   .pickUp = "objsound",
                   .message = "hintsnd",
                   .suffix = "_1"},
    };
  }

  // The workshop. Its viewer, box and door panel show what was done to them up close.
  void main1Handler() {
    enterRoom();
    if (puzzle5 >= DeviceDone) goToAfter(300ms, "zoom12");
    viewer(false);
    box(false);
    ladder("mc3", puzzle2).rest("a1").rest("a2", [this] {
      hideWhen(puzzle3.isSet(), {"mc3.obj1"});
    });
    device(false);
    hideWhen(puzzle2 >= BoxUnlocked, {"zoom1"});
    hideWhen(puzzle3.isSet(), {"zoom2"});
  }

  // Every tap pulls the viewer's lever: the shutter blinks and the next slide drops in. In the room
  // a tap on the viewer opens its close-up while that hot spot is there, and works its lever after.
  // A pull counts at once, as a wheel's tap does, also while the shutter is still blinking; the
  // viewer keeps it and blinks on to its slide once the change has ended.
  void viewer(bool closeView) {
    const Condition leverInReach = closeView ? always() : puzzle2 >= BoxUnlocked;
    slidesShown = puzzle1.value();
    Ladder slides = ladder("mc1", puzzle1);
    for (int slide = 1; slide < kSlides; ++slide) {
      slides
          .rest("a" + std::to_string(slide),
                [this, leverInReach] {
                  if (puzzle1.value() > slidesShown) return blink();
                  if (leverInReach) onTap(clip("mc1"), [this] { pullLever(); });
                })
          .passWhen(Condition([this, shows = slide - 1] { return slidesShown > shows; }));
    }
    slides.rest("a" + std::to_string(kSlides), [this] { disarm(clip("mc1")); });
  }

  void pullLever() {
    if (puzzle1.value() >= kSlides - 1) return;  // the last slide is in, or on its way
    playsound("clicknew1");
    puzzle1.increase();
    if (!clip("mc1").isPlaying()) blink();  // else the shutter blinks on to it
  }

  // The lever always plays the shutter's blink from the first slide; the ladder then runs on to
  // the next slide that has not been shown.
  void blink() {
    ++slidesShown;
    const stage::Clip lantern = clip("mc1");
    lantern.gotoAndStop(2);  // just past the first slide, whose rung would jump ahead at once
    play(lantern);
  }

  void zoom1Handler() {
    enterCloseUp("main1");
    viewer(true);
  }

  // Four dials; the latch springs up once they are right, and a tap on it lifts the lid.
  void box(bool closeView) {
    Ladder lock = ladder("mc2", puzzle2);
    if (closeView) {
      // The latch springs up at once, and the lid can be lifted straight away.
      lock.wheels("a1", {.answer = ansarr,
                         .clue = puzzle1 >= kCodeSlides,
                         .sound = "boxopen",
                         .beforeOpening = 0ms,
                         .jumpTo = "a2",
                         .askingCard = "boxAsked"});
    } else {
      lock.rest("a1");
    }
    lock.rest("a2", [this, closeView] {
      showAnswer(clip("mc2"), ansarr);  // an open box keeps the code that opened it
      if (closeView) return onTap(clip("lock1"), [this] { lock1fun(); });
      hideWhen(puzzle3.isSet(), {"mc2.cue"});  // the room's box has nothing left to open
    });
  }

  void lock1fun() const {
    if (puzzle2 < BoxOpened) puzzle2 = BoxOpened;
    goTo("zoom3");
  }

  void zoom2Handler() {
    enterCloseUp("main1");
    box(true);
    if (!puzzle1) Mcfun(BoxUntouched);
  }

  // Inside the box lies a chunky old phone.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("mc3.obj1"), BrickPhone, puzzle3);
  }

  // The old phone comes apart: its back, its battery, and the hatch with a tiny phone in it.
  void iner1Handler() {
    ladder("imc1", ipuzzle1)
        .tap("a1", "clicknew1")
        .tap("a2", "clicknew1")
        .tap("a3", "clicknew1")
        .take("a4", "obj2", PocketPhone);
  }

  // The panel beside the door: the phone goes in its cradle, its button rings the door, and the
  // door is seen to swing open before the objective shows it done.
  void device(bool closeView) {
    ladder("mc5", puzzle5)
        .rest("a1")
        .rest("a2", [this] { onTap(clip("mc5.gg"), [this] { startDevice(); }); })
        .rest("a3",
              [this, closeView] {
                puzzle5 = DeviceDone;
                playLocked(clip("mc5"));
                if (closeView) clip("door").play();
              })
        .rest("a4", [this, closeView] {
          if (!closeView) return;
          clip("door").gotoAndStop("a2");
          showObjectives();
        });
  }

  void startDevice() const {
    disarm(clip("mc5.gg"));
    puzzle5 = DeviceStarted;
    playLocked(clip("mc5"));
  }

  void zoom5Handler() {
    enterCloseUp("main1");
    device(true);
  }

  // The door slides open once the panel has rung it.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6").play("a1", puzzle5 >= DeviceStarted).rest("a2", [this] {
      if (puzzle5 >= DeviceStarted) goTo("zoom12");
    });
  }

  void objectiveContinue() override {
    if (puzzle5 >= DeviceDone) {
      playsound("doorsound");
      goTo("main1");
    } else {
      Room::objectiveContinue();
    }
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { Viewer = 1, Box, Panel, OpenBox = 11 };
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    const Condition viewerDone = puzzle1 >= kSlides - 1 || puzzle2 >= BoxOpened;
    const Condition waiting = at("mc5", "a1");
    return {
        {"main1", puzzle3.isSet() && ipuzzle1 < PocketPhoneTaken, hint::item(BrickPhone).id(101)},
        {"main1", shown("zoom1") && !viewerDone, hint::spot(Viewer)},
        {"main1", shown("zoom2"), hint::spot(Box)},
        {"main1", always(), hint::spot(Panel)},

        {"zoom1", puzzle1 < kSlides - 1, hint::pointer(1)},
        {"zoom1", always(), inRoom(Box).id(1)},

        {"zoom2", at("mc2", "a1") && puzzle1 < kSlides - 1, inRoom(Viewer).id(1)},
        {"zoom2", at("mc2", "a1"), hint::text(11).id(3)},
        {"zoom2", at("mc2", "a2"), hint::pointer(2)},

        {"zoom3", at("mc3", "a2") && !puzzle3, hint::pointer(4)},
        {"zoom3", at("mc3", "a2"), hint::back()},

        {"iner1", at("imc1", "a1"), hint::pointer(5)},
        {"iner1", at("imc1", "a2"), hint::pointer(6)},
        {"iner1", at("imc1", "a3"), hint::pointer(7)},
        {"iner1", at("imc1", "a4") && ipuzzle1 < PocketPhoneTaken, hint::pointer(8)},
        {"iner1", at("imc1", "a4"), hint::back()},

        // Once the box is unlocked the viewer's hot spot is gone, and it is needed no more.
        {"zoom5", waiting && puzzle1 < kSlides - 1 && !puzzle2, inRoom(Viewer).id(1)},
        {"zoom5", waiting && !puzzle2, inRoom(Box).id(2)},
        {"zoom5", waiting && !puzzle3, inRoom(OpenBox).id(11)},
        {"zoom5", waiting && ipuzzle1 < PocketPhoneTaken, hint::item(BrickPhone).id(1)},
        {"zoom5", waiting, hint::item(PocketPhone).hand(11).id(2)},
        {"zoom5", at("mc5", "a2") && puzzle5 < DeviceStarted, hint::pointer(10)},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_6)
