// Level 16: the utility room on a grey afternoon. A vacuum cleaner is rebuilt from its body, its
// intake port and its knob, and the dust it lifts under the ironing board gives up the door's key.
// The port and the knob lie in the wall cabinet, whose four wheels want the care sign of each
// garment in the airing cupboard, read from the care guide that the poster puzzle gives.
#include <algorithm>

#include "engine/Room.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level16/Answers.h"

namespace {

using namespace engine;
using namespace level16;

enum Item { Book = 1, IntakePort, Knob, Body, Cleaner, Key };

enum CabinetStep { LockShown = 1, CabinetOpen, StarTaken };
enum DoorStep { KeyholeShown = 1, DoorOpen, EndingStarted };
constexpr stage::Millis kWholeCleanerShown = 800ms;
// How long the emptied mat shows once the whole cleaner is in the bar, before its close-up closes.
constexpr stage::Millis kCleanerPutAway = 400ms;

class GameMc_16 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");     // the airing cupboard is open
  Variable clueseen1 = flag("clueseen1");    // its rail was seen
  Variable puzzle2 = counter("puzzle2");     // the poster is whole
  Variable objtaken_1 = flag("objtaken_1");  // the Book
  Variable ipuzzle1 = counter("ipuzzle1");   // the Book is open
  Variable clueseen2 = flag("clueseen2");    // its care guide was seen
  Variable clueseen3 = flag("clueseen3");    // both were: the cabinet's wheels may open
  Variable puzzle3 = counter("puzzle3");     // CabinetStep
  Variable objtaken_2 = flag("objtaken_2");  // the Intake port
  Variable objtaken_3 = flag("objtaken_3");  // the knob
  Variable objtaken_4 = flag("objtaken_4");  // the cleaner's body
  Variable i_hit1 = flag("i_hit1");          // the knob is on the body
  Variable i_hit2 = flag("i_hit2");          // the port is on the body
  Variable objtaken_5 = flag("objtaken_5");  // the whole cleaner
  Variable puzzle5 = counter("puzzle5");     // the dust is lifted
  Variable objtaken_6 = flag("objtaken_6");  // the key
  Variable puzzle6 = counter("puzzle6");     // DoorStep

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2)},
        .spots = {"zoom4", "zoom1", "zoom2", "zoom3", "zoom5", "zoom6"},
        // The body is part of the whole cleaner once that is taken, and leaves the bar as it
        // lands there.
        .items = {{.id = Book, .closeUp = "iner1", .spent = puzzle3 >= CabinetOpen},
                  {IntakePort},
                  {.id = Knob, .pickUpSound = ""},
                  {.id = Body, .closeUp = "iner2", .spent = objtaken_5.isSet()},
                  {Cleaner},
                  {Key}},
        .drops = dropRules(),
        // The card by the cabinet asks after the rail and the care guide, and ticks each once it
        // has been looked at.
        .askingCards =
            {{.asked = "cabinetAsked",
              .clips = {"card"},
              .questions = {{.seen = clueseen1.isSet(), .ask = "railAsk", .copy = "railSeen"},
                            {.seen = clueseen2.isSet(), .ask = "guideAsk", .copy = "guideSeen"}},
              .gone = puzzle3 >= CabinetOpen}},
        .hints = hintRules(),
        .objectives = {puzzle6 >= DoorOpen},
        .progress = {.step = 16.5,
                     .milestones = {clueseen1.isSet(), objtaken_1.isSet(), objtaken_2.isSet(),
                                    objtaken_3.isSet(), objtaken_4.isSet(), objtaken_6.isSet()},
                     .finished = puzzle6 >= DoorOpen},
        .star = {.returnTo = "zoom3", .found = puzzle3, .foundValue = StarTaken},
        .ending = {.exitOpen = puzzle6 >= DoorOpen},
    };
  }

  // The utility room. Each thing shows in the room the stage it has reached up close.
  void main1Handler() {
    enterRoom();
    hideWhen(objtaken_4.isSet(), {"obj4", "zoom4"});
    clip("mc1").gotoAndStop(puzzle1 >= 1 ? 2 : 1);
    clip("mc2").gotoAndStop(puzzle2 < 1 ? 1 : objtaken_1.isSet() ? 3 : 2);
    clip("mc3").gotoAndStop(std::min(puzzle3.value(), static_cast<int>(CabinetOpen)) + 1);
    if (puzzle3 >= CabinetOpen) {
      hideWhen(objtaken_2.isSet(), {"mc3.obj2"});
      hideWhen(objtaken_3.isSet(), {"mc3.obj3"});
    }
    clip("mc5").gotoAndStop(puzzle5 < 1 ? 1 : objtaken_6.isSet() ? 3 : 2);
    clip("mc6").gotoAndStop(std::min(puzzle6.value(), static_cast<int>(DoorOpen)) + 1);
    hideWhen(puzzle3 >= CabinetOpen, {"zoom1"});
    hideWhen(objtaken_1.isSet(), {"zoom2"});
    hideWhen(objtaken_2.isSet() && objtaken_3.isSet(), {"zoom3"});
    hideWhen(objtaken_6.isSet(), {"zoom5"});
  }

  // The airing cupboard: its louvred door swings open on the rail of garments.
  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1).tap("a1", "clicknew1").rest("a2", [this] { sawClue(clueseen1); });
  }

  // The cupboard under the worktop, with the cleaner's poster cut into six on its door; made
  // whole, the door swings open on the Book.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2).rest("a1", [this] { setUpBoard(); }).rest("a2", [this] {
      collectable(clip("mc2.obj1"), Book, objtaken_1);
    });
  }

  void setUpBoard() {
    setUpSwapBoard(*this, clip("mc2"),
                   {.tilePrefix = "a",
                    .start = puzz65frmArr,
                    .answer = puzz65crctArr,
                    .glow = stage::Glow{.colour = 0x2EDAF7, .blur = 10, .strength = 2},
                    .locksScene = true,
                    .swapSound = "swap",
                    .solved = [this] {
                      puzzle2 = 1;
                      hideWhen(true, {"mc2.a1", "mc2.a2", "mc2.a3", "mc2.a4", "mc2.a5", "mc2.a6"});
                      playLocked(clip("mc2"));
                    }});
  }

  // The wall cabinet: a tap lowers the plate over its lock, the care signs open it, and inside
  // lie the cleaner's two missing parts and the hidden star.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew1")
        .wheels("a2", {.answer = ansarr3,
                       .clue = clueseen3.isSet(),
                       .sound = "draw",
                       .locksOpening = true,
                       .askingCard = "cabinetAsked"})
        .rest("a3",
              [this] {
                clip("card").hide();  // the cabinet stands open: the card has done its work
                visiblefalse(Book);
                collectable(clip("mc3.obj2"), IntakePort, objtaken_2);
                collectable(clip("mc3.obj3"), Knob, objtaken_3);
              })
        .star("star1");
  }

  // The cleaner's body, left by the mop bucket.
  void zoom4Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj4"), Body, objtaken_4);
  }

  // The lint and dust swept under the ironing board, where something glints.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).rest("a1").rest("a2", [this] {
      collectable(clip("mc5.obj6"), Key, objtaken_6);
    });
  }

  // The door to the hall: a tap swings the cover off its keyhole.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6).tap("a1", "clicknew1").rest("a2").rest("a3", [this] {
      showObjectives(600ms);
    });
  }

  // Whatever is let go on the keyhole's cover while it still hangs over the hole rattles it on its
  // pin, and it falls back over the hole, so that the eye finds the keyhole under a cover that
  // moves and never sees the hole free while the key is refused.
  void dropRefused(int /*item*/, const stage::Rect& where) override {
    if (!(inScene("zoom6") && at("mc6", "a1")).holds()) return;
    const stage::Clip cover = clip("mc6.keyCover");
    if (where.overlaps(cover.bounds())) cover.gotoAndPlay("wobble");
  }

  // The Book: a tap opens it on its care guide.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "clicknew1").rest("a2", [this] { sawClue(clueseen2); });
  }

  // The cleaner's body, with a socket for the knob on top and one for the port in front; with
  // both parts in, the whole cleaner is taken.
  void iner2Handler() {
    ladder("imc2")
        .rest("a1",
              [this] {
                clip("imc2.a1").gotoAndStop(i_hit1.isSet() ? 2 : 1);
                clip("imc2.a2").gotoAndStop(i_hit2.isSet() ? 2 : 1);
              })
        .passWhen(i_hit1.isSet() && i_hit2.isSet())
        .rest("a2", [this] {
          const stage::Clip whole = clip("imc2.obj5");
          collectable(whole, Cleaner, objtaken_5);
          if (objtaken_5.isSet()) return;
          // The whole cleaner stands on the mat long enough to be seen complete, then goes to the
          // bar by itself, where it takes the body's place.
          afterLocked(kWholeCleanerShown, [this, whole] {
            if (!objtaken_5.isSet().holds() && inScene("iner2").holds()) {
              pickUp(whole, Cleaner, objtaken_5);
            }
          });
        });
  }

  // Once the whole cleaner is in the bar, the body's close-up has nothing left to show, and closes
  // by itself on the view it was opened from.
  void OncompleteFunction1() override {
    if (!inScene("iner2").holds() || !objtaken_5.isSet().holds()) return;
    closeItemCloseUpAfter(kCleanerPutAway);
  }

  // Whichever clue is seen second arms the cabinet's wheels.
  void sawClue(const Variable& seen) const {
    seen = 1;
    if (clueseen1.isSet() && clueseen2.isSet()) clueseen3 = 1;
  }

  // The part fills its socket; the second one to go in makes the cleaner whole.
  DropRule fitting(Item part, const Variable& fitted, const char* socket) const {
    return {.scene = "iner2",
            .target = "imc2",
            .at = "a1",
            .items = {part},
            .variable = fitted,
            .sound = "clicknew",
            .effect =
                [this, socket] {
                  clip(socket).gotoAndStop(2);
                  if (i_hit1.isSet() && i_hit2.isSet()) playLocked(clip("imc2"));
                },
            .then = DropRule::Then::Stay};
  }

  std::vector<DropRule> dropRules() const {
    return {
        fitting(Knob, i_hit1, "imc2.a1"),
        fitting(IntakePort, i_hit2, "imc2.a2"),
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Cleaner},
         .variable = puzzle5,
         .sound = "vacuum"},
        {.scene = "zoom6",
         .target = "mc6",
         .at = "a2",
         .zone = "mc6.q1",
         .items = {Key},
         .variable = puzzle6,
         .value = DoorOpen,
         .sound = "key"},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { BodySpot = 1, CupboardSpot, PosterSpot, CabinetSpot, DustSpot, DoorSpot };
    enum Pointer {
      CupboardDoor = 1,
      BookInCupboard,
      CabinetPlate,
      PortInCabinet,
      KnobInCabinet,
      BodyByBucket,
      KeyInDust,
      BookCover,
      WholeCleaner,
      KeyholeCover
    };
    enum Text { WholePoster = 11, CabinetCode };
    enum Hand { ToDust = 11, ToKeyhole, ToBody };
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition bothParts = objtaken_2.isSet() && objtaken_3.isSet();
    // Whether the port lies in the bar before the knob, or the knob is not there at all.
    const Condition portFirst = [this] {
      const int port = slotOf(IntakePort);
      const int knob = slotOf(Knob);
      return port != 0 && (knob == 0 || port < knob);
    };

    std::vector<HintRule> rules = {
        {"main1", objtaken_1.isSet() && !clueseen2, hint::item(Book).id(201)},
        {"main1", objtaken_4.isSet() && bothParts && !objtaken_5, hint::item(Body).id(204)},
        {"main1", shown("zoom4"), hint::spot(BodySpot)},
        {"main1", shown("zoom1") && puzzle1 < 1, hint::spot(CupboardSpot)},
        {"main1", shown("zoom2"), hint::spot(PosterSpot)},
        {"main1", shown("zoom3"), hint::spot(CabinetSpot)},
        {"main1", shown("zoom5"), hint::spot(DustSpot)},
        {"main1", shown("zoom6"), hint::spot(DoorSpot)},
        {"main1", always(), hint::back()},

        {"zoom1", puzzle1 < 1, hint::pointer(CupboardDoor)},
        {"zoom1", !objtaken_1, back(PosterSpot, 3)},
        {"zoom1", !clueseen2, hint::item(Book).id(101)},
        {"zoom1", puzzle3 < CabinetOpen, back(CabinetSpot, 4)},
        {"zoom1", always(), hint::back()},

        {"zoom2", puzzle2 < 1, hint::text(WholePoster).id(401)},
        {"zoom2", !objtaken_1, hint::pointer(BookInCupboard)},
        {"zoom2", always(), hint::back()},

        {"zoom3", puzzle3 < LockShown, hint::pointer(CabinetPlate)},
        {"zoom3", puzzle3 < CabinetOpen && !clueseen1, back(CupboardSpot, 2)},
        {"zoom3", puzzle3 < CabinetOpen && !objtaken_1, back(PosterSpot, 3)},
        {"zoom3", puzzle3 < CabinetOpen && !clueseen2, hint::item(Book).id(101)},
        {"zoom3", puzzle3 < CabinetOpen, hint::text(CabinetCode).id(4001)},
        {"zoom3", !objtaken_2, hint::pointer(PortInCabinet)},
        {"zoom3", !objtaken_3, hint::pointer(KnobInCabinet)},
        {"zoom3", always(), hint::back()},

        {"zoom4", !objtaken_4, hint::pointer(BodyByBucket)},
        {"zoom4", always(), hint::back()},
    };

    // What the dust and the door wait for, from the first thing missing.
    const auto towardsTheCleaner = [&](const char* view, const Condition& waits) {
      for (auto [when, hint] : std::vector<std::pair<Condition, Hint>>{
               {!objtaken_4, back(BodySpot, 1)},
               {!clueseen1, back(CupboardSpot, 2)},
               {!objtaken_1, back(PosterSpot, 3)},
               {!clueseen2, hint::item(Book).id(101)},
               {!bothParts, back(CabinetSpot, 4)},
               {!objtaken_5, hint::item(Body).id(104)},
           }) {
        rules.push_back({view, waits && when, hint});
      }
    };
    towardsTheCleaner("zoom5", puzzle5 < 1);
    rules.insert(rules.end(), {
                                  {"zoom5", puzzle5 < 1, hint::item(Cleaner).hand(ToDust).id(105)},
                                  {"zoom5", !objtaken_6, hint::pointer(KeyInDust)},
                                  {"zoom5", always(), hint::back()},
                                  {"zoom6", puzzle6 < KeyholeShown, hint::pointer(KeyholeCover)},
                              });
    towardsTheCleaner("zoom6", puzzle6 < DoorOpen);
    rules.insert(rules.end(),
                 {
                     // The way to the dust is sold under the same number as the way to the body.
                     {"zoom6", puzzle6 < DoorOpen && !objtaken_6, back(DustSpot, 1)},
                     {"zoom6", puzzle6 < DoorOpen, hint::item(Key).hand(ToKeyhole).id(106)},
                     {"zoom6", always(), hint::back()},

                     {"iner1", ipuzzle1 < 1, hint::pointer(BookCover)},
                     {"iner1", puzzle1 < 1, back(CupboardSpot, 2)},
                     {"iner1", openedFrom("zoom3"), hint::back()},
                     {"iner1", puzzle3 < CabinetOpen, back(CabinetSpot, 4)},
                     {"iner1", always(), hint::back()},
                 });

    const Condition unfitted = !i_hit1 || !i_hit2;
    rules.insert(rules.end(),
                 {
                     {"iner2", unfitted && portFirst, hint::item(IntakePort).hand(ToBody).id(250)},
                     {"iner2", unfitted, hint::item(Knob).hand(ToBody).id(251)},
                     {"iner2", unfitted && !clueseen1, back(CupboardSpot, 2)},
                     {"iner2", unfitted && !objtaken_1, back(PosterSpot, 3)},
                     // The Book cannot be opened from here: the hint waits for the close button.
                     {"iner2", unfitted && !clueseen2, hint::item(Book).afterClosing().id(101)},
                     {"iner2", unfitted && !bothParts, back(CabinetSpot, 4)},
                     {"iner2", unfitted, hint::nothing()},
                     {"iner2", !objtaken_5, hint::pointer(WholeCleaner)},
                     {"iner2", always(), hint::back()},
                 });
    return rules;
  }

  void objectiveContinue() override {
    if (puzzle6 == DoorOpen) puzzle6 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_16)
