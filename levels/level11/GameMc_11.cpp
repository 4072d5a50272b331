// Level 11: a village schoolroom on a wet autumn afternoon, whose door answers only to the signs
// hidden in the cupboard and the desk.
#include <functional>

#include "engine/Room.h"
#include "levels/level11/Answers.h"
#include "levels/level11/CardsView.h"

namespace {

using namespace engine;
using namespace level11;

enum Item { Box = 1, Magnet, PencilCase, Key, Pencil };
enum Message { SomethingMissing = 1 };

enum PlaceStep { PlaceOpen = 1, ItemTaken };
enum SharpenerStep { PencilIn = 1, DrawerOpen, KeyTaken, KeyObjectiveDue, KeyObjectiveSeen };
enum DoorStep { KeyTurned = 1, DoorOpen = 3, EndingDue };
enum BoxStep { BoxUnlocked = 1, MagnetTaken };
enum CaseStep { CaseOpen = 1, MagnetUsed, PencilTaken };

// The frames of the hint overlays.
enum Spot { Drawer = 1, Cupboard, Satchel, Sharpener, Desk, Door };
enum Pointer {
  ClosedDrawer = 1,
  BoxInDrawer,
  ClosedCupboard,
  ClosedSatchel,
  CaseInSatchel,
  BoxLock,
  MagnetInBox,
  ClosedCase,
  PencilInCase,
  KeyInDrawer,
  ClosedDesk,
  Crank = 15
};
enum HintText { CardLayout = 1, CardRules, DoorCode = 11 };
constexpr int kHandToTarget = 11;

constexpr auto kDoorCheck = 500ms;

class GameMc_11 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the teacher's drawer: PlaceStep
  Variable puzzle2 = counter("puzzle2");    // the wall cupboard is open
  Variable puzzle3 = counter("puzzle3");    // the satchel: PlaceStep
  Variable puzzle4 = counter("puzzle4");    // the sharpener: SharpenerStep
  Variable puzzle5 = counter("puzzle5");    // the pupil's desk is open
  Variable puzzle6 = counter("puzzle6");    // DoorStep
  Variable puzzle41 = counter("puzzle41");  // both halves of the door's code were seen
  Variable puzzle25 = counter("puzzle25");  // the box's reward has played
  Variable ipuzzle1 = counter("ipuzzle1");  // BoxStep
  Variable ipuzzle2 = counter("ipuzzle2");  // CaseStep

