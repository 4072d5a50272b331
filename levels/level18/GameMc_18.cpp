// Level 18: a guest room of a castle hotel at dawn. The welcome File and the armorial Book under
// the pillow give the code of the box by the bed; its Wire powers the socket in the stone, whose
// board lights the cupboard's code once it is won, and the cupboard gives the key of the iron door.
#include <algorithm>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/Maze.h"
#include "levels/level18/Answers.h"

namespace level18 {
namespace {

using namespace engine;

enum Item { File = 1, Book, Wire, Key };

enum PillowStep { PillowMoved = 1, BookTaken };
enum BoxStep { CoverOpen = 1, BoxUnlocked, InnerLidOpen, WireTaken };
enum SocketStep { Plugged = 1, BoardWon, ObjectiveShown };
enum CupboardStep { DoorsOpen = 1, CupboardUnlocked, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };

enum SwitchFrame { SwitchOff = 1, SwitchOn };
enum LockButtonFrame { LockShut = 1 };

// Messages of `Mtxt`.
enum Message { NotYet = 1, WrongCode = 4 };

// The room's hot spots, in the order of the room hints.
enum Spot { DeskSpot = 1, BedSpot, BoxSpot, SocketSpot, CupboardSpot, DoorSpot };

// A pressed arrow of the board glows in the socket's blue.
constexpr stage::Glow kPressedArrow{.colour = 0x0000FF, .blur = 20, .strength = 2};

class GameMc_18 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the File is taken
  Variable puzzle2 = counter("puzzle2");    // PillowStep
  Variable puzzle3 = counter("puzzle3");    // BoxStep
  Variable puzzle4 = counter("puzzle4");    // SocketStep
  Variable puzzle5 = counter("puzzle5");    // CupboardStep
  Variable puzzle6 = counter("puzzle6");    // DoorStep
  Variable puzzle7 = counter("puzzle7");    // the cupboard's inner panel is down
  Variable puzzle25 = counter("puzzle25");  // the board's reward has played
  Variable ipuzzle1 = counter("ipuzzle1");  // the File is open
  Variable ipuzzle2 = counter("ipuzzle2");  // the Book is open
  Variable ans1 = flag("ans1");             // both were open: the box's wheels may open
  Variable ans2 = flag("ans2");             // the cupboard's wheels were seen with the board won
  Variable ans3 = flag("ans3");             // the iron door has begun to swing
  Variable ans4 = flag("ans4");             // the socket's switch is on
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the objective screen led on to the ending

