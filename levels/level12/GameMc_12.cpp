// Level 12: the clockmaker's loft at dawn. A dial box, a Box with two button sockets and the
// regulator's swinging needle stand between the player and the door.
#include "engine/Room.h"
#include "engine/mechanics/TimedArrow.h"

namespace {

using namespace engine;

enum Item { FirstButton = 1, Box, SecondButton, BrassKey, SteelKey };

enum DialStep { DialsShown = 1, DialsSet, ButtonTaken };
enum BoxStep { SocketsShown = 1, BrassKeyTaken };
enum RegulatorStep { NeedleRunning = 1, NeedleCaught, SteelKeyTaken };
enum DoorStep { DoorUnlocked = 1, EndingStarted };

// The dial box: the first dial reads 1 to 8 and then 0 on its ninth face, so it opens on the two
// adding up to ten, as the plate under the dials says.
constexpr int kDialFaces = 9;
constexpr int kDialSum = 10;
bool dialsOpen(int first, int second) {
  return first >= 1 && first < kDialFaces && first + second == kDialSum;
}

// The regulator's needle swings out and back over one ribbed green band, from 10 to 30 degrees
// right of the top; these are its frames there.
const TimedArrow regulator{{{83, 105}, {280, 307}}};
constexpr int kCaughtFrame = 298;
constexpr auto kMissShown = 300ms;

class GameMc_12 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the first Button is taken
  Variable puzzle2 = counter("puzzle2");    // DialStep
  Variable puzzle3 = counter("puzzle3");    // the Box is taken
  Variable puzzle4 = counter("puzzle4");    // RegulatorStep
  Variable puzzle5 = counter("puzzle5");    // DoorStep
  Variable ipuzzle1 = counter("ipuzzle1");  // BoxStep
  Variable i_hit2 = flag("i_hit2");         // a Button in the first socket
  Variable i_hit3 = flag("i_hit3");         // a Button in the second socket
  Variable cluee1 = flag("cluee1");         // kept in the record; nothing reads it
  // Which Buttons are in the Box, whichever socket each went into.
  Variable socketed1 = flag("socketed1");
  Variable socketed3 = flag("socketed3");

