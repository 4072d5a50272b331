// Level 4, the harbour office: a mended glass picture spells the computer's password, and the
// computer knows the door's code. Three mini-games lie beside the way, one of them a second exit.
#include "engine/Room.h"
#include "engine/mechanics/TypedPad.h"
#include "levels/level04/Boards.h"

namespace level04 {
namespace {

using namespace engine;

enum Item { Glue = 1, GlassPieces };

enum PigStep { PigBroken = 1, GlueTaken };
enum CabinetStep { ShutterUp = 1, TinOpen, PiecesTaken };
enum PictureStep { Glued = 1, PiecesPlaced, WordShown };
// GridSolved lies above LoggedIn, so `puzzle4 >= LoggedIn` stays true after the toggle grid has
// been solved.
enum ComputerStep { ComputerOn = 1, LoggedIn, GridSolved };
enum KeypadStep { KeypadOpen = 1, CodeAccepted };
constexpr int kBoardSolved = 1;
constexpr int kRingsSolved = 3;

// The frames of the hint overlays.
enum Spot { AtCabinet = 2, AtPicture, AtComputer, AtKeypad };
// Names without a number continue from the one before: OnGlue is 2, so OnCover is 7, and OnWreck
// follows OnPig as 11. A name put in the middle would shift those after it onto other frames.
enum Pointer { OnGlue = 2, OnShutter, OnTin, OnPieces, OnPower, OnCover, OnPig = 10, OnWreck };
enum HintPicture { LoginWord = 11, DoorCode };
constexpr int kHandToPicture = 11;

// As drawn in answers.svg.
constexpr auto kLoginWord = "MARIS";
// armKeypad() spreads the code over four fields, so its length has to match their number, and the
// login word may only use characters found among the keys in armLogin().
constexpr auto kDoorCode = "7294";

// Each close-up moves its own counter, and the room is redrawn from those counters on entry. The
// main path is glue and glass pieces to the picture, picture to login, login to keypad, keypad to
// door.
class GameMc_4 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // PigStep
  Variable puzzle2 = counter("puzzle2");             // CabinetStep
  Variable puzzle3 = counter("puzzle3");             // PictureStep
  Variable puzzle4 = counter("puzzle4");             // ComputerStep
  Variable puzzle5 = counter("puzzle5");             // KeypadStep
  Variable puzzle8 = counter("puzzle8");             // the token board
  Variable puzzle12 = counter("puzzle12");           // the ring pairs
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the objective was shown as done