  bool skipped_ = false;  // the board was skipped, so its reward is passed over

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom14),
                   TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"},
        .items = {{.id = File, .closeUp = "iner1", .spent = puzzle3 >= BoxUnlocked},
                  {.id = Book, .closeUp = "iner2", .spent = puzzle3 >= BoxUnlocked},
                  {Wire},
                  {Key}},
        .drops = {{.scene = "zoom4",
                   .target = "mc4",
                   .at = "a1",
                   .items = {Wire},
                   .variable = puzzle4,
                   .value = Plugged,
                   .sound = "plug"},
                  {.scene = "zoom6",
                   .target = "mc6",
                   .at = "a1",
                   .items = {Key},
                   .variable = puzzle6,
                   .value = KeyTurned,
                   .sound = "key"}},
        // The box's wheels, set at the code before both pages were read, hang a card on its band
        // that asks after each book until it has been opened; the eye goes once both have been.
        .askingCards = {{.asked = "booksAsked",
                         .clips = {"mc3.card", "booksCard"},
                         .questions = {{.seen = ipuzzle1.isSet(), .ask = "ask1", .copy = "copy1"},
                                       {.seen = ipuzzle2.isSet(), .ask = "ask2", .copy = "copy2"},
                                       {.seen = ans1.isSet(), .ask = "ask", .copy = "asked"}},
                         .gone = puzzle3 >= BoxUnlocked},
                        // The cupboard's wheels, tried at the code before the board is won, pin a
                        // card on its shelf that asks after the board.
                        {.asked = "boardAsked",
                         .clips = {"mc5.card", "boardCard"},
                         .questions = {{.seen = puzzle4 >= BoardWon}},
                         .gone = puzzle5 >= CupboardUnlocked}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= BoardWon, puzzle6 >= DoorOpen},
        // Six steps of 16.6: 0, 16, 33, 49, 66 and 83; the key in the door shows 100.
        .progress = {.step = 16.6,
                     .milestones = {puzzle1.isSet(), puzzle2 >= PillowMoved, puzzle3 >= WireTaken,
                                    puzzle4 >= BoardWon, puzzle5 >= KeyTaken, puzzle6.isSet()},
                     .finished = puzzle6.isSet()},
        .ending = {.exitOpen = puzzle6 >= DoorOpen},
    };
  }

  // The guest room. The pillow rolls aside and the Book is taken here as on the bed up close; the
  // box, the socket and the cupboard show what was done to them up close and take no taps of their
  // own; the iron door swings open once the Key has turned.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"obj1", "zoom1"});
    pillow();
    hideWhen(puzzle2 >= BookTaken, {"zoom2"});
    clip("new_mc3").gotoAndStop(puzzle3 < BoxUnlocked ? 1 : puzzle3 < WireTaken ? 2 : 3);
    hideWhen(puzzle3 >= WireTaken, {"zoom3"});
    const int socketFrame = puzzle4 >= BoardWon ? 4 : puzzle4 < Plugged ? 1 : ans4.isSet() ? 3 : 2;
    clip("new_mc4").gotoAndStop(socketFrame);
    hideWhen(puzzle5 >= CupboardUnlocked, {"zoom4"});
    // The cupboard shows its safe as the close-up left it: the panel up or folded down on the
    // wheels, then open on the Key, then empty.
    const int cupboardFrame = puzzle5 < DoorsOpen          ? 1
                              : puzzle5 < CupboardUnlocked ? (puzzle7.isSet() ? 3 : 2)
                              : puzzle5 < KeyTaken         ? 4
                                                           : 5;
    clip("new_mc5").gotoAndStop(cupboardFrame);
    hideWhen(puzzle5 >= KeyTaken, {"zoom5"});
    hideWhen(puzzle6.isSet(), {"zoom6"});
    // Input is locked while the door swings; a game left meanwhile finds it open on coming back.
    ladder("door")
        .rest("a1",
              [this] {
                if (!puzzle6.isSet()) return;
                ans3 = 1;
                playsound("door");
                playLocked(clip("door"));
              })
        .passWhen(puzzle6 >= DoorOpen || ans3.isSet())
        .rest("a2", [this] {
          puzzle6 = DoorOpen;
          hintloadfun();
          showObjectives(300ms);
        });
  }

  // The writing desk, with the hotel's welcome File on it.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), File, puzzle1);
  }

  // The bed's heavy pillow, which a tap rolls aside from the Book under it.
  void zoom2Handler() {
    enterCloseUp("main1");
    pillow();
  }

  // Rolled aside, the pillow lets a tap through to whatever lies under it.
  void pillow() {
    ladder("mc2", puzzle2).tap("a1", "pillow").take("a2", "obj2", Book).then([this] {
      clip("mc2").setInputEnabled(false);
    });
  }

  // The Book taken from the room's bed leaves nothing there to look at closer.
  void OncompleteFunction1() override {
    if (inScene("main1").holds()) hideWhen(puzzle2 >= BookTaken, {"zoom2"});
  }

  // The iron-bound box on the chest by the bed: its lid, four wheels of charges, a second lid
  // over the Wire.
  void zoom3Handler() {
    enterCloseUp("main1");
    if (ipuzzle1 < 1 || ipuzzle2 < 1) Mcfun(NotYet);
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr2,
                       .clue = ans1.isSet(),
                       .sound = "irondoor",
                       .locksOpening = true,
                       .askingCard = "booksAsked"})
        .tap("a3", "clicknew")
        .then([this] {
          visiblefalse(File);
          visiblefalse(Book);
        })
        .take("a4", "obj3", Wire);
  }

  // The power socket in the stone: the Wire plugs in, the switch lights the board behind it, and
  // once the board is won its strip of lamps shows the cupboard's code.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4).rest("a1").rest("a2", [this] { armSwitch(); }).rest("a3", [this] {
      clip("mc4.btn1").gotoAndStop(SwitchOn);
      if (puzzle4 != BoardWon) return;
      puzzle4 = ObjectiveShown;
      showObjectives(600ms);
    });
  }

  void armSwitch() {
    const stage::Clip lever = clip("mc4.btn1");
    if (ans4.isSet()) return goTo("zoom41");
    lever.gotoAndStop(SwitchOff);
    onTap(lever, [this, lever] {
      disarm(lever);
      playsound("switch");
      ans4 = 1;
      lever.gotoAndStop(SwitchOn);
      afterLocked(400ms, [this] {
        if (inScene("zoom4")) goTo("zoom41");
      });
    });
  }

  // The tall cupboard: its doors open on an inner panel, which folds down onto eight wheels; the
  // lock button tries them, and the wheels open only once the socket's board is won.
  void zoom5Handler() {
    enterCloseUp("main1");
    if (puzzle4 < BoardWon) Mcfun(NotYet);
    ladder("mc5", puzzle5)
        .tap("a1", "cub")
        .rest("a4",
              [this] {
                const stage::Clip panel = clip("mc5.p1");
                onTap(panel, [this, panel] {
                  disarm(panel);
                  click();
                  puzzle7 = 1;
                  playLocked(clip("mc5"));
                });
              })
        .passWhen(puzzle7.isSet())
        .rest("a2",
              [this] {
                clip("mc5.lock1").gotoAndStop(LockShut);
                if (puzzle4 >= BoardWon) ans2 = 1;
                openLock(*this, clip("mc5"), puzzle5,
                         {.answer = ansarr3,
                          .clue = ans2.isSet(),
                          .sound = "irondoor",
                          .checkButton = "lock1",
                          .wrongMessage = WrongCode,
                          .askingCard = "boardAsked"});
              })
        .passWhen(puzzle5 >= CupboardUnlocked)
        .rest("a3", [this] { collectable(clip("mc5.obj4"), Key, puzzle5, KeyTaken); });
  }

  // The iron door's lock: it says it is locked until the Key turns in it.
  void zoom6Handler() {
    enterCloseUp("main1");
    if (puzzle5 < KeyTaken) Mcfun(NotYet);
    ladder("mc6", puzzle6).rest("a1").rest("a2", [this] { goToAfter(300ms, "main1"); });
  }

  // The board behind the socket: the candle flame is steered to the sun through three gates, each
  // opened by the marker of its sign, and picks up the six markers on the way.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom14",
                     .variable = puzzle4,
                     .solved = BoardWon,
                     .setUp = [this] { openBoard(); },
                     .resetSound = "clicknew",
                     .textHint = 1,
                     .textHintSound = "clicknew",
                     .skipped = [this] { skipped_ = true; },
                     .gem = true});
  }

  void openBoard() {
    MazeBoard board{.maze = socketBoard(),
                    .tokenFirst = false,
                    .buttonGlow = kPressedArrow,
                    .gateClips = {"ga", "gb", "gc"},
                    .sound = "clicknew",
                    .solved = [this] {
                      if (inScene("zoom41")) puzzleSolved();
                    }};
    for (std::size_t marker = 0; marker < kMarkerCells.size(); ++marker) {
      board.markers.push_back({"r" + std::to_string(marker + 1), kMarkerCells[marker]});
    }
    openMaze(*this, clip("puz41"), board);
  }

  // The reward: the board's sun rises over the hills. It has no back button, so the gem, which
  // the win has already given, is never left behind.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("zoom4");
    }
    ladder("minianim", puzzle25).play("a1", always(), "minis").rest("a2", [this] {
      puzzle25 = 1;
      if (puzzle4 < BoardWon) puzzle4 = BoardWon;
      goTo("zoom4");
    });
  }

  // The File, the hotel's welcome folder: a tap opens it on four empty shields.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "paper").rest("a2", [this] { sawPage(); });
  }

  // The Book, the castle's armorial: a tap opens it on the six shields and their charges.
  void iner2Handler() {
    ladder("imc2", ipuzzle2).tap("a1", "paper").rest("a2", [this] { sawPage(); });
  }

  void sawPage() const {
    if (ipuzzle1.isSet() && ipuzzle2.isSet()) ans1 = 1;
  }

  std::vector<HintRule> hintRules() const {
    enum Pointer {
      FileOnDesk = 1,
      Pillow,
      BookUnderPillow,
      BoxLid,
      InnerLid,
      WireInBox,
      Switch,
      CupboardDoors,
      KeyInCupboard,
      FileShut,
      BookShut,
      InnerPanel = 21
    };
    enum Text { BoardRules = 1, BoardWay, BoxCode = 11, CupboardCode };
    enum Hand { ToSocket = 11, ToDoor };
    const auto via = [](Spot spot) { return hint::spot(spot).in("main1").id(spot); };
    const Hint readFile = hint::item(File).id(101);
    const Hint readBook = hint::item(Book).id(102);
    const Condition bothHeld = puzzle1.isSet() && puzzle2 >= BookTaken;

    std::vector<HintRule> rules = {
        {"main1", bothHeld && !ipuzzle1, readFile},
        {"main1", bothHeld && !ipuzzle2, readBook},
    };
    const char* const spots[] = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};
    for (int spot = DeskSpot; spot <= DoorSpot; ++spot) {
      Condition wanted = shown(spots[spot - 1]);
      if (spot == SocketSpot) wanted = wanted && puzzle4 < BoardWon;
      rules.push_back({"main1", wanted, hint::spot(spot)});
    }
    rules.push_back({"main1", always(), hint::nothing()});

    const auto add = [&](const char* view, const Condition& when, const Hint& hint) {
      rules.push_back({view, when, hint});
    };
    add("zoom1", !puzzle1, hint::pointer(FileOnDesk));
    add("zoom1", always(), hint::back());
    add("zoom2", at("mc2", "a1"), hint::pointer(Pillow));
    add("zoom2", puzzle2 < BookTaken, hint::pointer(BookUnderPillow));
    add("zoom2", always(), hint::back());

    // What a lock or a target still waits for, from the first thing missing.
    const auto chain = [&](const char* view, const Condition& waits, int steps, const Hint& last) {
      const std::vector<std::pair<Condition, Hint>> missing = {
          {!puzzle1, via(DeskSpot)},
          {!ipuzzle1, readFile},
          {puzzle2 < BookTaken, via(BedSpot)},
          {!ipuzzle2, readBook},
          {puzzle3 < WireTaken, via(BoxSpot)},
          {puzzle4 < BoardWon, via(SocketSpot)},
          {puzzle5 < KeyTaken, via(CupboardSpot)}};
      for (int step = 0; step < steps; ++step) {
        add(view, waits && missing[step].first, missing[step].second);
      }
      add(view, waits, last);
    };

    add("zoom3", at("mc3", "a1"), hint::pointer(BoxLid));
    chain("zoom3", at("mc3", "a2"), 4, hint::text(BoxCode).id(201));
    add("zoom3", at("mc3", "a3"), hint::pointer(InnerLid));
    add("zoom3", puzzle3 < WireTaken, hint::pointer(WireInBox));
    add("zoom3", always(), hint::back());

    chain("zoom4", at("mc4", "a1"), 5, hint::item(Wire).hand(ToSocket).id(103));
    add("zoom4", at("mc4", "a2"), hint::pointer(Switch));
    add("zoom4", at("mc4", "a3") && puzzle5 < KeyTaken, via(CupboardSpot));
    add("zoom4", always(), hint::back());

    add("zoom5", at("mc5", "a1"), hint::pointer(CupboardDoors));
    add("zoom5", at("mc5", "a4"), hint::pointer(InnerPanel));
    chain("zoom5", at("mc5", "a2"), 6, hint::text(CupboardCode).id(202));
    add("zoom5", puzzle5 < KeyTaken, hint::pointer(KeyInCupboard));
    add("zoom5", always(), hint::back());

    chain("zoom6", at("mc6", "a1"), 7, hint::item(Key).hand(ToDoor).id(104));
    add("zoom6", always(), hint::back());

    const auto itemView = [&](const char* view, const Variable& opened, Pointer shut,
                              const Variable& other) {
      add(view, !opened, hint::pointer(shut));
      add(view, openedFrom("zoom3"), hint::back());
      add(view, puzzle3 < WireTaken && other.isSet(), via(BoxSpot));
      add(view, always(), hint::back());
    };
    itemView("iner1", ipuzzle1, FileShut, ipuzzle2);
    itemView("iner2", ipuzzle2, BookShut, ipuzzle1);

    add("zoom41", always(), hint::text(BoardWay).id(1001));
    return rules;
  }

  // Once the iron door stands open, the objective screen always leads on to the ending, also when
  // the player came back from it to the room.
  void objectiveContinue() override {
    if (puzzle6 >= DoorOpen) puzzlesolved20 = 1;
    Room::objectiveContinue();
  }
};

}  // namespace
}  // namespace level18

TESSIVAR_LEVEL(level18::GameMc_18)