  std::pair<int, int> openPair_{kDialSum / 2, kDialSum / 2};

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .items = {{FirstButton},
                  {.id = Box,
                   .closeUp = "iner1",
                   .spent = ipuzzle1 >= BrassKeyTaken,
                   .staysInOwnCloseUp = true},
                  {SecondButton},
                  {BrassKey},
                  {SteelKey}},
        .drops = dropRules(),
        .hints = hintRules(),
        .objectives = {puzzle5 >= DoorUnlocked},
        .progress = {.step = 25,
                     .milestones = {puzzle1.isSet(), puzzle2 >= DialsSet, puzzle4 >= SteelKeyTaken,
                                    puzzle5 >= DoorUnlocked},
                     .finished = puzzle5 >= DoorUnlocked},
        .ending = {.exitOpen = puzzle5 >= DoorUnlocked},
        .sounds = {.pickUp = "sound"},
    };
  }

  // The loft. What was done in a close-up shows here too; the door opens once its lock turned.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "obj1"});
    clip("mc2").gotoAndStop(puzzle2.value() + 1);  // a frame for each DialStep
    hideWhen(puzzle2 >= ButtonTaken, {"zoom2"});
    hideWhen(puzzle3.isSet(), {"zoom3", "obj2"});
    clip("mc4").gotoAndStop(puzzle4 >= NeedleCaught ? 3 : puzzle4 >= NeedleRunning ? 2 : 1);
    hideWhen(puzzle4 >= SteelKeyTaken, {"zoom4"});
    ladder("mc6").play("a1", puzzle5 >= DoorUnlocked, "dooropen").rest("a2", [this] {
      showObjectives(900ms);
    });
  }

  // The first Button lies on the stool.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), FirstButton, puzzle1);
  }

  // The dial box: its lid lifts on a tap, its dials want two numbers that make ten.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .rest("a2", [this] { setUpDials(); })
        .take("a3", "obj3", SecondButton)
        .then([this] { showOpenDials(); });
  }

  // The open box keeps the pair that opened it in this play, and shows five and five after that.
  void showOpenDials() const {
    clip("mc2.m1").gotoAndStop(openPair_.first);
    clip("mc2.m2").gotoAndStop(openPair_.second);
  }

  void setUpDials() {
    for (const char* dial : {"mc2.m1", "mc2.m2"}) clip(dial).gotoAndStop(1);
    onTap(clip("mc2.a1"), [this] { turn("mc2.m1"); });
    onTap(clip("mc2.a2"), [this] { turn("mc2.m2"); });
  }

  void turn(const char* dial) {
    const stage::Clip face = clip(dial);
    face.gotoAndStop(face.currentFrame() % kDialFaces + 1);
    click();
    if (puzzle2 != DialsShown ||
        !dialsOpen(clip("mc2.m1").currentFrame(), clip("mc2.m2").currentFrame())) {
      return;
    }
    disarm(clip("mc2.a1"));
    disarm(clip("mc2.a2"));
    openPair_ = {clip("mc2.m1").currentFrame(), clip("mc2.m2").currentFrame()};
    puzzle2 = DialsSet;
    play(clip("mc2"));  // the lid opens with input on
  }

  // The Box lies under the bench.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj2"), Box, puzzle3);
  }

  // The regulator: the brass Key winds it, and a press of its button while the needle is over the
  // ribbed band opens its drawer.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .rest("a1")
        .rest("a2", [this] { setUpNeedle(); })
        .take("a3", "obj5", SteelKey)
        .then([this] { playsound("draweropen"); });
  }

  void setUpNeedle() {
    clip("mc4.need").gotoAndStop(1);
    clip("mc4.arr").play();
    onTap(clip("mc4.clk"), [this] { clkfun1(); });
  }

  void clkfun1() {
    click();
    const stage::Clip need = clip("mc4.need");
    if (puzzle4 == NeedleRunning && regulator.onTarget(clip("mc4.arr"))) {
      disarm(clip("mc4.clk"));
      puzzle4 = NeedleCaught;
      clip("mc4.arr").gotoAndStop(kCaughtFrame);
      need.gotoAndStop(1);
      playLocked(clip("mc4"));
      return;
    }
    need.gotoAndPlay(2);
    after(kMissShown, [this] {
      // The regulator may have been left meanwhile.
      if (const stage::Clip missed = scene().find("mc4.need")) missed.gotoAndStop(1);
    });
  }

  // The door lock takes the steel Key, turns, and the door opens in the room.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).rest("a1").rest("a2", [this] { goTo("main1"); });
  }

  // The Box: a tap lifts its lid, a Button in each socket opens its drawer with the brass Key.
  void iner1Handler() {
    ladder("imc1", ipuzzle1)
        .tap("a1", "clicknew")
        .rest("a2", [this] { showSockets(); })
        .passWhen(i_hit2.isSet() && i_hit3.isSet())
        .take("a4", "iobj1", BrassKey)
        .then([this] { showSockets(); });
  }

  void showSockets() const {
    clip("imc1.a1").gotoAndStop(i_hit2.isSet() ? 2 : 1);
    clip("imc1.a2").gotoAndStop(i_hit3.isSet() ? 2 : 1);
  }

  void socketFilled() const {
    showSockets();
    if (!i_hit2 || !i_hit3) return;
    playsound("boxopen_1");
    clip("imc1").gotoAndStop("a4");
  }

  std::vector<DropRule> dropRules() const {
    // Either Button fits either socket; one that overlaps both fills the first.
    std::vector<DropRule> rules;
    for (const auto& [zone, filled] :
         {std::pair{"imc1.a1", i_hit2}, std::pair{"imc1.a2", i_hit3}}) {
      for (const auto& [button, socketed] :
           {std::pair{FirstButton, socketed1}, std::pair{SecondButton, socketed3}}) {
        rules.push_back({.scene = "iner1",
                         .target = "imc1",
                         .at = "a2",
                         .zone = zone,
                         .items = {button},
                         .variable = filled,
                         .sound = "bookopen",
                         .effect =
                             [this, socketed] {
                               socketed = 1;
                               socketFilled();
                             },
                         .then = DropRule::Then::Stay});
      }
    }
    rules.insert(rules.end(), {
                                  {.scene = "zoom4",
                                   .target = "mc4",
                                   .at = "a1",
                                   .items = {BrassKey},
                                   .variable = puzzle4,
                                   .value = NeedleRunning,
                                   .sound = "keysound"},
                                  {.scene = "zoom5",
                                   .target = "mc5",
                                   .at = "a1",
                                   .items = {SteelKey},
                                   .variable = puzzle5,
                                   .value = DoorUnlocked,
                                   .sound = "clicknew"},
                              });
    return rules;
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { Stool = 1, DialBox, Bench, Regulator, Door };
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    const Condition bothButtons = puzzle1.isSet() && puzzle2 >= ButtonTaken;
    const Condition emptySocket = !i_hit2 || !i_hit3;
    return {
        {"main1", puzzle3.isSet() && bothButtons && ipuzzle1 < BrassKeyTaken,
         hint::item(Box).id(13)},
        {"main1", shown("zoom1"), hint::spot(Stool)},
        {"main1", shown("zoom2"), hint::spot(DialBox)},
        {"main1", shown("zoom3"), hint::spot(Bench)},
        {"main1", shown("zoom4"), hint::spot(Regulator)},
        {"main1", shown("zoom5"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(1)},
        {"zoom1", always(), hint::back()},

        {"zoom2", !puzzle2, hint::pointer(2)},
        {"zoom2", puzzle2 < DialsSet, hint::text(1).id(401)},
        {"zoom2", puzzle2 < ButtonTaken, hint::pointer(10)},
        {"zoom2", always(), hint::back()},

        {"zoom3", !puzzle3, hint::pointer(3)},
        {"zoom3", always(), hint::back()},

        {"zoom4", puzzle4 >= NeedleCaught && puzzle4 < SteelKeyTaken, hint::pointer(11)},
        {"zoom4", puzzle4 >= SteelKeyTaken, hint::back()},
        {"zoom4", !puzzle3, inRoom(Bench).id(3)},
        {"zoom4", !puzzle1, inRoom(Stool).id(1)},
        {"zoom4", puzzle2 < ButtonTaken, inRoom(DialBox).id(2)},
        {"zoom4", ipuzzle1 < BrassKeyTaken, hint::item(Box).id(11)},
        {"zoom4", !puzzle4, hint::item(BrassKey).hand(13).id(11)},
        {"zoom4", always(), hint::text(2).id(401)},

        {"zoom5", puzzle5 >= DoorUnlocked, hint::nothing()},
        {"zoom5", !puzzle1, inRoom(Stool).id(1)},
        {"zoom5", puzzle2 < ButtonTaken, inRoom(DialBox).id(2)},
        {"zoom5", !puzzle3, inRoom(Bench).id(3)},
        {"zoom5", ipuzzle1 < BrassKeyTaken, hint::item(Box).id(11)},
        {"zoom5", puzzle4 < SteelKeyTaken, inRoom(Regulator).id(4)},
        {"zoom5", always(), hint::item(SteelKey).hand(14).id(14)},

        {"iner1", !ipuzzle1, hint::pointer(6)},
        // The Button that comes first in the bar, whichever it is.
        {"iner1", emptySocket && firstInBar(FirstButton, SecondButton),
         hint::item(FirstButton).hand(11).id(250)},
        {"iner1", emptySocket && firstInBar(SecondButton, FirstButton),
         hint::item(SecondButton).hand(11).id(251)},
        {"iner1", emptySocket && !puzzle3, inRoom(Bench).id(3)},
        {"iner1", emptySocket && !puzzle1, inRoom(Stool).id(1)},
        {"iner1", emptySocket && puzzle2 < ButtonTaken, inRoom(DialBox).id(2)},
        {"iner1", ipuzzle1 < BrassKeyTaken, hint::pointer(12)},
        {"iner1", always(), hint::back()},
    };
  }

  // Whether the item is held and lies before the other in the bar, or the other is not held.
  Condition firstInBar(int item, int other) const {
    return [this, item, other] {
      const int slot = slotOf(item);
      return slot != 0 && (slotOf(other) == 0 || slot < slotOf(other));
    };
  }

  void objectiveContinue() override {
    if (puzzle5 == DoorUnlocked) puzzle5 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_12)
