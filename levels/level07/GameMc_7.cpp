// Level 7: the lost-property office, whose door to the platforms answers only to the porter's
// badge.
#include "engine/Room.h"
#include "engine/mechanics/SequencePad.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level07/Answers.h"

namespace {

using namespace engine;
using namespace level07;

enum Item { Wallet = 1, Stick, Box, Badge };

enum ContainerStep { ContainerOpen = 1, ContainerEmptied };
enum BoxStep { BoxUnstrapped = 1, StickUsed, BoardSolved, BoxOpen, BadgeTaken };
enum PadStep { PadSolved = 2 };

// The emptied box stays a moment in its close-up, then the close-up closes on the view before it.
constexpr stage::Millis kBoxPutAway{400};

// The room hint spots, in the order of the room's hint loop.
enum Spot { Suitcase = 1, BoxOnCounter, Locker, DoorPad };

class GameMc_7 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the suitcase: ContainerStep
  Variable puzzle2 = counter("puzzle2");    // the locker: ContainerStep
  Variable puzzle3 = counter("puzzle3");    // the Box is taken
  Variable puzzle4 = counter("puzzle4");    // the door's pad: PadStep
  Variable ipuzzle1 = counter("ipuzzle1");  // the Wallet was opened, and its card seen
  Variable ipuzzle2 = counter("ipuzzle2");  // the Box: BoxStep
  Variable ipuzzle3 = counter("ipuzzle3");  // the Badge was looked at
  Variable ipuzzle5 = counter("ipuzzle5");  // the Badge is taken
  // The Wallet's hint, which the Box's close-up puts off until any close-up closes.
  Variable clu1 = counter("clu1");
  // What the pad waits for: the badge taken from the box and looked at.
  Condition badgeSeen = ipuzzle3.isSet() && ipuzzle2 >= BadgeTaken;

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(iner1),
                   TESSIVAR_SCENE(iner2), TESSIVAR_SCENE(iner3)},
        .spots = {"zoom1", "zoom3", "zoom2", "zoom4"},
        // Once the box is open the wallet's card has done its work: a wallet taken after that
        // goes as the player leaves the suitcase.
        .items = {{.id = Wallet,
                   .closeUp = "iner1",
                   .spent = ipuzzle2 >= BoxOpen && !inScene("zoom1"),
                   .held = puzzle1 >= ContainerEmptied && ipuzzle2 < BoxOpen},
                  {.id = Stick, .held = puzzle2 >= ContainerEmptied && ipuzzle2 < StickUsed},
                  {.id = Box,
                   .closeUp = "iner2",
                   .spent = ipuzzle2 >= BadgeTaken || puzzle4 >= PadSolved,
                   .held = puzzle3.isSet() && ipuzzle2 < BadgeTaken && puzzle4 < PadSolved},
                  {.id = Badge,
                   .closeUp = "iner3",
                   .spent = puzzle4 >= PadSolved,
                   .held = ipuzzle5.isSet() && puzzle4 < PadSolved}},
        .drops = {{.scene = "iner2",
                   .target = "imc2",
                   .at = "a2",
                   .items = {Stick},
                   .variable = ipuzzle2,
                   .value = StickUsed}},
        .askingCards = {{.asked = "boardAsked",
                         .clips = {"boardCard"},
                         .questions = {{.seen = ipuzzle1.isSet()}},
                         .gone = ipuzzle2 >= BoardSolved},
                        {.asked = "padAsked",
                         .clips = {"padCard", "m1.m2.padCard"},
                         .questions = {{.seen = badgeSeen}},
                         .gone = puzzle4.isSet()}},
        .dragZones = {.excluded = {"Drag", "Drag2", "Drag32", "Drag33"}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= PadSolved},
        .progress = {.step = 25,
                     .milestones = {puzzle1 >= ContainerOpen, puzzle2 >= ContainerEmptied,
                                    puzzle3.isSet(), puzzle4.isSet()},
                     .finished = puzzle4.isSet()},
        .starTimes = {900, 1200, 1500},
        .sounds = {.click = "clicknew1"},
    };
  }

  // The office. The suitcase and the counter show what was done in their close-ups; the locker
  // opens here as well as in its own.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1 >= ContainerEmptied, {"zoom1"});
    hideWhen(puzzle2 >= ContainerEmptied, {"zoom2"});
    hideWhen(puzzle3.isSet(), {"obj3", "zoom3"});
    hideWhen(puzzle4.isSet(), {"zoom4"});

    ladder("case", puzzle1).rest("a1").rest("a2", [this] {
      hideWhen(puzzle1 >= ContainerEmptied, {"case.obj1"});
    });
    locker();
    // The door's own small pad only shows whether it has let the player through.
    clip("m1.m2.mc4").gotoAndStop(puzzle4.isSet() ? "a2" : "a1");
    // Once the pad has let the player through, the door is seen to swing open, and then the
    // objective shows as done.
    ladder("m1").play("a1", puzzle4.isSet(), "door_open").rest("a2", [this] {
      showObjectives(200ms);
    });
  }

  // The tall locker beside the counter holds a walking stick.
  void locker() { ladder("mc2", puzzle2).tap("a1", "clicknew1").take("a2", "obj2", Stick); }

  // A suitcase left on the bench, with a wallet in it.
  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1).tap("a1", "clicknew1").take("a2", "obj1", Wallet);
  }

  void zoom2Handler() {
    enterCloseUp("main1");
    locker();
  }

  // The box lies on the counter.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj3"), Box, puzzle3);
  }

  // The door's pad, which opens to the badge's round and to nobody who has not got the badge.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .rest("a1",
              [this] {
                openSequencePad(*this, clip("mc4"),
                                {.buttons = kPadButtons,
                                 .answer = kPadOrder,
                                 .clue = badgeSeen,
                                 .askingCard = "padAsked",
                                 .meter = "loadMc",
                                 .sound = "clicknew1",
                                 .solved = [this] { padSolved(); }});
              })
        .passWhen(puzzle4.isSet())
        .rest("a2", [this] { goToAfter(600ms, "main1"); });
  }

  void padSolved() const {
    puzzle4 = PadSolved;
    visiblefalse(Box);
    visiblefalse(Badge);
    afterLocked(100ms, [this] { playLocked(clip("mc4")); });
  }

  // A tap opens the wallet onto the card with the box's pattern.
  void iner1Handler() { ladder("imc1", ipuzzle1).tap("a1", "clicknew1").rest("a2"); }

  // The box: a strap, a shutter that the stick pushes aside, the board, the lid and the badge.
  void iner2Handler() {
    ladder("imc2", ipuzzle2)
        .tap("a1", "clicknew1")
        .rest("a2")
        .rest("a3", [this] { setUpBoard(); })
        .rest("a4",
              [this] {
                ipuzzle2 = BoxOpen;
                // With input on: whoever leaves first finds the box open on coming back.
                timeout(300ms, [this] {
                  playsound("boxopen");
                  playLocked(clip("imc2"));
                });
              })
        .rest("a5",
              [this] {
                visiblefalse(Wallet);
                collectable(clip("imc2.iobj2"), Badge, ipuzzle5);
              })
        .passWhen(ipuzzle5.isSet())
        .rest("a6", [this] { ipuzzle2 = BadgeTaken; });
  }

  void setUpBoard() {
    setUpSwapBoard(*this, clip("imc2.puz22"),
                   {.start = kBoardStart,
                    .answer = kBoardAnswer,
                    .clue = ipuzzle1.isSet(),  // the card in the wallet
                    .askingCard = "boardAsked",
                    .reach = sameRow,
                    .picks = {.first = Plain, .second = Marked},
                    .glow = stage::Glow{.colour = 0x0000FF, .blur = 10, .inner = true},
                    .slide = 500ms,
                    .locksScene = true,
                    .sound = "puz1",
                    .swapSound = "puz2",
                    .solved = [this] {
                      ipuzzle2 = BoardSolved;
                      playLocked(clip("imc2"));
                    }});
  }

  // The badge's round is the pad's answer; seeing it is what the pad waits for.
  void iner3Handler() const { ipuzzle3 = 1; }

  // Taking the badge leaves the box open and empty; it has nothing more to give, and the close-up
  // closes on the view it was opened from.
  void OncompleteFunction1() override {
    if (!(ipuzzle2 >= BoxOpen && at("imc2", "a5")).holds()) return;
    clip("imc2").gotoAndStop("a6");
    visiblefalse(Box);
    closeItemCloseUpAfter(kBoxPutAway);
  }

  void itemCloseUpClosed() override {
    if (!clu1.isSet()) return;
    clu1 = 0;
    askForHint(hint::item(Wallet).id(2));
  }

  void objectiveContinue() override {
    if (puzzle4 >= PadSolved) return goTo("zoom12");
    Room::objectiveContinue();
  }

  std::vector<HintRule> hintRules() {
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    // Once the box is open the card has done its work, and nothing points at the wallet any more.
    const Condition walletUnread = puzzle1 >= ContainerEmptied && !ipuzzle1 && ipuzzle2 < BoxOpen;
    return {
        {"main1", walletUnread, hint::item(Wallet).id(13)},
        {"main1", puzzle1 >= ContainerEmptied && puzzle3.isSet() && puzzle2 < ContainerEmptied,
         inRoom(Locker).id(22)},
        {"main1", ipuzzle1.isSet() && puzzle2 >= ContainerEmptied && puzzle3.isSet() && !ipuzzle2,
         hint::item(Box).id(20)},
        {"main1", ipuzzle2 >= BadgeTaken && ipuzzle3.isSet() && !puzzle4, inRoom(DoorPad).id(25)},
        {"main1", shown("zoom1"), hint::spot(Suitcase)},
        {"main1", shown("zoom3"), hint::spot(BoxOnCounter)},
        {"main1", shown("zoom2"), hint::spot(Locker)},
        {"main1", shown("zoom4"), hint::spot(DoorPad)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(1)},
        {"zoom1", puzzle1 == ContainerOpen, hint::pointer(8)},
        {"zoom1", always(), hint::back()},

        {"zoom2", !puzzle2, hint::pointer(2)},
        {"zoom2", puzzle2 == ContainerOpen, hint::pointer(3)},
        {"zoom2", always(), hint::back()},

        {"zoom3", !puzzle3, hint::pointer(4)},
        {"zoom3", always(), hint::back()},

        {"zoom4", puzzle4.isSet(), hint::back()},
        {"zoom4", puzzle1 < ContainerEmptied, inRoom(Suitcase).id(1)},
        {"zoom4", !ipuzzle1 && ipuzzle2 < BoxOpen, hint::item(Wallet).id(2)},
        {"zoom4", !puzzle3, inRoom(BoxOnCounter).id(3)},
        {"zoom4", puzzle2 < ContainerEmptied, inRoom(Locker).id(4)},
        {"zoom4", ipuzzle2 < BadgeTaken, hint::item(Box).id(5)},
        {"zoom4", !ipuzzle3, hint::item(Badge).id(6)},
        {"zoom4", always(), hint::text(11).id(7)},

        {"iner1", !ipuzzle1, hint::pointer(5)},
        {"iner1", !puzzle3, inRoom(BoxOnCounter).id(22)},
        {"iner1", puzzle2 < ContainerEmptied, inRoom(Locker).id(4)},
        {"iner1", ipuzzle2 < BoardSolved && clu1.isSet(), hint::back()},  // to the Wallet's hint
        {"iner1", ipuzzle2 < BoardSolved, hint::item(Box).afterClosing().id(13)},
        {"iner1", always(), hint::nothing()},

        {"iner2", !ipuzzle2, hint::pointer(6)},
        {"iner2", ipuzzle2 < BoardSolved && puzzle2 < ContainerEmptied, inRoom(Locker).id(4)},
        {"iner2", ipuzzle2 == BoxUnstrapped, hint::item(Stick).hand(11).id(15)},
        {"iner2", ipuzzle2 < BoardSolved && puzzle1 < ContainerEmptied, inRoom(Suitcase).id(1)},
        {"iner2", ipuzzle2 < BoardSolved && !ipuzzle1, hint::back().then([this] { clu1 = 1; })},
        {"iner2", ipuzzle2 < BoardSolved, hint::text(12).id(11)},
        {"iner2", !ipuzzle5, hint::pointer(7)},
        {"iner2", always(), hint::back()},

        {"iner3", openedFrom("zoom4"), hint::back()},
        {"iner3", ipuzzle2 >= BadgeTaken && ipuzzle3.isSet(), inRoom(DoorPad).id(10)},
        {"iner3", always(), hint::back()},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_7)
