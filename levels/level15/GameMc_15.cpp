// Level 15: a family pizzeria's kitchen at midday. An order ticket opens the larder's keypad, a
// brass plate inside it wants one stroke, and the pizza of the chalkboard's recipe, baked in the
// wood-fired oven and served on the plate, gives the key of the door to the lane.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Room.h"
#include "engine/mechanics/GraphBoard.h"
#include "engine/mechanics/TypedPad.h"
#include "levels/level15/Answers.h"
#include "stage/Stage.h"

namespace level15 {
namespace {

using namespace engine;

enum LarderStep { KeypadShown = 1, CodeAccepted, PlateSolved, BoxTaken };
enum OvenStep { OvenOpen = 1, PizzaIn, Baked, BakedTaken };
enum PlateStep { Served = 1, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen, EndingStarted };
enum NoteStep { Unfolded = 1, Read };
enum BoxStep { BoxOpen = 1, VegetablesTaken };
constexpr int kBoardFinished = 7;  // every ingredient of the recipe is on the board
constexpr int kPizzaTaken = 8;
// A wrong code stands this long, with input held, before the display empties and the keys rise.
constexpr stage::Millis kLarderRefusalShows{700};
// The damper's notches lie this far apart on its rail, and the knob takes this long over one.
constexpr double kDamperPitch = 43;
constexpr stage::Millis kDamperStepTime{120};

// Messages of `Mtxt`.
enum Message { DoorLocked = 1, DamperWithoutNote = 2, PlateWaits = 6 };

// The hot spots of the kitchen, in the order of its spot hints.
enum Spot { Window = 1, Dresser, Shelf, Chalkboard, Drawer, Larder, Board, Oven, Door };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer {
  TicketUnderPot = 1,
  KeypadCover = 4,
  BoxInLarder,
  CheeseInLarder,
  BowlOnDresser,
  KetchupOnShelf,
  DrawerFront,
  RollerInDrawer,
  SpoonInDrawer,
  GraterInDrawer,
  NoteInDrawer = 14,
  PizzaOnBoard,
  OvenDoor,
  PizzaInOven,
  KeyOnPlate,
  TicketFolded,
  BoxLid,
  VegetablesInBox,
  NoteFolded,
  LarderPlate
};
// The frames of `mcHintContainer`: the plate's rules and a stroke over it, the ticket's code and
// the damper's notch.
enum Text { PlateRules = 1, PlateStroke, TicketCode = 11, DamperNotch = 13 };
// The frames of `InvenHintpath_mc` to which the hand flies.
enum Hand { ToBoard = 11, ToOven, ToPlate, ToDoor };

class GameMc_15 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // the ticket is taken
  Variable puzzle2 = counter("puzzle2");             // the chalkboard was seen
  Variable puzzle3 = counter("puzzle3");             // LarderStep
  Variable puzzle4 = counter("puzzle4");             // the Bowl is taken
  Variable puzzle5 = counter("puzzle5");             // the Ketchup is taken
  Variable puzzle6 = counter("puzzle6");             // the drawer is open
  Variable puzzle7 = counter("puzzle7");             // ingredients on the board, then kPizzaTaken
  Variable puzzle8 = counter("puzzle8");             // OvenStep
  Variable puzzle9 = counter("puzzle9");             // PlateStep
  Variable puzzle10 = counter("puzzle10");           // DoorStep
  Variable puzzle11 = counter("puzzle11");           // the Chapati roller is taken
  Variable puzzle12 = counter("puzzle12");           // the Spoon
  Variable puzzle13 = counter("puzzle13");           // the Grater
  Variable puzzle14 = counter("puzzle14");           // the baker's note
  Variable puzzle16 = counter("puzzle16");           // the Cheese
  Variable puzzle25 = counter("puzzle25");           // the larder's reward has played
  Variable ipuzzle1 = counter("ipuzzle1");           // NoteStep of the order ticket
  Variable ipuzzle3 = counter("ipuzzle3");           // BoxStep
  Variable ipuzzle4 = counter("ipuzzle4");           // NoteStep of the baker's note
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the served pizza's objective was shown

