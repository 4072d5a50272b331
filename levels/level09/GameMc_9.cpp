// Level 9: a kitchen after midnight, where the birthday cake holds the order of the cupboard's
// ring.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Room.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level09/Answers.h"

namespace {

using namespace engine;
using namespace level09;

enum Item { Knife = 1, Key, Cake };

enum FridgeStep { FridgeOpen = 1, BoxOut, StringCut, LidUp };
enum CabinetStep { CabinetOpen = 1, BoardSolved, SafeOpen, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };

// The room's hot spots in the order that its hints offer them.
enum Spot { Counter = 1, Fridge, Cabinet, Door };

class GameMc_9 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // the knife is taken
  Variable puzzle2 = counter("puzzle2");             // FridgeStep
  Variable puzzle3 = counter("puzzle3");             // the cake is taken
  Variable puzzle4 = counter("puzzle4");             // CabinetStep
  Variable puzzle5 = counter("puzzle5");             // DoorStep
  Variable ipuzzle1 = counter("ipuzzle1");           // the top of the cake was seen
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the objective screen was closed with the key
  // Once the room's hint has shown the cabinet, it shows the door; only until play starts again.
  bool cabinetPointedAt_ = false;

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4"},
        .items = {{Knife}, {Key}, {.id = Cake, .closeUp = "iner1", .spent = puzzle4 >= SafeOpen}},
        .drops = dropRules(),
        // The ring in the right order before the cake was seen from above: the card by the board
        // asks after the cake's top, and keeps a rough copy of it once seen.
        .askingCards = {{.asked = "ringAsked",
                         .clips = {"mc2.card"},
                         .questions = {{.seen = ipuzzle1.isSet()}},
                         .gone = puzzle4 >= BoardSolved}},
        .dragZones = {.allowed = {}, .excluded = {}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= KeyTaken},
        .progress = {.step = 25,
                     .milestones = {puzzle1.isSet(), puzzle2 >= LidUp, puzzle4 >= KeyTaken,
                                    puzzle5.isSet()},
                     .finished = puzzle5.isSet()},
        .starTimes = {900, 1200, 1500},
        .sounds = {.click = "clicknew1",
                   .pickUp = "objcollect",
                   .hotSpot = "clicknew1",
                   .suffix = "_1"},
    };
  }

  // The kitchen. The fridge and the cabinet show how far they were opened up close.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"obj1", "zoom1"});
    clip("mc1").gotoAndStop("a" + std::to_string(std::clamp(puzzle2.value(), 0, int{LidUp}) + 1));
    if (puzzle2 >= LidUp) hideWhen(puzzle3.isSet(), {"mc1.obj2"});
    hideWhen(puzzle3.isSet(), {"zoom2"});
    clip("mc2").gotoAndStop(puzzle4 >= SafeOpen ? "a4" : puzzle4.isSet() ? "a2" : "a1");
    if (puzzle4 >= SafeOpen) hideWhen(puzzle4 >= KeyTaken, {"mc2.obj2"});
    hideWhen(puzzle4 >= KeyTaken, {"zoom3"});
    if (puzzle4 == CabinetOpen || puzzle4 == BoardSolved) showRing(clip("mc2.puzz65"));
    door();
  }

  // The room's small copy of the ring shows where the tiles stand, the answer once it is solved.
  void showRing(const stage::Clip& ring) const {
    const std::vector<int>& faces = puzzle4 >= BoardSolved ? kRingAnswer : kRingStart;
    for (std::size_t tile = 0; tile < kTiles; ++tile) {
      ring["a" + std::to_string(tile + 1)].gotoAndStop(faces[tile]);
    }
  }

  // The cook's knife on the counter.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), Knife, puzzle1);
  }

  // The fridge: its door, the cake box pulled out, the string that holds the lid, the lid.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle2)
        .tap("a1", "fridgeopen")
        .tap("a2", "clicknew1")
        .rest("a3")
        .tap("a4", "clicknew1")
        .rest("a5", [this] { collectable(clip("mc1.obj2"), Cake, puzzle3); });
  }

  // Seen from above, the cake shows its biscuits round the candle; the board waits for this.
  void iner1Handler() const {
    click();
    ipuzzle1 = 1;
  }

  // The wall cabinet: its doors, the ring board, the little safe under it and the key inside.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle4)
        .tap("a1", "clicknew1")
        .rest("a2", [this] { setUpBoard(); })
        .tap("a3", "dooropen")
        .take("a4", "obj2", Key);
  }

  void setUpBoard() {
    setUpSwapBoard(*this, clip("mc2.puzz65"),
                   {.tilePrefix = "a",
                    .start = kRingStart,
                    .answer = kRingAnswer,
                    .clue = ipuzzle1.isSet(),
                    .askingCard = "ringAsked",
                    .reach = ringNeighbours,
                    .glow = std::nullopt,
                    .locksScene = true,
                    .sound = "collect",
                    .chosenAgainSounds = false,
                    .solved = [this] {
                      puzzle4 = BoardSolved;
                      hideWhen(true, {"mc2.card"});
                      visiblefalse(Cake);
                      playLocked(clip("mc2"));
                    }});
  }

  void zoom4Handler() {
    enterCloseUp("main1");
    door();
  }

  // The key turns, the door swings open, and the night outside ends the level a moment later, with
  // input on; also when the level is entered again with the key in the lock.
  void door() {
    ladder("mc3", puzzle5).rest("a1").rest("a2", [this] {
      if (puzzle5 < DoorOpen) puzzle5 = DoorOpen;
      hintloadfun();
      after(100ms, [this] { goTo("zoom12"); });
    });
  }

  void pickUpStarted() override { playsound("collect"); }

  // A new game, also one begun from the completion panel, offers the cabinet again.
  void inerwindowfun() override { cabinetPointedAt_ = false; }

  // The knife let go on the tied box while it still stands back on its shelf pulls it forward, as
  // a tap does, so that its string shows where to cut; the knife goes back to the bar.
  void dropRefused(int item, const stage::Rect& where) override {
    if (item != Knife || !(inScene("zoom2") && at("mc1", "a2")).holds()) return;
    const stage::Clip fridge = clip("mc1");
    if (!where.overlaps(fridge["shelfBox"].bounds())) return;
    disarm(fridge);
    puzzle2 = BoxOut;
    playsound("clicknew1");
    playLocked(fridge);
  }

  // The key's landing opens the objective screen with its goal ticked, once.
  void OncompleteFunction1() override {
    if (puzzle4 >= KeyTaken && !puzzlesolved20) showObjectives();
  }

  void objectiveContinue() override {
    if (puzzle4 >= KeyTaken && !puzzlesolved20) {
      puzzlesolved20 = true;
      return goTo("main1");
    }
    Room::objectiveContinue();
  }

  void hintShown(const Hint& shown) override {
    if (shown.show == Hint::Show::Spot && shown.backGoLabel.empty() && shown.number == Cabinet) {
      cabinetPointedAt_ = true;
    }
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom2",
         .target = "mc1",
         .at = "a3",
         .zone = "mc1.n1",
         .items = {Knife},
         .variable = puzzle2,
         .value = StringCut,
         .sound = "knifecut"},
        {.scene = "zoom4",
         .target = "mc3",
         .at = "a1",
         .items = {Key},
         .variable = puzzle5,
         .value = KeyTurned,
         .sound = "boxopen"},
    };
  }

  std::vector<HintRule> hintRules() const {
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    const Condition cabinetAhead = [this] { return !cabinetPointedAt_; };
    return {
        {"main1", !ipuzzle1 && puzzle3.isSet(), hint::item(Cake).id(31)},
        {"main1", ipuzzle1.isSet() && puzzle4 < SafeOpen, inRoom(Cabinet).id(32)},
        {"main1", shown("zoom1"), hint::spot(Counter)},
        {"main1", shown("zoom2"), hint::spot(Fridge)},
        {"main1", shown("zoom3") && cabinetAhead, hint::spot(Cabinet)},
        {"main1", shown("zoom4"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(1)},
        {"zoom1", always(), hint::back()},

        {"zoom2", puzzle2 < FridgeOpen, hint::pointer(2)},
        {"zoom2", puzzle2 < BoxOut, hint::pointer(3)},
        {"zoom2", puzzle2 < StringCut && !puzzle1, inRoom(Counter).id(1)},
        {"zoom2", puzzle2 < StringCut, hint::item(Knife).hand(11).id(2)},
        {"zoom2", puzzle2 < StringCut, hint::nothing()},
        {"zoom2", puzzle2 < LidUp, hint::pointer(4)},
        {"zoom2", !puzzle3, hint::pointer(7)},
        {"zoom2", always(), hint::back()},

        {"iner1", openedFrom("zoom3"), hint::back()},
        {"iner1", ipuzzle1.isSet(), inRoom(Cabinet).id(13)},

        {"zoom3", puzzle3.isSet() && !puzzle4, hint::pointer(5)},
        {"zoom3", puzzle4 < BoardSolved && !puzzle1, inRoom(Counter).id(3)},
        {"zoom3", puzzle4 < BoardSolved && !puzzle3, inRoom(Fridge).id(4)},
        {"zoom3", puzzle4 < BoardSolved && !ipuzzle1, hint::item(Cake).id(12)},
        {"zoom3", puzzle4 < BoardSolved, hint::text(11).id(5)},
        {"zoom3", puzzle4 < SafeOpen, hint::pointer(8)},
        {"zoom3", puzzle4 < KeyTaken, hint::pointer(6)},
        {"zoom3", always(), hint::back()},

        {"zoom4", !puzzle1, inRoom(Counter).id(6)},
        {"zoom4", !puzzle3, inRoom(Fridge).id(8)},
        {"zoom4", puzzle4 < KeyTaken, inRoom(Cabinet).id(9)},
        {"zoom4", !puzzle5, hint::item(Key).hand(12).id(15)},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_9)