  std::function<void()> redeal_;

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2),
                   TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom14)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"},
        // The box's lock leads to the cards only while the box is shut.
        .gates = {{"zoom41", ipuzzle1 < BoxUnlocked}},
        .routes = {{"downbtn2", [this] { goTo("iner1"); }}},
        .items = {{.id = Box, .closeUp = "iner1", .spent = ipuzzle1 >= MagnetTaken},
                  {Magnet},
                  {.id = PencilCase, .closeUp = "iner2", .spent = ipuzzle2 >= PencilTaken},
                  {Key},
                  {.id = Pencil, .spent = puzzle4 >= KeyTaken}},
        .drops = dropRules(),
        // The door's right code before both halves were seen brings the card by its wheels, in
        // the close-up and on the door in the room, which asks after the cupboard and the desk.
        .askingCards =
            {{.asked = "doorAsked",
              .clips = {"mc6.card", "doorCard"},
              .questions =
                  {{.seen = puzzle2 >= PlaceOpen, .ask = "cupboardAsk", .copy = "cupboardCopy"},
                   {.seen = puzzle5 >= PlaceOpen, .ask = "deskAsk", .copy = "deskCopy"}},
              .gone = puzzle6 >= DoorOpen}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= KeyTaken, puzzle6 >= DoorOpen},
        .progress = {.step = 16.66,
                     .milestones = {puzzle1 >= ItemTaken,
                                    ipuzzle1 >= MagnetTaken && ipuzzle2 >= PencilTaken,
                                    puzzle2 >= PlaceOpen, puzzle3 >= ItemTaken,
                                    puzzle4 >= KeyTaken && puzzle5 >= PlaceOpen,
                                    puzzle6 >= DoorOpen},
                     .finished = puzzle6 >= DoorOpen},
        // The count stands with input locked, so that no close-up can be opened over it, and
        // play never resumes there: it leads back into the box's close-up.
        .star = {.returnTo = "iner1",
                 .found = counter("puzzle20"),
                 .locksCount = true,
                 .countResumes = false},
        .ending = {.exitOpen = puzzle6 >= DoorOpen},
        .starTimes = {600, 900, 1200},
        .sounds = {.pickUp = "collectobj"},
    };
  }

  std::string firstScene() override {
    if (puzzle6 >= DoorOpen && counter("puzzle45") >= 1) return "zoom12";
    return Room::firstScene();
  }

  // The schoolroom. Its places show, small and far off, what was done to them up close.
  void main1Handler() {
    enterRoom();
    clip("mc1").gotoAndStop(puzzle1 >= PlaceOpen ? "a2" : "a1");
    if (puzzle1 >= PlaceOpen) hideWhen(puzzle1 >= ItemTaken, {"mc1.obj1"});
    hideWhen(puzzle1 >= ItemTaken, {"zoom1"});
    clip("mc2").gotoAndStop(puzzle2 >= PlaceOpen ? "a2" : "a1");
    clip("mc3").gotoAndStop(puzzle3 >= PlaceOpen ? "a2" : "a1");
    if (puzzle3 >= PlaceOpen) hideWhen(puzzle3 >= ItemTaken, {"mc3.obj3"});
    hideWhen(puzzle3 >= ItemTaken, {"zoom3"});
    clip("mc4").gotoAndStop(puzzle4 >= KeyTaken ? "a4" : "a" + std::to_string(puzzle4.value() + 1));
    hideWhen(puzzle4 >= KeyTaken, {"zoom4"});
    clip("mc5").gotoAndStop(puzzle5 >= PlaceOpen ? "a2" : "a1");
    clip("mc6").gotoAndStop(puzzle6 >= DoorOpen ? "a2" : puzzle6 >= KeyTurned ? "a3" : "a1");
    hideWhen(puzzle6 >= DoorOpen, {"zoom6"});
    if (puzzle6 >= DoorOpen) playsound("dooropen");
    after(kDoorCheck, [this] {
      if (puzzle6 == DoorOpen) showObjectives();
    });
  }

  // The teacher's desk drawer, with the box in it.
  void zoom1Handler() {
    enterCloseUp("main1");
    if (puzzle1 >= PlaceOpen) playsound("boxopen");
    ladder("mc1", puzzle1).tap("a1", "clicknew").take("a2", "obj1", Box);
  }

  // The wall cupboard, with one half of the door's code pinned inside.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2).tap("a1", "clicknew").rest("a2", [this] { bothHalvesSeen(); });
  }

  // The satchel on the bench, with the big pencil case in it.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3).tap("a1", "clicknew").take("a2", "obj3", PencilCase);
  }

  // The sharpener on the wall: a pencil in its mouth, a turn of its crank, and its drawer opens.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4).rest("a1").tap("a2", "clicknew").take("a3", "obj4", Key);
  }

  // The pupil's desk, with the other half of the code in the exercise book under its lid.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).tap("a1", "clicknew").rest("a2", [this] {
      bothHalvesSeen();
      pager(clip("mc5.book"));
    });
  }

  void bothHalvesSeen() const {
    if (puzzle2 >= PlaceOpen && puzzle5 >= PlaceOpen) puzzle41 = 1;
  }

  // The exercise book turns its pages with the two corners `btnLeft` and `btnRight` of its
  // control. The first page has no corner back, and a later last page none forward.
  void pager(const stage::Clip& book) const {
    book.gotoAndStop(1);
    const stage::Clip control = book["mcNavigationparentcopy_258"];
    const auto update = [book, control] {
      const bool first = book.currentFrame() == 1;
      control["btnLeft"].setVisible(!first);
      control["btnRight"].setVisible(first || book.currentFrame() < book.totalFrames());
    };
    onTap(control["btnRight"], [book, update] {
      if (book.currentFrame() < book.totalFrames()) book.nextFrame();
      update();
    });
    onTap(control["btnLeft"], [book, update] {
      if (book.currentFrame() > 1) book.prevFrame();
      update();
    });
    update();
  }

  // The classroom door: the key turns in it and bares its four wheels. The right code leaves the
  // door's step where it was until the door stands open, so a game closed while the door swung
  // open finds it shut again, its code to be set anew.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6)
        .rest("a1",
              [this] {
                if (puzzle4 < KeyTaken) Mcfun(SomethingMissing);
              })
        .wheels("a2", {.answer = ansarr7,
                       .clue = puzzle41 >= 1,
                       .sound = "boxopen",
                       .solvedValue = KeyTurned,
                       .askingCard = "doorAsked"})
        .then([this] {
          if (!puzzle2 || !puzzle5) Mcfun(SomethingMissing);
        })
        .rest("a3", [this] {
          puzzle6 = DoorOpen;
          hintloadfun();
          goTo("main1");
        });
  }

  // The tin box: its lid shows the cards' lock until the cards are won, then it opens on the
  // magnet, and on the hidden star the first time.
  void iner1Handler() {
    if (ipuzzle1 >= BoxUnlocked) playsound("boxopen");
    ladder("imc1", ipuzzle1).rest("a1").take("a2", "iobj1", Magnet).star("star1");
  }

  // The big pencil case: its cap twists off, and the magnet draws out the pencil stuck inside.
  void iner2Handler() {
    ladder("imc2", ipuzzle2).tap("a1", "clicknew").rest("a2").take("a3", "obj5", Pencil);
  }

  // The memory cards on the box's lid. A game of them is not kept, so play never resumes here;
  // and an open box has no way back into them: a close-up opened from here closes onto the scene
  // that play would resume in.
  void zoom41Handler() {
    if (ipuzzle1 >= BoxUnlocked) return goTo(Room::firstScene());
    enterPuzzleView(
        {.exit = "iner1",
         .variable = ipuzzle1,
         .solved = BoxUnlocked,
         .setUp = [this] { redeal_ = dealCards(*this, clip("puz41"), [this] { won(); }); },
         .resetSound = "clicknew",
         .reset = [this] { redeal_(); },
         .textHint = CardRules,
         .textHintSound = "hintsnd",
         .resumes = false});
  }

  void won() const {
    if (ipuzzle1 < BoxUnlocked) ipuzzle1 = BoxUnlocked;
    goTo("zoom14");
  }

  // The reward: the lid's cards light up one pair after another, once.
  void zoom14Handler() {
    ladder("minianim", puzzle25).play("a1", always(), "art").rest("a2", [this] {
      puzzle25 = 1;
      if (ipuzzle1 < BoxUnlocked) ipuzzle1 = BoxUnlocked;
      goTo("iner1");
    });
  }

  void OncompleteFunction1() override {
    if (puzzle4 != KeyTaken) return;
    puzzle4 = KeyObjectiveDue;
    showObjectives();
  }

  void objectiveContinue() override {
    if (puzzle4 == KeyObjectiveDue) {
      puzzle4 = KeyObjectiveSeen;
      return goTo("main1");
    }
    if (puzzle6 == DoorOpen) puzzle6 = EndingDue;
    Room::objectiveContinue();
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "iner2",
         .target = "imc2",
         .at = "a2",
         .zone = "imc2.drop",
         .items = {Magnet},
         .variable = ipuzzle2,
         .value = MagnetUsed,
         .sound = "hintsnd"},
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a1",
         .zone = "mc4.drop1",
         .items = {Pencil},
         .variable = puzzle4,
         .value = PencilIn,
         .sound = "hintsnd"},
        {.scene = "zoom6",
         .target = "mc6",
         .at = "a1",
         .items = {Key},
         .variable = puzzle6,
         .value = KeyTurned,
         .sound = "boxopen"},
    };
  }

  std::vector<HintRule> hintRules() const {
    const auto inRoom = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition sharpenerWaits = at("mc4", "a1");
    const Condition doorLocked = at("mc6", "a1");
    // The lock waits for its code until the wheels stand on it with its clue seen: from then on the
    // door is opening, and its code is no longer sold.
    const Condition codeSet = [this] {
      for (std::size_t wheel = 0; wheel < ansarr7.size(); ++wheel) {
        const stage::Clip shown = scene().find("mc6.a" + std::to_string(wheel + 1));
        if (!shown || shown.currentFrame() != ansarr7[wheel]) return false;
      }
      return puzzle41.value() >= 1;
    };
    const Condition lockShown = at("mc6", "a2") && !codeSet;
    return {
        {"main1", puzzle1 >= ItemTaken && ipuzzle1 < MagnetTaken, hint::item(Box).id(13)},
        {"main1", puzzle3 >= ItemTaken && ipuzzle2 < PencilTaken, hint::item(PencilCase).id(666)},
        {"main1", puzzle1 < ItemTaken, hint::spot(Drawer)},
        {"main1", puzzle2 < PlaceOpen, hint::spot(Cupboard)},
        {"main1", puzzle3 < ItemTaken, hint::spot(Satchel)},
        {"main1", puzzle4 < KeyTaken, hint::spot(Sharpener)},
        {"main1", puzzle5 < PlaceOpen, hint::spot(Desk)},
        {"main1", puzzle6 < DoorOpen, hint::spot(Door)},

        {"zoom1", puzzle1 < PlaceOpen, hint::pointer(ClosedDrawer)},
        {"zoom1", puzzle1 < ItemTaken, hint::pointer(BoxInDrawer)},
        {"zoom1", always(), hint::back()},

        {"zoom2", puzzle2 < PlaceOpen, hint::pointer(ClosedCupboard)},
        {"zoom2", puzzle6 >= KeyTurned && puzzle5 >= PlaceOpen, inRoom(Door, 206)},
        {"zoom2", always(), hint::back()},

        {"zoom3", puzzle3 < PlaceOpen, hint::pointer(ClosedSatchel)},
        {"zoom3", puzzle3 < ItemTaken, hint::pointer(CaseInSatchel)},
        {"zoom3", always(), hint::back()},

        {"iner1", ipuzzle1 < BoxUnlocked, hint::pointer(BoxLock)},
        {"iner1", ipuzzle1 < MagnetTaken, hint::pointer(MagnetInBox)},
        {"iner1", always(), hint::back()},

        {"iner2", ipuzzle2 < CaseOpen, hint::pointer(ClosedCase)},
        {"iner2", ipuzzle2 == CaseOpen && puzzle1 < ItemTaken, inRoom(Drawer, 301)},
        {"iner2", ipuzzle2 == CaseOpen && ipuzzle1 >= MagnetTaken,
         hint::item(Magnet).hand(kHandToTarget).id(202)},
        {"iner2", ipuzzle2 == CaseOpen, hint::item(Box).afterClosing().id(11)},
        {"iner2", ipuzzle2 < PencilTaken, hint::pointer(PencilInCase)},
        {"iner2", always(), hint::back()},

        {"zoom4", sharpenerWaits && puzzle1 < ItemTaken, inRoom(Drawer, 301)},
        {"zoom4", sharpenerWaits && ipuzzle1 < MagnetTaken, hint::item(Box).id(401)},
        {"zoom4", sharpenerWaits && puzzle3 < ItemTaken, inRoom(Satchel, 303)},
        {"zoom4", sharpenerWaits && ipuzzle2 < PencilTaken, hint::item(PencilCase).id(403)},
        {"zoom4", sharpenerWaits, hint::item(Pencil).hand(kHandToTarget).id(77)},
        {"zoom4", at("mc4", "a2"), hint::pointer(Crank)},
        {"zoom4", at("mc4", "a3") && puzzle4 < KeyTaken, hint::pointer(KeyInDrawer)},
        {"zoom4", at("mc4", "a3"), hint::pointer(KeyInDrawer).andBack()},

        {"zoom5", puzzle5 < PlaceOpen, hint::pointer(ClosedDesk)},
        {"zoom5", puzzle6 >= KeyTurned && puzzle2 >= PlaceOpen, inRoom(Door, 206)},
        {"zoom5", always(), hint::back()},

        {"zoom6", doorLocked && puzzle1 < ItemTaken, inRoom(Drawer, 301)},
        {"zoom6", doorLocked && ipuzzle1 < MagnetTaken, hint::item(Box).id(401)},
        {"zoom6", doorLocked && puzzle3 < ItemTaken, inRoom(Satchel, 303)},
        {"zoom6", doorLocked && ipuzzle2 < PencilTaken, hint::item(PencilCase).id(403)},
        {"zoom6", doorLocked && puzzle4 < KeyTaken, inRoom(Sharpener, 304)},
        {"zoom6", doorLocked, hint::item(Key).hand(kHandToTarget).id(3)},
        {"zoom6", lockShown && puzzle2 < PlaceOpen, inRoom(Cupboard, 302)},
        {"zoom6", lockShown && puzzle5 < PlaceOpen, inRoom(Desk, 305)},
        {"zoom6", lockShown, hint::text(DoorCode).id(10)},

        {"zoom41", always(), hint::text(CardLayout).id(1001)},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_11)