  bool skipped_ = false;         // the plate was skipped, so its reward is passed over
  bool starWasTaken_ = false;    // before the plate, served, came to rest
  bool shelfPointedAt_ = false;  // the spot hint has shown the shelf once
  // The damper: the notch its knob has been sent to, counted from where the art draws it, and a
  // press on the knob that may turn into a drag.
  int damperNotch_ = 0;
  stage::Point damperStart_;
  stage::Point grippedAt_;
  bool knobGripped_ = false;
  bool knobDragged_ = false;  // the drag has answered, so the click that may follow does not

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom7), TESSIVAR_SCENE(zoom8),
                   TESSIVAR_SCENE(zoom10), TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom14),
                   TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner3), TESSIVAR_SCENE(iner4)},
        .spots = {"zoom1", "zoom4", "zoom5", "zoom2", "zoom6", "zoom3", "zoom7", "zoom8", "zoom10"},
        .items = {{.id = KeypadNote, .closeUp = "iner1", .spent = puzzle3 >= CodeAccepted},
                  {.id = Box, .closeUp = "iner3", .spent = ipuzzle3 >= VegetablesTaken},
                  {Cheese},
                  {Bowl},
                  {Ketchup},
                  {ChapatiRoller},
                  {Spoon},
                  {Grater},
                  {.id = OvenNote, .closeUp = "iner4", .spent = puzzle8 >= Baked},
                  {RawPizza},
                  {BakedPizza},
                  {Key},
                  {Vegetables}},
        .drops = dropRules(),
        // The board asks after the chalkboard, the keypad and the damper after their notes, when
        // the right move comes too soon.
        .askingCards =
            {{.asked = "recipeAsked",
              .clips = {"slate"},
              .questions = {{.seen = puzzle2.isSet(), .ask = "recipeAsk", .copy = "recipeCopy"}},
              .gone = puzzle7 >= 1},
             {.asked = "larderAsked",
              .clips = {"larderCard"},
              .questions = {{.seen = ipuzzle1 >= Unfolded}},
              .gone = puzzle3 >= CodeAccepted},
             {.asked = "damperAsked",
              .clips = {"damperCard"},
              .questions = {{.seen = ipuzzle4 >= Unfolded}},
              .gone = puzzle8 >= Baked}},
        .hints = hintRules(),
        .objectives = {puzzle9 >= Served, puzzle10 >= DoorOpen},
        // Eleven steps of 7.14 reach 71 before the door; the key in its lock shows 100.
        .progress = {.step = 7.14,
                     .milestones = {puzzle1.isSet(), puzzle2.isSet(), puzzle4.isSet(),
                                    puzzle5.isSet(), puzzle7 >= kPizzaTaken, puzzle8 >= BakedTaken,
                                    puzzle9 >= KeyTaken, puzzle10 >= DoorOpen, ipuzzle1 >= Read,
                                    ipuzzle3 >= VegetablesTaken, ipuzzle4 >= Read},
                     .finished = puzzle10 >= KeyTurned},
        .star = {.returnTo = "main1", .found = counter("puzzle18")},
        .ending = {.exitOpen = puzzle10 >= DoorOpen},
    };
  }

  // The kitchen shows what was done in each close-up; the plate is used here, and once the door
  // stands open every return to the room leads on to the objective screen.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "obj1"});
    hideWhen(puzzle4.isSet(), {"zoom4", "obj4"});
    hideWhen(puzzle5.isSet(), {"zoom5", "obj5"});
    hideWhen(puzzle7 >= kBoardFinished, {"zoom2"});
    hideWhen(puzzle7 >= kPizzaTaken, {"zoom7"});
    hideWhen(puzzle8 >= BakedTaken, {"zoom8"});
    const bool drawerEmpty =
        puzzle11.isSet() && puzzle12.isSet() && puzzle13.isSet() && puzzle14.isSet();
    hideWhen(drawerEmpty, {"zoom6"});
    hideWhen(puzzle3 >= BoxTaken && puzzle16.isSet(), {"zoom3"});
    mirrorCloseUps();

    const stage::Clip plateSpot = clip("r1");
    hideWhen(puzzle9 >= Served, {"r1"});
    onTap(plateSpot, [this, plateSpot] {
      disarm(plateSpot);
      if (puzzle9 < Served) Mcfun(PlateWaits);
    });
    ladder("mc9", puzzle9)
        .rest("a1")
        .take("a2", "obj9", Key)
        .then([this] { starWasTaken_ = starTaken().holds(); })
        .star("star1")
        .then([this] { objectivesOnceServed(); })
        .rest("a3");

    // Time enough to see the door standing open on the lane before the objectives say so.
    if (puzzle10 >= DoorOpen) {
      hideWhen(true, {"zoom10"});
      showObjectives(1500ms);
    }
  }

  // The first pizza on the plate shows its objective done, after the star if it lay there.
  void objectivesOnceServed() {
    if (!starWasTaken_ || puzzlesolved20.isSet()) return;
    puzzlesolved20 = 1;
    showObjectives();
  }

  // The room's own copies of the larder, drawer, board, oven and door stand as their close-ups
  // left them; none of them takes a tap.
  void mirrorCloseUps() const {
    clip("mc3").gotoAndStop(std::min(puzzle3.value(), static_cast<int>(PlateSolved)) + 1);
    if (puzzle3 >= PlateSolved) {
      hideWhen(puzzle3 >= BoxTaken, {"mc3.obj3"});
      hideWhen(puzzle16.isSet(), {"mc3.obj3a"});
    }
    clip("mc6").gotoAndStop(puzzle6.isSet() ? 2 : 1);
    if (puzzle6.isSet()) {
      hideWhen(puzzle11.isSet(), {"mc6.obj6"});
      hideWhen(puzzle12.isSet(), {"mc6.obj6a"});
      hideWhen(puzzle13.isSet(), {"mc6.obj6b"});
      hideWhen(puzzle14.isSet(), {"mc6.obj6d"});
    }
    clip("mc7").gotoAndStop(std::min(puzzle7.value(), kBoardFinished) + 1);
    if (puzzle7 >= kBoardFinished) hideWhen(puzzle7 >= kPizzaTaken, {"mc7.obj7"});
    static constexpr int kOvenFrame[] = {1, 2, 3, 4, 2};
    clip("mc8").gotoAndStop(kOvenFrame[std::min(puzzle8.value(), 4)]);
    clip("mc10").gotoAndStop(puzzle10 >= DoorOpen ? 2 : 1);
  }

  // The window sill: the order ticket lies folded under a pot of basil.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), KeypadNote, puzzle1);
  }

  // The chalkboard of the day draws the recipe; having read it, the cook may begin.
  void zoom2Handler() {
    enterCloseUp("main1");
    puzzle2 = 1;
  }

  // The larder: its keypad under a flap, then the brass plate, then what it keeps.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew")
        .rest("a2", [this] { armKeypad(); })
        .rest("a3", [this] { visiblefalse(KeypadNote); })
        .take("a4", "obj3", Box)
        .then([this] { collectable(clip("mc3.obj3a"), Cheese, puzzle16); });
  }

  // Four digits; the ticket must have been read. A wrong four flash red before they go, and the
  // pad stays marked red until the next press. The right four before the ticket stand a moment
  // and go quietly, and the card by the pad asks after the ticket.
  void armKeypad() {
    const stage::Clip larder = clip("mc3");
    openPad(*this, larder,
            {.keys = numberedKeys("q", 1, "1234567890"),
             .clearButton = "q11",
             .fields = {"Txt", "Txt1", "Txt2", "Txt3"},
             .fullTakesNoMore = true,
             .keysStayDown = true,
             .answer = std::string(kLarderCode),
             .clue = ipuzzle1 >= Unfolded,
             .refusedShows = kLarderRefusalShows,
             .accepted =
                 [this, larder] {
                   puzzle3 = CodeAccepted;
                   clip("larderCard").hide();  // it has done its work as the door swings
                   afterLocked(200ms, [this, larder] { playLocked(larder); });
                 },
             .refused =
                 [this, larder] {
                   // The keys rise and the display empties, but the red mark stays until the
                   // next press, so that the refusal is not missed.
                   const stage::Clip wrong = larder["wrong"];
                   wrong.show();
                   after(kLarderRefusalShows, [this, wrong] {
                     scene().on(stage::On::Press, "larderRefused", [this, wrong] {
                       wrong.hide();
                       scene().off(stage::On::Press, "larderRefused");
                     });
                   });
                 },
             .askingCard = "larderAsked"});
  }

  // The dresser's shelf with the blue bowl.
  void zoom4Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj4"), Bowl, puzzle4);
  }

  // The shelf by the oven with the bottle of ketchup.
  void zoom5Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj5"), Ketchup, puzzle5);
  }

  // The worktop's drawer holds three tools and the baker's note, each taken by itself.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6).tap("a1", "draw").rest("a2", [this] {
      collectable(clip("mc6.obj6"), ChapatiRoller, puzzle11);
      collectable(clip("mc6.obj6a"), Spoon, puzzle12);
      collectable(clip("mc6.obj6b"), Grater, puzzle13);
      collectable(clip("mc6.obj6d"), OvenNote, puzzle14);
    });
  }

  // The floured board takes the recipe's seven steps, one by one, and gives the pizza; the cook
  // begins only with the chalkboard read.
  void zoom7Handler() {
    enterCloseUp("main1");
    Ladder board = ladder("mc7", puzzle7);
    for (std::size_t step = 1; step <= kRecipe.size(); ++step)
      board.rest("a" + std::to_string(step));
    board.take("a8", "obj7", RawPizza);
  }

  // Whatever is put down at the board before the recipe has been read goes back to the bar. Where
  // it was let go the question is sketched in the flour, and the slate by the board, hung there by
  // the first such refusal, rocks on its nail and is left askew: it sketches the chalkboard with
  // its steps left blank until the recipe has been read there, and then carries its copy.
  // Let go on the board in the kitchen itself, it hangs the slate there too.
  void dropRefused(int /*item*/, const stage::Rect& where) override {
    if (puzzle2.isSet().holds()) return;
    if (inScene("main1").holds() && where.overlaps(clip("zoom7").bounds())) {
      return askAfter("recipeAsked");
    }
    const bool atTheBoard = inScene("zoom7").holds() && where.overlaps(clip("worktop").bounds());
    if (!atTheBoard) return;
    askAfter("recipeAsked");
    // The sketch stays on the marble, clear of the slate above it and of the bar.
    const stage::Point let = where.centre();
    const stage::Clip sketch = clip("flourAsk");
    sketch.setPosition({std::clamp(let.x, 120.0, 1060.0), std::clamp(let.y, 380.0, 640.0)});
    sketch.gotoAndPlay("draw");
  }

  // The oven: its iron door, the hearth that takes the pizza, and the damper that fires it.
  void zoom8Handler() {
    enterCloseUp("main1");
    ladder("mc8", puzzle8)
        .tap("a1", "micro")
        .rest("a2")
        .rest("a3", [this] { armDamper(); })
        .take("a4", "obj8", BakedPizza);
  }

  // The damper's knob goes on along its rail once the baker's note has been opened: a tap on it
  // moves it a notch, a tap on the rail further on walks it there notch by notch, and a drag lets
  // it go at the notch nearest the finger. It never goes back; on the marked notch the fire roars
  // up and bakes the pizza.
  void armDamper() {
    damperNotch_ = 0;
    knobGripped_ = knobDragged_ = false;
    const stage::Clip knob = clip("mc8.n1");
    damperStart_ = knob.position();
    onPress(knob, [this] { gripKnob(); });
    onTap(knob, [this] {
      if (!std::exchange(knobDragged_, false)) slideDamper(damperNotch_ + 1, 1);
    });
    onTap(clip("mc8.rail"), [this] {
      const int notch = notchNearest(clip("mc8").fromStage(stage().pointer()).x);
      slideDamper(notch, notch - damperNotch_);
    });
  }

  double notchX(int notch) const { return damperStart_.x + kDamperPitch * notch; }
  int notchNearest(double x) const {
    return static_cast<int>(std::lround((x - damperStart_.x) / kDamperPitch));
  }

  // The finger may be lifted over anything in the game, or leave the window.
  void gripKnob() {
    knobGripped_ = true;
    knobDragged_ = false;
    grippedAt_ = stage().pointer();
    scene().on(stage::On::Move, "damperKnob", [this] { followFinger(); });
    scene().on(stage::On::Release, "damperKnob", [this] { letGoKnob(); });
    scene().on(stage::On::Leave, "damperKnob", [this] { letGoKnob(); });
  }

  // Along the rail only, and only forward of its notch.
  void followFinger() const {
    if (!knobGripped_ || ipuzzle4 < Unfolded || damperNotch_ >= kDamperNotches) return;
    const double x = notchX(damperNotch_) + stage().pointer().x - grippedAt_.x;
    const stage::Clip knob = clip("mc8.n1");
    knob.setPosition({std::clamp(x, notchX(damperNotch_), notchX(kDamperNotches)), damperStart_.y});
  }

  void letGoKnob() {
    for (const stage::On type : {stage::On::Move, stage::On::Release, stage::On::Leave})
      scene().off(type, "damperKnob");
    const bool gripped = std::exchange(knobGripped_, false);
    if (!gripped || damperNotch_ >= kDamperNotches || !inScene("zoom8").holds()) return;
    const stage::Point moved = stage().pointer() - grippedAt_;
    if (std::abs(moved.x) < kSlop && std::abs(moved.y) < kSlop) return;  // a tap: its click answers
    knobDragged_ = true;
    const stage::Clip knob = clip("mc8.n1");
    const int notch = notchNearest(knob.position().x);
    if (ipuzzle4 >= Unfolded && notch > damperNotch_) return slideDamper(notch, 1);
    tween(knob, kDamperStepTime, stage::Tween::to({notchX(damperNotch_), damperStart_.y}));
    if (ipuzzle4 < Unfolded) damperWithoutNote();
  }

  // The knob will not go before the baker's note has been read: the message says so, and the card
  // by the damper asks after the note.
  void damperWithoutNote() const {
    Mcfun(DamperWithoutNote);
    askAfter("damperAsked");
  }

  static constexpr double kSlop = 12;

  // Sends the knob to a notch further on in `steps` clicks of a notch's travel each.
  void slideDamper(int notch, int steps) {
    if (ipuzzle4 < Unfolded) return damperWithoutNote();
    if (damperNotch_ >= kDamperNotches || notch <= damperNotch_) return;
    const int from = damperNotch_;
    damperNotch_ = std::min(notch, kDamperNotches);
    steps = std::clamp(steps, 1, damperNotch_ - from);
    const stage::Clip knob = clip("mc8.n1");
    const auto stepTo = [this, knob](int at) {
      tween(knob, kDamperStepTime, stage::Tween::to({notchX(at), damperStart_.y}));
    };
    // One step goes straight to the notch, wherever the knob was let go; a walk passes each.
    stepTo(steps == 1 ? damperNotch_ : from + 1);
    for (int step = 2; step <= steps; ++step)
      afterLocked(kDamperStepTime * (step - 1), [stepTo, at = from + step] { stepTo(at); });
    if (damperNotch_ < kDamperNotches) return;
    disarm(knob);
    disarm(clip("mc8.rail"));
    // The fire takes a moment to roar up; input stays on meanwhile.
    after(kDamperStepTime * (steps - 1) + 200ms, [this] {
      puzzle8 = Baked;
      clip("damperCard").hide();
      visiblefalse(OvenNote);
      if (inScene("zoom8")) playLocked(clip("mc8"));
    });
  }

  // The door to the lane: locked until the Key turns, then it swings open, slowly enough to be
  // watched, and stands open a moment before the kitchen shows it.
  void zoom10Handler() {
    enterCloseUp("main1");
    ladder("mc10", puzzle10).rest("a1", [this] { Mcfun(DoorLocked); }).rest("a2", [this] {
      puzzle10 = DoorOpen;
      goToAfter(1s, "main1");
    });
  }

  // The plate of studs: every groove once, in one stroke.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom14",
                     .variable = puzzle3,
                     .solved = PlateSolved,
                     .setUp =
                         [this] {
                           openLineBoard(*this, clip("puz41"),
                                         {.graph = larderPlate(), .solved = [this] {
                                            if (inScene("zoom41")) puzzleSolved();
                                          }});
                         },
                     .textHint = PlateRules,
                     .skipped = [this] { skipped_ = true; },
                     .startPopup = true,
                     .popupRules = "rules41"});
  }

  // The plate's grooves glow and it swings aside; the music falls silent with it.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("zoom3");
    }
    enterCloseUp("main1");
    ladder("minianim", puzzle25).play("a1", always(), "minis").rest("a2", [this] {
      puzzle25 = 1;
      if (puzzle3 < PlateSolved) puzzle3 = PlateSolved;
      minigamesound();
      goTo("zoom3");
    });
  }

  // The order ticket unfolds on a tap and shows the larder's code.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "clicknew").rest("a2", [this] { ipuzzle1 = Read; });
  }

  // The Box's lid lifts on a tap, over the Vegetables.
  void iner3Handler() {
    ladder("imc3", ipuzzle3).tap("a1", "clicknew").take("a2", "iobj3", Vegetables);
  }

  // The baker's note unfolds and marks the damper's notch.
  void iner4Handler() {
    ladder("imc4", ipuzzle4).tap("a1", "clicknew").rest("a2", [this] { ipuzzle4 = Read; });
  }

  std::vector<DropRule> dropRules() const {
    std::vector<DropRule> drops;
    for (std::size_t index = 0; index < kRecipe.size(); ++index) {
      const int step = static_cast<int>(index) + 1;
      drops.push_back({.scene = "zoom7",
                       .target = "mc7",
                       .at = "a" + std::to_string(step),
                       .items = {kRecipe[index]},
                       // The cook begins only with the recipe read.
                       .when = step == 1 ? Condition(puzzle2.isSet()) : always(),
                       .variable = puzzle7,
                       .value = step,
                       .sound = "boxopen",
                       // Begun, the board needs its slate no more.
                       .effect = step == 1 ? stage::Action([this] { clip("slate").hide(); })
                                           : stage::Action{}});
    }
    drops.push_back({.scene = "zoom8",
                     .target = "mc8",
                     .at = "a2",
                     .items = {RawPizza},
                     .variable = puzzle8,
                     .value = PizzaIn,
                     .sound = "boxopen"});
    drops.push_back({.scene = "main1",
                     .target = "mc9",
                     .at = "a1",
                     .items = {BakedPizza},
                     .variable = puzzle9,
                     .value = Served,
                     .sound = "boxopen"});
    drops.push_back({.scene = "zoom10",
                     .target = "mc10",
                     .at = "a1",
                     .items = {Key},
                     .variable = puzzle10,
                     .value = KeyTurned,
                     .sound = "doors"});
    return drops;
  }

  std::vector<HintRule> hintRules() const {
    const auto room = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition roomItems = puzzle1.isSet() && puzzle4.isSet() && puzzle5.isSet();
    const Condition drawerEmptied =
        puzzle11.isSet() && puzzle12.isSet() && puzzle13.isSet() && puzzle14.isSet();
    const Condition drawerUntouched = !puzzle11 && !puzzle12 && !puzzle13 && !puzzle14;
    const Condition larderEmptied = puzzle3 >= BoxTaken && puzzle16.isSet();
    const Condition shelfNotShown = [this] { return !shelfPointedAt_; };

    std::vector<HintRule> rules = {
        {"main1", roomItems && !ipuzzle1, hint::item(KeypadNote).id(13)},
        {"main1", puzzle1.isSet() && puzzle4.isSet() && !puzzle5, room(Shelf, 5)},
        {"main1", roomItems && puzzle2.isSet() && drawerEmptied && puzzle3 < BoxTaken && !puzzle16,
         room(Larder, 3)},
        // With the drawer untouched and the Box unopened, one press asks for the drawer alone.
        {"main1", roomItems && puzzle2.isSet() && drawerUntouched, room(Drawer, 6)},
        {"main1",
         roomItems && puzzle2.isSet() && drawerEmptied && larderEmptied &&
             ipuzzle3 >= VegetablesTaken && ipuzzle4 >= Read && puzzle7 < kPizzaTaken,
         room(Board, 7)},
        {"main1",
         puzzle2.isSet() && puzzle4.isSet() && puzzle5.isSet() && puzzle16.isSet() &&
             puzzle3 >= BoxTaken && ipuzzle3 < VegetablesTaken,
         hint::item(Box).id(55)},
        // Once the pizza is baked the note has done its work.
        {"main1",
         puzzle2.isSet() && puzzle4.isSet() && puzzle5.isSet() && puzzle14.isSet() &&
             puzzle16.isSet() && puzzle3 >= BoxTaken && ipuzzle4 < Read && puzzle8 < Baked,
         hint::item(OvenNote).id(13)},
        {"main1", puzzle8 >= BakedTaken && puzzle9 < Served,
         hint::item(BakedPizza).hand(ToPlate).id(44)},
        {"main1", at("mc9", "a2") && puzzle9 < KeyTaken, hint::pointer(KeyOnPlate)},
    };
    // The first hot spot still shown that the player has not been led to yet.
    const Condition spotsMarked[] = {always(), always(), shelfNotShown, !puzzle2, always(),
                                     always(), always(), always(),      always()};
    const char* const spots[] = {"zoom1", "zoom4", "zoom5", "zoom2", "zoom6",
                                 "zoom3", "zoom7", "zoom8", "zoom10"};
    for (int spot = Window; spot <= Door; ++spot) {
      rules.push_back({"main1", shown(spots[spot - 1]) && spotsMarked[spot - 1], hint::spot(spot)});
    }
    rules.push_back({"main1", always(), hint::back()});

    const auto pointerOrBack = [&](const char* view, Condition when, Pointer pointer) {
      rules.push_back({view, when, hint::pointer(pointer)});
      rules.push_back({view, always(), hint::back()});
    };
    pointerOrBack("zoom1", !puzzle1, TicketUnderPot);
    rules.push_back({"zoom2", puzzle7 < kPizzaTaken, room(Board, 7)});
    rules.push_back({"zoom2", always(), hint::back()});
    pointerOrBack("zoom4", !puzzle4, BowlOnDresser);
    pointerOrBack("zoom5", !puzzle5, KetchupOnShelf);

    rules.insert(
        rules.end(),
        {
            {"zoom3", at("mc3", "a1"), hint::pointer(KeypadCover)},
            {"zoom3", at("mc3", "a2") && !puzzle1, room(Window, 1)},
            {"zoom3", at("mc3", "a2") && !ipuzzle1, hint::item(KeypadNote).id(11)},
            {"zoom3", at("mc3", "a2"), hint::text(TicketCode).id(12)},
            {"zoom3", at("mc3", "a3") && puzzle3 < PlateSolved, hint::pointer(LarderPlate)},
            {"zoom3", at("mc3", "a4") && puzzle3 < BoxTaken, hint::pointer(BoxInLarder)},
            {"zoom3", at("mc3", "a4") && !puzzle16, hint::pointer(CheeseInLarder)},
            {"zoom3", at("mc3", "a4"), hint::back()},

            {"zoom6", at("mc6", "a1") && !puzzle6, hint::pointer(DrawerFront)},
            {"zoom6", at("mc6", "a2") && !puzzle11, hint::pointer(RollerInDrawer)},
            {"zoom6", at("mc6", "a2") && !puzzle12, hint::pointer(SpoonInDrawer)},
            {"zoom6", at("mc6", "a2") && !puzzle13, hint::pointer(GraterInDrawer)},
            {"zoom6", at("mc6", "a2") && !puzzle14, hint::pointer(NoteInDrawer)},
            {"zoom6", at("mc6", "a2"), hint::back()},
        });

    // The board wants the next step of the recipe, or what leads to it.
    const Condition boardWaits = puzzle7 < kBoardFinished;
    const auto onBoard = [&](Condition when, Hint hint) {
      rules.push_back({"zoom7", boardWaits && when, hint});
    };
    onBoard(!puzzle2, room(Chalkboard, 40));
    onBoard(!puzzle4, room(Dresser, 2));
    onBoard(puzzle7 < 1, hint::item(Bowl).hand(ToBoard).id(23));
    onBoard(!puzzle11, room(Drawer, 6));
    onBoard(puzzle7 < 2, hint::item(ChapatiRoller).hand(ToBoard).id(13));
    onBoard(!puzzle5, room(Shelf, 5));
    onBoard(puzzle7 < 3, hint::item(Ketchup).hand(ToBoard).id(14));
    onBoard(!puzzle12, room(Drawer, 6));
    onBoard(puzzle7 < 4, hint::item(Spoon).hand(ToBoard).id(15));
    onBoard(!puzzle1, room(Window, 1));
    onBoard(!ipuzzle1, hint::item(KeypadNote).id(11));
    onBoard(puzzle3 < BoxTaken, room(Larder, 3));
    onBoard(ipuzzle3 < VegetablesTaken, hint::item(Box).id(16));
    onBoard(puzzle7 < 5, hint::item(Vegetables).hand(ToBoard).id(17));
    onBoard(!puzzle13, room(Drawer, 6));
    onBoard(puzzle7 < 6, hint::item(Grater).hand(ToBoard).id(18));
    onBoard(!puzzle16, room(Larder, 3));
    onBoard(always(), hint::item(Cheese).hand(ToBoard).id(20));
    rules.push_back(
        {"zoom7", at("mc7", "a8") && puzzle7 < kPizzaTaken, hint::pointer(PizzaOnBoard)});
    rules.push_back({"zoom7", always(), hint::back()});

    // What the open oven and the locked door wait for, from the first thing missing. The oven
    // sends the cook back to the larder for the Box and for the Cheese alike, and to the drawer
    // while any of its things is left; the door only while the larder still holds both, and the
    // drawer all four.
    struct Missing {
      std::vector<Condition> larder;  // each row sends the cook to the larder
      Condition drawer;
    };
    const auto towardsThePizza = [&](const char* view, Condition waits, const Missing& missing) {
      const auto add = [&](Condition when, Hint hint) {
        rules.push_back({view, waits && when, hint});
      };
      add(!puzzle1, room(Window, 1));
      add(!ipuzzle1, hint::item(KeypadNote).id(11));
      add(!puzzle2, room(Chalkboard, 2));
      for (const Condition& larder : missing.larder) add(larder, room(Larder, 3));
      add(!puzzle4, room(Dresser, 2));
      add(!puzzle5, room(Shelf, 3));
      add(missing.drawer, room(Drawer, 6));
      add(puzzle7 < kPizzaTaken, room(Board, 7));
    };
    rules.push_back({"zoom8", at("mc8", "a1") && !puzzle8, hint::pointer(OvenDoor)});
    const Condition ovenWaits = at("mc8", "a2") && puzzle8 < PizzaIn;
    towardsThePizza("zoom8", ovenWaits,
                    {.larder = {puzzle3 < BoxTaken, !puzzle16}, .drawer = !drawerEmptied});
    rules.push_back({"zoom8", ovenWaits, hint::item(RawPizza).hand(ToOven).id(24)});
    const Condition damperWaits = at("mc8", "a3");
    rules.push_back({"zoom8", damperWaits && !puzzle14, room(Drawer, 6)});
    rules.push_back({"zoom8", damperWaits && !ipuzzle4, hint::item(OvenNote).id(25)});
    rules.push_back({"zoom8", damperWaits, hint::text(DamperNotch).id(26)});
    rules.push_back({"zoom8", at("mc8", "a4") && puzzle8 < BakedTaken, hint::pointer(PizzaInOven)});
    rules.push_back({"zoom8", always(), hint::back()});

    const Condition doorWaits = at("mc10", "a1");
    towardsThePizza("zoom10", doorWaits,
                    {.larder = {puzzle3 < BoxTaken && !puzzle16}, .drawer = drawerUntouched});
    rules.insert(
        rules.end(),
        {
            {"zoom10", doorWaits && puzzle8 < BakedTaken, room(Oven, 8)},
            {"zoom10", doorWaits && puzzle9 < Served,
             hint::item(BakedPizza).hand(ToPlate).in("main1").id(22)},
            {"zoom10", doorWaits && puzzle9 < KeyTaken, hint::pointer(KeyOnPlate).in("main1")},
            {"zoom10", doorWaits, hint::item(Key).hand(ToDoor).id(31)},

            {"iner1", at("imc1", "a1") && !ipuzzle1, hint::pointer(TicketFolded)},
            {"iner1", at("imc1", "a2") && puzzle3 < CodeAccepted, room(Larder, 3)},
            {"iner1", always(), hint::back()},
            {"iner3", at("imc3", "a1") && !ipuzzle3, hint::pointer(BoxLid)},
            {"iner3", at("imc3", "a2") && ipuzzle3 < VegetablesTaken,
             hint::pointer(VegetablesInBox)},
            {"iner3", always(), hint::back()},
            {"iner4", at("imc4", "a1") && !ipuzzle4, hint::pointer(NoteFolded)},
            {"iner4", at("imc4", "a2") && puzzle8 < Baked, room(Oven, 8)},
            {"iner4", always(), hint::back()},

            {"zoom41", always(), hint::text(PlateStroke).id(401)},
        });
    return rules;
  }

  void hintShown(const Hint& shown) override {
    if (shown.show == Hint::Show::Spot && shown.backGoLabel.empty() && shown.number == Shelf) {
      shelfPointedAt_ = true;
    }
  }

  // The first press after the door has opened starts the ending.
  void objectiveContinue() override {
    if (puzzle10 == DoorOpen) puzzle10 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace
}  // namespace level15

TESSIVAR_LEVEL(level15::GameMc_15)