  // The gate on zoom1 uses `==` because the wreck is worth opening only between breaking the pig
  // and taking the glue. Each card's `seen` condition is the same as the `clue` of the pad that
  // asks for it, so change the two together. Four milestones and the finish, at 20 each, make 100.
  // The ring pairs alone decide `exitOpen`; the door leads to the ending by its own route.
  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom42), TESSIVAR_SCENE(zoom43)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .gates = {{"zoom1", puzzle1 == PigBroken}},
        .items = {{Glue}, {GlassPieces}},
        .drops = {ontoPicture("a1", Glue, Glued), ontoPicture("a2", GlassPieces, PiecesPlaced)},
        .askingCards = {{.asked = "pictureAsked",
                         .clips = {"loginCard", "loginCardRoom"},
                         .questions = {{.seen = puzzle3 >= PiecesPlaced}},
                         .gone = puzzle4 >= LoggedIn},
                        {.asked = "screenAsked",
                         .clips = {"codeCard", "codeCardRoom"},
                         .questions = {{.seen = puzzle4 >= LoggedIn}},
                         .gone = puzzle5 >= CodeAccepted}},
        .hints = hintRules(),
        .objectives = {puzzle5 >= CodeAccepted},
        .progress = {.step = 20,
                     .milestones = {puzzle1 >= GlueTaken, puzzle2 >= PiecesTaken,
                                    puzzle3 >= PiecesPlaced, puzzle4 >= LoggedIn},
                     .finished = puzzle5 >= CodeAccepted},
        .ending = {.exitOpen = puzzle12 >= kRingsSolved},
        .starTimes = {900, 1200, 1500},
    };
  }

  // The room: a tap breaks the china pig, and the door opens by itself once the code is in.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1 >= GlueTaken, {"zoom1"});
    hideWhen(puzzle2 >= PiecesTaken, {"zoom2"});
    // The picture can be opened until the login is done, because it holds the word to type. In the
    // same way the computer stays open until the keypad has accepted its code.
    hideWhen(puzzle4 >= LoggedIn, {"zoom3"});
    hideWhen(puzzle5 >= CodeAccepted, {"zoom4"});
    mirrorCloseUps();

    ladder("mc1", puzzle1).tap("a1", "clicknew").cue("a3", "broken").rest("a2", [this] {
      hideWhen(puzzle1 >= GlueTaken, {"mc1.obj_1"});
    });
    // The first time the door stands open, the objective is shown, and objectiveContinue() leads
    // on from there. Once `puzzlesolved20` is set, entering the room goes to the ending without
    // showing it again.
    ladder("door").film("a1", puzzle5 >= CodeAccepted, "dooropen").rest("a2", [this] {
      if (!puzzlesolved20) return showObjectives(200ms);
      goToAfter(200ms, "zoom12");
    });
  }

  // The room's clips follow the same counters as the close-ups but use plain rests, so they show
  // progress and take no taps.
  void mirrorCloseUps() {
    ladder("mc2", puzzle2).rest("a1").rest("a2").rest("a3", [this] {
      hideWhen(puzzle2 >= PiecesTaken, {"mc2.obj_2"});
    });
    ladder("mc3", puzzle3).rest("a1").rest("a2").rest("a3");
    // Label a3 is left out because the close-up uses it for a refused login. The counter values 0,
    // 1 and 2 therefore stand for a1, a2 and a4.
    ladder("mc4", puzzle4).rest("a1").rest("a2").rest("a4");
    ladder("keypad", puzzle5).rest("a1").rest("a2");
    ladder("toy", puzzle8).rest("a1").rest("a2");
    showWhen(puzzle5 >= CodeAccepted, {"mc5"});
  }

  // The glue lies in the pig's wreck.
  void zoom1Handler() {
    enterCloseUp("main1");
    // The step is named because `puzzle1` already stands at PigBroken (1) when the glue can be
    // reached, and has to move on to 2.
    collectable(clip("mc1.obj_1"), Glue, puzzle1, GlueTaken);
  }

  // The cabinet opens, then the tin in it, which holds the glass pieces.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .tap("a2", "clicknew")
        .take("a3", "obj_2", GlassPieces);
  }

  // The picture takes the glue, then the pieces.
  void zoom3Handler() {
    enterCloseUp("main1");
    // The drop of the pieces sets PiecesPlaced; WordShown follows only when the picture rests on
    // a3. The hints wait for this later step, while the login is content with PiecesPlaced.
    ladder("mc3", puzzle3).rest("a1").rest("a2").rest("a3", [this] { puzzle3 = WordShown; });
  }

  // The label `at` enforces the order: the pieces are taken only at a2, and the picture gets there
  // only after the glue, dropped at a1, has set Glued.
  DropRule ontoPicture(std::string at, Item item, PictureStep step) const {
    return {.scene = "zoom3",
            .target = "mc3",
            .at = std::move(at),
            .items = {item},
            .variable = puzzle3,
            .value = step};
  }

  // The computer asks for the picture's word, and then shows the door's code. The word typed before
  // the picture was mended brings the card that asks after the picture.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .tap("a1", "clicknew")
        .rest("a2", [this] { armLogin(); })
        .rest("a4", [this] { showWhen(puzzle4 >= GridSolved, {"mc4.gridDone"}); });
  }

  void armLogin() {
    const stage::Clip computer = clip("mc4");
    // Both callbacks run after armLogin() has returned, so they hold the clip by value. A
    // reference to the local would dangle.
    const auto logIn = [this, computer] {
      puzzle4 = LoggedIn;
      computer.gotoAndStop("a4");
    };
    // A wrong word shows frame a3 for 200 ms with input held, then returns to the login frame for
    // another try.
    const auto refuse = [this, computer] {
      computer.gotoAndStop("a3");
      afterLocked(200ms, [computer] { computer.gotoAndStop("a2"); });
    };
    // The string has 16 characters, the last a space, so the keys run from btn1 to btn16 and btn17
    // is left for erasing. Adding a character would make its key collide with the eraser.
    openPad(*this, computer["lc"],
            {.keys = numberedKeys("btn", 1, "XTRSUJANPMIE10. "),
             .eraseKey = "btn17",
             .clearButton = "cancl",
             .enterButton = "login",
             .fields = {"output.m"},
             .answer = kLoginWord,
             .clue = puzzle3 >= PiecesPlaced,
             .accepted = logIn,
             .refused = refuse,
             .askingCard = "pictureAsked"});
  }

  // The keypad is behind a cover. Once it lights up, the door is seen to open in the room. The code
  // typed before the computer showed it brings the card that asks after the screen.
  void zoom5Handler() {
    enterCloseUp("main1");
    // Rung a3 leaves the accepted keypad in view for 600 ms before the room opens, where
    // CodeAccepted starts the door's film.
    ladder("mc5", puzzle5)
        .tap("a1", "clicknew")
        .rest("a2", [this] { armKeypad(); })
        .rest("a3", [this] { goToAfter(600ms, "main1"); });
  }

  void armKeypad() {
    const auto unlock = [this] {
      puzzle5 = CodeAccepted;
      clip("mc5").gotoAndStop("a3");
    };
    // Numbering starts at 0 here, so each digit sits on the button of the same number: 7 is on
    // btn7.
    openPad(*this, clip("mc5.lk"),
            {.keys = numberedKeys("btn", 0, "0123456789"),
             .clearButton = "btnc",
             .enterButton = "btne",
             .buttonsOnPress = true,
             .fields = {"t1", "t2", "t3", "t4"},
             .keysGlow = true,
             .answer = kDoorCode,
             .clue = puzzle4 >= LoggedIn,
             .accepted = unlock,
             .refused =
                 [this] {
                   const stage::Clip wrong = clip("mc5.lk.wrong");
                   wrong.show();
                   // The mark for a wrong code goes away after 600 ms. This uses `after`, not the
                   // `afterLocked` of the login.
                   after(600ms, [wrong] { wrong.hide(); });
                 },
             .askingCard = "screenAsked"});
  }

  // The toggle grid shares the login's variable, so solving it must not stand in for the login.
  void zoom41Handler() {
    // Without `counts`, solving the grid at ComputerOn (1) would write GridSolved (3). That passes
    // every `>= LoggedIn` test, so the door's code would appear without the password.
    enterPuzzleView({.exit = "zoom4",
                     .variable = puzzle4,
                     .solved = GridSolved,
                     .counts = puzzle4 >= LoggedIn,
                     .setUp = [this] { funz41(*this, clip("puz41")); },
                     .resetSound = "puz1"});
  }

  void zoom42Handler() {
    enterPuzzleView({.exit = "main1",
                     .variable = puzzle8,
                     .solved = kBoardSolved,
                     .setUp = [this] { fun42(*this, clip("puz42")); },
                     .resetSound = "puz2"});
  }

  void zoom43Handler() {
    // Solving the pairs brings `puzzle12` to the value that `exitOpen` in rules() tests, and this
    // view leaves for the ending, not for the room.
    enterPuzzleView({.exit = "zoom12",
                     .variable = puzzle12,
                     .solved = kRingsSolved,
                     .setUp = [this] { funz43(*this, clip("puz43")); },
                     .resetSound = "puz1"});
  }

  std::vector<HintRule> hintRules() const {
    const auto spot = [](Spot place, int id) { return hint::spot(place).in("main1").id(id); };
    const Hint pig = hint::pointer(OnPig).in("main1");
    const Hint wreck = hint::pointer(OnWreck).in("main1");
    // The room sends the player to the picture only when both items have been taken. With the glue
    // taken but not the pieces, the first two rows fail and the search falls through to the
    // cabinet.
    const Condition bothTaken = puzzle1 >= GlueTaken && puzzle2 >= PiecesTaken;
    return {
        {"main1", bothTaken && puzzle3 < Glued, spot(AtPicture, 632)},
        {"main1", bothTaken && puzzle3 < WordShown, spot(AtPicture, 712)},
        {"main1", puzzle3 >= WordShown && puzzle4 < ComputerOn, spot(AtComputer, 764)},
        {"main1", puzzle3 >= WordShown && puzzle4 < LoggedIn, spot(AtComputer, 874)},
        {"main1", puzzle4 >= LoggedIn && puzzle5 < KeypadOpen, spot(AtKeypad, 8)},
        {"main1", puzzle4 >= LoggedIn && puzzle5 < CodeAccepted, spot(AtKeypad, 345)},
        {"main1", puzzle1 < PigBroken, hint::pointer(OnPig)},
        {"main1", puzzle1 < GlueTaken, hint::pointer(OnWreck)},
        {"main1", puzzle2 < PiecesTaken, hint::spot(AtCabinet)},
        {"main1", always(), hint::spot(AtKeypad)},

        {"zoom1", puzzle1 < GlueTaken, hint::pointer(OnGlue)},
        {"zoom1", always(), hint::back()},

        {"zoom2", at("mc2", "a1"), hint::pointer(OnShutter)},
        {"zoom2", at("mc2", "a2"), hint::pointer(OnTin)},
        {"zoom2", puzzle2 < PiecesTaken, hint::pointer(OnPieces)},
        {"zoom2", always(), hint::back()},

        {"zoom3", puzzle1 < PigBroken, pig},
        {"zoom3", puzzle1 < GlueTaken, wreck},
        {"zoom3", puzzle3 < Glued, hint::item(Glue).hand(kHandToPicture).id(11)},
        {"zoom3", puzzle2 < PiecesTaken, spot(AtCabinet, 22)},
        {"zoom3", puzzle3 < PiecesPlaced, hint::item(GlassPieces).hand(kHandToPicture).id(21)},
        {"zoom3", puzzle4 >= ComputerOn, spot(AtComputer, 42)},
        {"zoom3", always(), hint::back()},

        {"zoom4", at("mc4", "a1"), hint::pointer(OnPower)},
        {"zoom4", puzzle1 < PigBroken, pig},
        {"zoom4", puzzle1 < GlueTaken, wreck},
        {"zoom4", puzzle2 < PiecesTaken, spot(AtCabinet, 222)},
        {"zoom4", puzzle3 < PiecesPlaced, spot(AtPicture, 32)},
        {"zoom4", puzzle3 < WordShown, spot(AtComputer, 62)},
        {"zoom4", puzzle4 < LoggedIn, hint::text(LoginWord).id(15)},
        {"zoom4", always(), spot(AtKeypad, 52)},

        {"zoom5", at("mc5", "a1"), hint::pointer(OnCover)},
        {"zoom5", puzzle1 < PigBroken, pig},
        {"zoom5", puzzle1 < GlueTaken, wreck},
        {"zoom5", puzzle2 < PiecesTaken, spot(AtCabinet, 10)},
        {"zoom5", puzzle3 < PiecesPlaced, spot(AtPicture, 11)},
        {"zoom5", puzzle4 < LoggedIn, spot(AtComputer, 12)},
        {"zoom5", always(), hint::text(DoorCode).id(14)},
    };
  }

  // The objective is shown once the door has opened, and leads on to the ending.
  void objectiveContinue() override {
    // Until the code is accepted, the engine's own handling applies. After that the flag is set
    // before leaving, so that the door in main1Handler() does not show the objective again.
    if (puzzle5 < CodeAccepted) return Room::objectiveContinue();
    puzzlesolved20 = true;
    goTo("zoom12");
  }
};

}  // namespace
}  // namespace level04

// The class is named with its namespace because this line stands outside `level04`. The unnamed
// namespace inside needs no mention, since its names are visible in the enclosing one within this
// file.
TESSIVAR_LEVEL(level04::GameMc_4)
