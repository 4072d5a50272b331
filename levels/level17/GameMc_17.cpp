// Level 17: a teenager's games den in a basement at night. Five torn pieces of a high-score poster,
// taped together, give the arcade cabinet's code; its maze, once steered through, shows the order
// of the chest of drawers' buttons, and the drawer holds the key of the door.
#include <array>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/Maze.h"
#include "engine/mechanics/SequencePad.h"
#include "engine/mechanics/TypedPad.h"
#include "levels/level17/Answers.h"

namespace {

using namespace engine;
using namespace level17;

enum Item { Tape = 1, Piece2, Piece3, Piece4, Piece5, Book, JoyStick, Piece8, Key };

enum MailboxStep { MailboxOpen = 1, PieceTaken };
enum BookStep { BookOpen = 1, PageTaken };
enum ArcadeStep { KeypadShown = 1, CodeAccepted, StickFitted, MazeSolved };
enum MazeStep { Solved = 1, ObjectiveShown };
enum DrawerStep { PadShown = 1, PadSolved, KeyTaken };
enum FrameStep { PiecesIn = 1, Taped };

enum LampFrame { LampOff = 1, LampOn };

// Messages of `Mtxt`.
enum Message { DoorLocked = 1, WrongCode = 4 };

// The room's hot spots, in the order of the room hints.
enum Spot {
  TapeSpot = 1,
  Piece2Spot,
  Piece3Spot,
  Piece4Spot,
  MailboxSpot,
  BookSpot,
  StickSpot,
  FrameSpot,
  ArcadeSpot,
  DrawerSpot,
  DoorSpot
};
const Names kSpots = {"zoom1", "zoom2",  "zoom3", "zoom4", "zoom5", "zoom6",
                      "zoom7", "zoom11", "zoom8", "zoom9", "zoom10"};

constexpr int kMeterStep = 6;  // frames of the drawer's meter for each right press
// A pressed cell of the maze glows in the screen's cyan.
constexpr stage::Glow kPressedCell{.colour = 0x40F0FF, .blur = 14, .strength = 2};
// A direction pressed before the token is taken lights the token up, where play begins.
constexpr stage::Glow kWakingToken{.colour = 0xFF7AE0, .blur = 22, .strength = 3};

class GameMc_17 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the Tape is taken
  Variable puzzle2 = counter("puzzle2");    // the paper piece under the bean bag is taken
  Variable puzzle3 = counter("puzzle3");    // the one on the shelf
  Variable puzzle4 = counter("puzzle4");    // the one by the lava lamp
  Variable puzzle5 = counter("puzzle5");    // MailboxStep
  Variable puzzle6 = counter("puzzle6");    // the Book is taken
  Variable puzzle7 = counter("puzzle7");    // the Joystick is taken
  Variable puzzle8 = counter("puzzle8");    // ArcadeStep
  Variable puzzle9 = counter("puzzle9");    // DrawerStep
  Variable puzzle10 = counter("puzzle10");  // the Key has turned in the door's lock
  Variable puzzle11 = counter("puzzle11");  // FrameStep
  Variable puzzle12 = counter("puzzle12");  // MazeStep
  Variable puzzle13 = counter("puzzle13");  // the door has swung open
  Variable puzzle14 = counter("puzzle14");  // the taped poster has been seen
  // A piece in each of the frame's five places, `a1` to `a5`.
  std::array<Variable, 5> placed = {counter("puzzle21"), counter("puzzle22"), counter("puzzle23"),
                                    counter("puzzle24"), counter("puzzle25")};
  Variable ipuzzle1 = counter("ipuzzle1");           // BookStep
  Variable puzzlesolved19 = flag("puzzlesolved19");  // the objective screen led back to the arcade
  Variable puzzlesolved20 = flag("puzzlesolved20");  // it led on to the ending
  // Once the hint of the third spot has glowed in the room, the room's hints pass it by until the
  // level is loaded again.
  bool thirdSpotHinted_ = false;

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom7), TESSIVAR_SCENE(zoom8),
                   TESSIVAR_SCENE(zoom9), TESSIVAR_SCENE(zoom10), TESSIVAR_SCENE(zoom11),
                   TESSIVAR_SCENE(iner1)},
        .spots = kSpots,
        .items = {{Tape},
                  {Piece2},
                  {Piece3},
                  {Piece4},
                  {Piece5},
                  {.id = Book, .closeUp = "iner1", .spent = ipuzzle1 >= PageTaken},
                  {JoyStick},
                  {Piece8},
                  {Key}},
        .drops = dropRules(),
        // The keypad asks after the taped poster, and the drawer's pad after the maze's end.
        .askingCards = {{.asked = "arcadeAsked",
                         .clips = {"arcadeCard"},
                         .questions = {{.seen = puzzle14.isSet()}},
                         .gone = puzzle8 >= CodeAccepted},
                        {.asked = "drawerAsked",
                         .clips = {"drawerCard"},
                         .questions = {{.seen = puzzle12 >= Solved}},
                         .gone = puzzle9 >= PadSolved}},
        .hints = hintRules(),
        .objectives = {puzzle12 >= Solved, puzzle13.isSet()},
        .progress = {.step = 5,
                     .milestones = {puzzle1.isSet(), puzzle2.isSet(), puzzle3.isSet(),
                                    puzzle4.isSet(), puzzle5 >= PieceTaken, puzzle6.isSet(),
                                    puzzle7.isSet(), puzzle12 >= Solved, puzzle9 >= KeyTaken,
                                    puzzle14.isSet(), ipuzzle1 >= PageTaken, puzzle11 >= PiecesIn,
                                    puzzle11 >= Taped, puzzle8 >= CodeAccepted,
                                    puzzle9 >= PadSolved, puzzle10.isSet()},
                     .finished = puzzle10.isSet()},
        // The star popup opens from the display's star as from its counter, though the den
        // hides no star.
        .star = {.buttons = {"star", "art"}},
        .ending = {.exitOpen = puzzle13.isSet()},
    };
  }

  // The den. Its post box, poster frame, arcade and drawers show what was done to them up close,
  // and take no taps of their own: their hot spots open them.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"obj1", "zoom1"});
    hideWhen(puzzle2.isSet(), {"obj2", "zoom2"});
    hideWhen(puzzle3.isSet(), {"obj3", "zoom3"});
    hideWhen(puzzle4.isSet(), {"obj4", "zoom4"});
    hideWhen(puzzle5 >= PieceTaken, {"zoom5"});
    hideWhen(puzzle6.isSet(), {"obj6", "zoom6"});
    hideWhen(puzzle7.isSet(), {"obj7", "zoom7"});
    hideWhen(puzzle8 >= CodeAccepted, {"zoom11"});
    hideWhen(puzzle9 >= PadSolved, {"zoom8"});
    hideWhen(puzzle9 >= KeyTaken, {"zoom9"});
    clip("mc5").gotoAndStop(puzzle5.value() + 1);
    clip("mc8").gotoAndStop(puzzle8.value() + 1);
    clip("mc9").gotoAndStop(puzzle9.value() + 1);
    showFrame("mc11");
    // Input stays on while the door swings: whoever leaves before it stands open sees it swing
    // again on coming back. Once it has stood open it stands so, in silence.
    ladder("maindoor")
        .film("a1", puzzle10.isSet(), "mailbox")
        .passWhen(puzzle13.isSet())
        .rest("a2", [this] {
          puzzle13 = 1;
          showObjectives(600ms);
        });
  }

  // The frame's five places, and the tape across them once it holds.
  void showFrame(const std::string& frame) const {
    for (std::size_t place = 0; place < placed.size(); ++place) {
      const stage::Clip piece = clip(frame + ".a" + std::to_string(place + 1));
      piece.gotoAndStop(placed[place].isSet().holds() ? piece.totalFrames() : 1);
    }
    showWhen((puzzle11 >= Taped).holds(), {frame + ".tape"});
  }

  void zoom1Handler() const { pickUpView("obj1", Tape, puzzle1); }
  void zoom2Handler() const { pickUpView("obj2", Piece2, puzzle2); }
  void zoom3Handler() const { pickUpView("obj3", Piece3, puzzle3); }
  void zoom4Handler() const { pickUpView("obj4", Piece4, puzzle4); }
  void zoom6Handler() const { pickUpView("obj6", Book, puzzle6); }
  void zoom7Handler() const { pickUpView("obj7", JoyStick, puzzle7); }

  void pickUpView(const char* object, int item, const Variable& taken) const {
    enterCloseUp("main1");
    collectable(clip(object), item, taken);
  }

  // The old post box on the wall: its door swings open on a tap, on a paper piece.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).tap("a1", "mailbox").take("a2", "obj5", Piece5);
  }

  // The arcade cabinet: a tap wakes its screen onto a keypad; the high score opens its control
  // deck for the Joystick, which steers the maze; the maze's end shows the drawer's order.
  void zoom8Handler() {
    enterCloseUp("main1");
    ladder("mc8", puzzle8)
        .tap("a1", "mailbox")
        .rest("a2", [this] { openKeypad(); })
        .rest("a3")
        .rest("a4", [this] { openArcadeMaze(); })
        .rest("a5", [this] {
          if (puzzle12 >= ObjectiveShown) return;
          puzzle12 = ObjectiveShown;
          showObjectives(300ms);
        });
  }

  void openKeypad() {
    const stage::Clip wrong = clip("mc8.wrong");
    wrong.hide();
    openPad(*this, clip("mc8"),
            {.keys = numberedKeys("q", 1, kKeypadKeys),
             .clearButton = "q16",
             .enterButton = "q17",
             .buttonsClick = true,
             .fields = {"txt"},
             .answer = kArcadeCode,
             .clue = puzzle14.isSet(),
             .keepsRefused = true,
             .accepted =
                 [this] {
                   puzzle8 = CodeAccepted;
                   clip("arcadeCard").hide();
                   playLocked(clip("mc8"));
                 },
             .refused =
                 [this, wrong] {
                   // Before the poster is whole, enter only clicks on a wrong entry.
                   if (!puzzle14.isSet().holds()) return;
                   Mcfun(WrongCode);
                   wrong.show();
                   after(1500ms, [wrong] { wrong.hide(); });
                 },
             .askingCard = "arcadeAsked"});
  }

  void openArcadeMaze() {
    openMaze(*this, clip("mc8"),
             {.maze = arcadeMaze(),
              .pressedGlow = kPressedCell,
              .wakeGlow = kWakingToken,
              .sound = "clicknew",
              .solved = [this] {
                puzzle8 = MazeSolved;
                puzzle12 = Solved;
                playLocked(clip("mc8"));
              }});
  }

  // The chest of drawers: a tap swings its top front down onto nine buttons, which answer only
  // once the arcade's maze has been won; the right five open the drawer on the Key.
  void zoom9Handler() {
    enterCloseUp("main1");
    // The pad's lamp lights once the maze has been won: only then do its buttons answer.
    clip("power").gotoAndStop(puzzle12 >= Solved ? LampOn : LampOff);
    const stage::Clip meter = clip("loadMc");
    meter.gotoAndStop(puzzle9 >= PadSolved ? meter.totalFrames() : 1);
    const auto showMeter = [this] {
      showWhen((puzzle9 >= PadShown && puzzle12 >= Solved).holds(), {"loadMc"});
    };
    showMeter();
    ladder("mc9", puzzle9)
        .tap("a1", "clicknew1")
        .rest("a2",
              [this, showMeter] {
                showMeter();
                openSequencePad(*this, scene(),
                                {.buttonPrefix = "mc9.q",
                                 .buttons = kDrawerButtons,
                                 .answer = kDrawerOrder,
                                 .clue = puzzle12 >= Solved,
                                 .askingCard = "drawerAsked",
                                 .meter = "loadMc",
                                 .meterStep = kMeterStep,
                                 .sound = "clicknew1",
                                 .solved = [this] { drawerSolved(); }});
              })
        .take("a3", "obj9", Key);
  }

  // Input is locked from the fifth press until the drawer has slid open.
  void drawerSolved() const {
    puzzle9 = PadSolved;
    clip("drawerCard").hide();
    afterLocked(100ms, [this] {
      if (!(inScene("zoom9") && at("mc9", "a2")).holds()) return;
      playsound("boxopen");
      playLocked(clip("mc9"));
    });
  }

  // The door's lock says it is locked on every visit until the Key has turned in it.
  void zoom10Handler() {
    enterCloseUp("main1");
    ladder("mc10", puzzle10).rest("a1", [this] { Mcfun(DoorLocked); }).rest("a2", [this] {
      goToAfter(300ms, "main1");
    });
  }

  // The poster frame: each paper piece drops into its own place; the Tape across the whole
  // makes the high score whole.
  void zoom11Handler() {
    enterCloseUp("main1");
    ladder("mc11", puzzle11).rest("a1").rest("a2").rest("a3", [this] { puzzle14 = 1; });
    for (std::size_t place = 0; place < placed.size(); ++place) {
      ladder("mc11.a" + std::to_string(place + 1), placed[place]).rest("a1").rest("a2", [this] {
        framePieceIn();
      });
    }
  }

  void framePieceIn() const {
    for (const Variable& piece : placed) {
      if (!piece.isSet().holds()) return;
    }
    if (puzzle11 >= PiecesIn || !at("mc11", "a1").holds()) return;
    puzzle11 = PiecesIn;
    playLocked(clip("mc11"));
  }

  // The Book: a tap opens it on the page that hides the last paper piece.
  void iner1Handler() { ladder("imc1", ipuzzle1).tap("a1", "mailbox").take("a2", "obj8", Piece8); }

  std::vector<DropRule> dropRules() const {
    std::vector<DropRule> rules;
    const std::array pieces = {Piece2, Piece3, Piece4, Piece5, Piece8};
    for (std::size_t place = 0; place < pieces.size(); ++place) {
      rules.push_back({.scene = "zoom11",
                       .target = "mc11.a" + std::to_string(place + 1),
                       .at = "a1",
                       .zone = "mc11",
                       .items = {pieces[place]},
                       .when = at("mc11", "a1"),
                       .variable = placed[place],
                       .sound = "boxopen"});
    }
    rules.push_back({.scene = "zoom11",
                     .target = "mc11",
                     .at = "a2",
                     .items = {Tape},
                     .variable = puzzle11,
                     .value = Taped,
                     .sound = "hintsnd"});
    rules.push_back({.scene = "zoom8",
                     .target = "mc8",
                     .at = "a3",
                     .items = {JoyStick},
                     .variable = puzzle8,
                     .value = StickFitted,
                     .sound = "hintsnd"});
    rules.push_back({.scene = "zoom10",
                     .target = "mc10",
                     .at = "a1",
                     .items = {Key},
                     .variable = puzzle10,
                     .value = 1,
                     .sound = "hintsnd"});
    return rules;
  }

  std::vector<HintRule> hintRules() const {
    enum Pointer {
      TapeOnDesk = 1,
      PieceUnderBag,
      PieceOnShelf,
      PieceByLamp,
      ClosedMailbox,
      PieceInMailbox,
      BookOnShelf,
      StickInCrate,
      DarkArcade,
      ClosedDrawers = 11,
      KeyInDrawer,
      ClosedBook,
      PieceInBook = 15
    };
    enum Text { CodeOnPoster = 11, SteerTheMaze, DrawerOrder };
    enum Hand { ToFrame = 11, ToArcade, ToLock };
    const auto via = [](Spot spot) { return hint::spot(spot).in("main1").id(spot); };
    const Condition bookUnread = puzzle6.isSet() && ipuzzle1 < PageTaken;
    const Hint readBook = hint::item(Book).id(207);

    std::vector<HintRule> rules = {{"main1", bookUnread, hint::item(Book).id(13)}};
    for (int spot = TapeSpot; spot <= DoorSpot; ++spot) {
      Condition wanted = shown(kSpots[spot - 1]);
      if (spot == Piece3Spot) wanted = wanted && Condition([this] { return !thirdSpotHinted_; });
      if (spot == FrameSpot) wanted = wanted && puzzle14 < 1;
      if (spot == ArcadeSpot) wanted = wanted && puzzle12 < Solved;
      rules.push_back({"main1", wanted, hint::spot(spot)});
    }

    const auto pickUp = [&](const char* view, const Variable& taken, Pointer pointer) {
      rules.push_back({view, !taken, hint::pointer(pointer)});
      rules.push_back({view, always(), hint::back()});
    };
    pickUp("zoom1", puzzle1, TapeOnDesk);
    pickUp("zoom2", puzzle2, PieceUnderBag);
    pickUp("zoom3", puzzle3, PieceOnShelf);
    pickUp("zoom4", puzzle4, PieceByLamp);
    pickUp("zoom6", puzzle6, BookOnShelf);
    pickUp("zoom7", puzzle7, StickInCrate);

    // The pieces of the poster still to be found, in the order that the hints send the player.
    const std::vector<std::pair<Condition, Hint>> missingPieces = {
        {!puzzle1, via(TapeSpot)},   {!puzzle4, via(Piece4Spot)},
        {!puzzle6, via(BookSpot)},   {puzzle5 < PieceTaken, via(MailboxSpot)},
        {!puzzle2, via(Piece2Spot)}, {!puzzle3, via(Piece3Spot)},
    };
    const auto add = [&](const char* view, const Condition& when, const Hint& hint) {
      rules.push_back({view, when, hint});
    };
    const auto addAll = [&](const char* view, const Condition& stage,
                            const std::vector<std::pair<Condition, Hint>>& steps) {
      for (const auto& [when, hint] : steps) add(view, stage && when, hint);
    };

    add("zoom5", at("mc5", "a1"), hint::pointer(ClosedMailbox));
    add("zoom5", puzzle5 < PieceTaken, hint::pointer(PieceInMailbox));
    add("zoom5", always(), hint::back());

    const Condition frameOpen = at("mc11", "a1");
    const std::array pieces = {
        std::pair{Piece2, puzzle2.isSet()}, std::pair{Piece3, puzzle3.isSet()},
        std::pair{Piece4, puzzle4.isSet()}, std::pair{Piece5, puzzle5 >= PieceTaken},
        std::pair{Piece8, ipuzzle1 >= PageTaken}};
    const std::array pieceIds = {201, 203, 204, 205, 206};
    for (std::size_t place = 0; place < pieces.size(); ++place) {
      add("zoom11", frameOpen && pieces[place].second && placed[place] < 1,
          hint::item(pieces[place].first).hand(ToFrame).id(pieceIds[place]));
    }
    addAll("zoom11", frameOpen,
           {{!puzzle4, via(Piece4Spot)},
            {!puzzle6, via(BookSpot)},
            {bookUnread, readBook},
            {puzzle5 < PieceTaken, via(MailboxSpot)},
            {!puzzle2, via(Piece2Spot)},
            {!puzzle3, via(Piece3Spot)}});
    add("zoom11", at("mc11", "a2") && !puzzle1, via(TapeSpot));
    add("zoom11", at("mc11", "a2"), hint::item(Tape).hand(ToFrame).id(208));
    add("zoom11", at("mc11", "a3"), via(ArcadeSpot));

    add("zoom8", at("mc8", "a1"), hint::pointer(DarkArcade));
    const Condition keypad = at("mc8", "a2");
    addAll("zoom8", keypad, missingPieces);
    add("zoom8", keypad && bookUnread, readBook);
    add("zoom8", keypad && puzzle14 < 1, via(FrameSpot));
    add("zoom8", keypad, hint::text(CodeOnPoster).id(403));
    add("zoom8", at("mc8", "a3") && !puzzle7, via(StickSpot));
    add("zoom8", at("mc8", "a3"), hint::item(JoyStick).hand(ToArcade).id(209));
    add("zoom8", at("mc8", "a4"), hint::text(SteerTheMaze).id(403));
    add("zoom8", at("mc8", "a5"), via(DrawerSpot));

    std::vector<std::pair<Condition, Hint>> beforeTheMaze = missingPieces;
    beforeTheMaze.push_back({!puzzle7, via(StickSpot)});
    beforeTheMaze.push_back({bookUnread, readBook});
    beforeTheMaze.push_back({puzzle14 < 1, via(FrameSpot)});
    beforeTheMaze.push_back({puzzle12 < Solved, via(ArcadeSpot)});

    add("zoom9", at("mc9", "a1"), hint::pointer(ClosedDrawers));
    addAll("zoom9", at("mc9", "a2"), beforeTheMaze);
    add("zoom9", at("mc9", "a2"), hint::text(DrawerOrder).id(786));
    add("zoom9", puzzle9 < KeyTaken, hint::pointer(KeyInDrawer));
    add("zoom9", always(), hint::back());

    addAll("zoom10", always(), beforeTheMaze);
    add("zoom10", puzzle9 < KeyTaken, via(DrawerSpot));
    add("zoom10", always(), hint::item(Key).hand(ToLock).id(921));

    add("iner1", at("imc1", "a1"), hint::pointer(ClosedBook));
    add("iner1", ipuzzle1 < PageTaken, hint::pointer(PieceInBook));
    add("iner1", always(), hint::back());
    return rules;
  }

  void hintShown(const Hint& hint) override {
    if (hint.show == Hint::Show::Spot && hint.number == Piece3Spot && hint.backGoLabel.empty()) {
      thirdSpotHinted_ = true;
    }
  }

  // After the maze the objective screen leads back to the arcade, once; once the door is open it
  // always leads on to the ending, also when the player came back from it to the room.
  void objectiveContinue() override {
    if (puzzle13.isSet().holds()) {
      puzzlesolved20 = 1;
    } else if ((puzzle12 >= Solved).holds() && !puzzlesolved19.isSet().holds()) {
      puzzlesolved19 = 1;
      return goTo("zoom8");
    }
    Room::objectiveContinue();
  }

  void pickUpStarted() override { playsound("objmove"); }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_17)
