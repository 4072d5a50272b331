// Level 21: a beekeeper's honey house on a hillside meadow on a summer evening. The jars on the
// lower shelf spell the word of the honey cabinet's pad, behind which a comb board waits for two
// bees; once they reach the flowers, the beekeeper's card gives the number of the wall telephone,
// which drops the key of the door.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/TypedPad.h"
#include "levels/level21/Answers.h"
#include "stage/Stage.h"

namespace level21 {
namespace {

using namespace engine;

enum Item { Key = 1 };

enum CatchStep { CatchTurned = 1 };
enum CabinetStep { WordAccepted = 1, CardShown };
enum PhoneStep { LidOpen = 1, NumberAccepted, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };
constexpr int kBoardSolved = 3;
constexpr int kGoalTicked = 2;
constexpr int kWrongEntry = 4;  // the frame of `Mtxt`
// How long a refused entry stays on its pad, struck through, before the pad clears.
constexpr auto kRefusalShows = 900ms;
// How long after its last letter the pad judges a word.
constexpr auto kWordJudged = 150ms;
// How far up a finger has to push the closed shutter.
constexpr double kPushedUp = 40;
constexpr double kSwung = 24;  // how far a finger on the turn button goes to swing it

// The hot spots of the room, in the order of its spot hints.
enum Spot { Jars = 1, Catch, Cabinet, Telephone, Door };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer { TurnButton = 1, TelephoneLid, KeyInFlap };
// The frames of `mcHintContainer`.
enum Text { BoardRules = 1, BoardRoute, WordHint = 11, NumberHint };
// The frame of `InvenHintpath_mc` to which the hand flies.
constexpr int kIntoLock = 11;

// The frames of a cell of the comb board.
enum CellFrame { Empty = 1, WithBee, Lit, Capped, WithBumble };
constexpr stage::Glow kPicked{.colour = 0xFF0000, .blur = 20, .strength = 2};

// The comb board on the screen: its cells `n1` to `n34` in the clip `puz41`. A tap on a bee picks
// it and lights the cells it may crawl to; a tap on a lit cell carries it there; a tap on either
// bee while one is picked puts it down.
class CombView : public std::enable_shared_from_this<CombView> {
 public:
  CombView(Room& room, stage::Clip board) : room_(room), board_(std::move(board)) {}

  void setUp() {
    for (int number = 1; number <= kCells; ++number) {
      cell(number).setPosition(home(number));
      room_.onPress(cell(number), [self = shared_from_this(), number] { self->press(number); });
    }
    show();
  }

 private:
  static constexpr int kCells = 34;

  stage::Clip cell(int number) const { return board_["n" + std::to_string(number)]; }
  // Where the art puts each cell; a moving bee is carried by its cell's clip and sent back.
  stage::Point home(int number) {
    if (!homes_[number]) homes_[number] = cell(number).position();
    return *homes_[number];
  }

  void show() const {
    for (int number = 1; number <= kCells; ++number) {
      const std::optional<GraphBoard::Token> bee = rules_.tokenAt(number);
      CellFrame frame = rules_.used(number) ? Capped : Empty;
      if (bee) frame = *bee == Worker ? WithBee : WithBumble;
      if (picked_ && rules_.canMove(*picked_, number)) frame = Lit;
      cell(number).gotoAndStop(frame);
      cell(number).setGlow(picked_ && rules_.nodeOf(*picked_) == number ? std::optional(kPicked)
                                                                        : std::nullopt);
    }
  }

  void press(int number) {
    room_.click();
    const std::optional<GraphBoard::Token> bee = rules_.tokenAt(number);
    if (picked_ && !bee) {
      if (rules_.canMove(*picked_, number)) crawl(*picked_, number);
      return;
    }
    if (picked_) {
      picked_.reset();
    } else if (bee) {
      picked_ = bee;
      board_.addChild(cell(number));  // above its neighbours, for the crawl
    }
    show();
  }

  // The picked cell's bee crawls over to the other cell, which hides until it arrives.
  void crawl(GraphBoard::Token bee, int to) {
    const int from = rules_.nodeOf(bee);
    picked_.reset();
    board_.addChild(cell(from));
    cell(to).setGlow(kPicked);
    room_.afterLocked(200ms, [self = shared_from_this(), from, to] {
      self->cell(to).hide();
      self->room_.tweenLocked(self->cell(from), 500ms, stage::Tween::to(self->home(to)),
                              [self, from, to] { self->arrive(from, to); });
    });
  }

  void arrive(int from, int to) {
    cell(to).show();
    cell(from).setPosition(home(from));
    rules_.move(*rules_.tokenAt(from), to);
    show();
    // The board takes no press until it has been judged, 200 ms after the bee has landed.
    room_.afterLocked(200ms, [self = shared_from_this()] {
      if (!self->rules_.solved()) return;
      for (int number = 1; number <= kCells; ++number) self->room_.disarm(self->cell(number));
      self->room_.puzzleSolved();
    });
  }

  Room& room_;
  stage::Clip board_;
  GraphBoard rules_ = combBoard();
  std::optional<GraphBoard::Token> picked_;
  std::optional<stage::Point> homes_[kCells + 1];
};

class GameMc_21 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle2 = counter("puzzle2");           // CatchStep
  Variable puzzle3 = counter("puzzle3");           // CabinetStep
  Variable puzzle4 = counter("puzzle4");           // 3 once the board was skipped
  Variable puzzle5 = counter("puzzle5");           // DoorStep
  Variable puzzle25 = counter("puzzle25");         // the board's reward has played
  Variable puzzle41 = counter("puzzle41");         // kBoardSolved once solved or skipped
  Variable puzzle45 = counter("puzzle45");         // kGoalTicked once the objectives ticked it
  Variable ipuzzle4 = counter("ipuzzle4");         // PhoneStep
  Variable puzzlesolved3 = flag("puzzlesolved3");  // the jars were seen
  Variable puzzlesolved5 = flag("puzzlesolved5");  // the shutter is free

  bool shutterFreed_ = false;      // the catch has just been turned, so the shutter rolls up
  bool skipped_ = false;           // the board was skipped, so its reward is passed over
  bool cabinetPointedAt_ = false;  // the room's hint has shown the cabinet in this sitting
  stage::Point pressedAt_;         // where a finger went down on the shutter or its turn button

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(zoom14)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .items = {{Key}},
        .drops = {{.scene = "zoom5",
                   .target = "mc5",
                   .at = "a1",
                   .items = {Key},
                   .variable = puzzle5,
                   .value = KeyTurned,
                   .sound = "clicknew",
                   // The bar shows the last milestone at once, not only back in the room.
                   .effect = [this] { hintloadfun(); }}},
        // The right word before the jars is not called wrong: the display clears as after a
        // refusal, and the card by the pad asks after the jars.
        .askingCards = {{.asked = "jarsAsked",
                         .clips = {"card"},
                         .questions = {{.seen = puzzlesolved3.isSet()}},
                         .gone = puzzle3 >= WordAccepted},
                        // And the right number before the beekeeper's card is not called wrong
                        // either: the card by the telephone asks after it.
                        {.asked = "numberAsked",
                         .clips = {"numberCard", "phoneCard"},
                         .questions = {{.seen = puzzle3 >= CardShown}},
                         .gone = ipuzzle4 >= NumberAccepted}},
        .hints = hintRules(),
        .objectives = {puzzle5 >= DoorOpen},
        .progress = {.step = 20,
                     .milestones = {puzzle3 >= WordAccepted, puzzlesolved5.isSet(),
                                    ipuzzle4 >= NumberAccepted, ipuzzle4 >= KeyTaken,
                                    puzzle5 >= KeyTurned}},
        .star = {.buttons = {"star", "art"}},
        .ending = {.exitOpen = puzzle5 >= DoorOpen},
    };
  }

  // The honey house shows what was done up close; once the key has turned, the door swings in
  // on the meadow, stands open for a moment (both drawn in its clip) and the objective screen
  // follows, until it has ticked the goal.
  void main1Handler() {
    enterRoom();
    clip("mc2").gotoAndStop(puzzlesolved5.isSet() ? 2 : 1);
    clip("mc3").gotoAndStop(puzzle3 >= CardShown      ? 4
                            : puzzle3 >= WordAccepted ? 3
                            : puzzlesolved5.isSet()   ? 2
                                                      : 1);
    clip("mc4").gotoAndStop(std::min(ipuzzle4.value(), 3) + 1);
    hideWhen(puzzlesolved5.isSet(), {"zoom2"});
    hideWhen(puzzle3 >= WordAccepted, {"zoom1"});
    hideWhen(ipuzzle4 >= NumberAccepted, {"zoom3"});
    hideWhen(ipuzzle4 >= KeyTaken, {"zoom4"});
    const stage::Clip door = clip("mc5");
    ladder("mc5", puzzle5)
        .rest("a1",
              [this, door] {
                if (puzzle5 < KeyTurned) return;
                playLocked(door);
              })
        .passWhen(puzzle5 >= DoorOpen)
        .rest("a2", [this] {
          puzzle5 = DoorOpen;
          if (puzzle45 < kGoalTicked) showObjectives();
        });
  }

  // The objective screen ticks the open door, and from then on the door leads nowhere but on.
  void objectivesEntered() override {
    if (puzzle5 >= DoorOpen) puzzle45 = kGoalTicked;
  }

  // The lower shelf: six jars whose labels spell the pad's word. Nothing here is tapped.
  void zoom1Handler() {
    enterCloseUp("main1");
    puzzlesolved3 = true;
  }

  // The cabinet's side: the turn button lies across the shutter's rail until it is tapped, or until
  // the shutter is pushed up against it.
  void zoom2Handler() {
    enterCloseUp("main1");
    const stage::Clip button = clip("mc2");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .then([this, button] {
          const auto turn = [this, button] {
            disarm(button);
            disarm(clip("shutter"));
            playsound("clicknew");
            puzzle2 = CatchTurned;
            playLocked(button);
          };
          onPushedUp(clip("shutter"), turn);
          onSwung(button, turn);
        })
        .rest("a2", [this] {
          if (!puzzlesolved5.isSet()) {
            puzzlesolved5 = true;
            shutterFreed_ = true;
          }
          goTo("zoom3");
        });
  }

  // A finger that goes down on the turn button and is lifted elsewhere, having swung it round or
  // dragged it along, has turned it as a tap does.
  void onSwung(const stage::Clip& button, stage::Action swung) {
    onLifted(button, swung, [](stage::Point moved) {
      return std::abs(moved.x) >= kSwung || std::abs(moved.y) >= kSwung;
    });
  }

  // A finger that goes down on the shutter and is lifted higher up has pushed it upwards.
  void onPushedUp(const stage::Clip& shutter, stage::Action pushed) {
    onLifted(shutter, pushed, [](stage::Point moved) { return -moved.y >= kPushedUp; });
  }

  // A finger that goes down on the clip and is lifted over anything in the game, having moved as
  // `counts` asks, does the action; one that leaves the window does nothing.
  void onLifted(const stage::Clip& clip, stage::Action action,
                std::function<bool(stage::Point moved)> counts) {
    onPress(clip, [this, action, counts] {
      pressedAt_ = stage().pointer();
      const auto letGo = [this] {
        for (const stage::On type : {stage::On::Release, stage::On::Leave})
          scene().off(type, "lifted");
      };
      scene().on(stage::On::Release, "lifted", [this, action, counts, letGo] {
        letGo();
        if (counts(stage().pointer() - pressedAt_)) action();
      });
      scene().on(stage::On::Leave, "lifted", letGo);
    });
  }

  // The cabinet's front: the shutter rolls up on the pad; the word slides it aside on the comb
  // board, and once the board is solved the comb frame slides along its runner off the card. Until
  // the shutter is free, its turn button at the side leads round to it.
  void zoom3Handler() {
    enterCloseUp("main1");
    clip("catch").gotoAndStop(puzzlesolved5.isSet() ? 2 : 1);
    hideWhen(puzzlesolved5.isSet(), {"zoom2", "shutter"});
    const stage::Clip cabinet = clip("mc3");
    const Condition shutterUp = [this] {
      return puzzle3.value() >= WordAccepted || (puzzlesolved5.value() != 0 && !shutterFreed_);
    };
    ladder("mc3", puzzle3, -1)
        .rest("a1",
              [this, cabinet] {
                // Tapped or pushed up while held, the shutter leads round to what holds it.
                if (!puzzlesolved5.isSet()) {
                  onTap(clip("shutter"), [this] { goTo("zoom2"); });
                  return onPushedUp(clip("shutter"), [this] { goTo("zoom2"); });
                }
                shutterFreed_ = false;
                playLocked(cabinet);
              })
        .passWhen(shutterUp)
        .rest("a2", [this] { armPad(); })
        .rest("a3",
              [this, cabinet] {
                if (puzzle41 < kBoardSolved) return goTo("zoom41");
                playLocked(cabinet);
              })
        .rest("a4", [this] { puzzle3 = CardShown; });
  }

  void armPad() {
    const stage::Clip cabinet = clip("mc3");
    const stage::Clip wrong = cabinet["wrong"];
    wrong.hide();
    openPad(*this, cabinet,
            {.keys = numberedKeys("n", 1, kPadLetters),
             .fields = {"numtxt"},
             .keysStayDown = true,
             .answer = std::string(kWord),
             .clue = puzzlesolved3.isSet(),
             .refusedShows = kRefusalShows,
             // The word is judged 150 ms after its last letter, and the comb slides aside 150 ms
             // after that, with input held all the while.
             .accepted =
                 [this, cabinet] {
                   puzzle3 = WordAccepted;
                   afterLocked(kWordJudged + 150ms, [this, cabinet] { playLocked(cabinet); });
                 },
             .refused = [this, wrong] { refuse(wrong); },
             .askingCard = "jarsAsked"});
  }

  // A refused entry is struck through and shakes beside a cross until the pad clears it, and
  // the message says so.
  void refuse(const stage::Clip& wrong) const {
    Mcfun(kWrongEntry);
    wrong.show();
    wrong.gotoAndPlay(1);
    after(kRefusalShows, [wrong] { wrong.hide(); });
  }

  // The wall telephone: its lid swings aside on the keypad; the number shuts it and drops the
  // flap on the key.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", ipuzzle4)
        .tap("a1", "clicknew")
        .rest("a2", [this] { armPhone(); })
        .take("a3", "obj1", Key);
  }

  void armPhone() {
    const stage::Clip phone = clip("mc4");
    const stage::Clip wrong = phone["wrong"];
    wrong.hide();
    openPad(*this, phone,
            {.keys = numberedKeys("a", 1, "1234567890"),
             .clearButton = "a12",
             .enterButton = "a11",
             .buttonsClick = true,
             .fields = {"numtxt"},
             .fullTakesNoMore = true,
             .answer = std::string(kPhoneNumber),
             .clue = puzzle3 >= CardShown,
             .refusedShows = kRefusalShows,
             .accepted =
                 [this, phone] {
                   ipuzzle4 = NumberAccepted;
                   afterLocked(150ms, [this, phone] { playLocked(phone); });
                 },
             .refused = [this, wrong] { refuse(wrong); },
             .askingCard = "numberAsked"});
  }

  // The door's lock waits for the key; once it has turned, the view returns to the room.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).rest("a1").rest("a2", [this] { goTo("main1"); });
  }

  // The comb board: a bee and a bumblebee crawl to the two flowers over cells they never
  // revisit.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom14",
                     .variable = puzzle41,
                     .solved = kBoardSolved,
                     .setUp = [this] { std::make_shared<CombView>(*this, clip("puz41"))->setUp(); },
                     .resetSound = "clicknew",
                     .textHint = BoardRules,
                     .textHintSound = "clicknew",
                     .skipped =
                         [this] {
                           skipped_ = true;
                           puzzle4 = kBoardSolved;
                         },
                     .startPopup = true,
                     .popupRules = "rules41",
                     .gem = true});
  }

  // The comb fills and the bees fly out; then the cabinet again. A skipped board goes straight
  // back to it.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("zoom3");
    }
    ladder("minianim", puzzle25).play("a1", always(), "art").rest("a2", [this] {
      puzzle25 = 1;
      goTo("zoom3");
    });
  }

  // Once the cabinet has been pointed at, the room's next hint moves on to the telephone while its
  // lid is still to be opened; after that the telephone waits for the cabinet's card, so the
  // cabinet is pointed at again.
  void hintShown(const Hint& shown) override {
    if (shown.show == Hint::Show::Spot && shown.backGoLabel.empty() && shown.number == Cabinet) {
      cabinetPointedAt_ = true;
    }
  }

  std::vector<HintRule> hintRules() const {
    // A go-back hint: the spot in the room, all sold under one id.
    const auto goBack = [](Spot spot) { return hint::spot(spot).in("main1").id(1); };
    const Condition cabinetPassedOn = [this] {
      return cabinetPointedAt_ && ipuzzle4.value() < LidOpen;
    };
    return {
        {"main1", shown("zoom1") && !puzzlesolved3, hint::spot(Jars)},
        {"main1", shown("zoom2"), hint::spot(Catch)},
        {"main1", shown("zoom3") && puzzle3 < CardShown && !cabinetPassedOn, hint::spot(Cabinet)},
        {"main1", shown("zoom4"), hint::spot(Telephone)},
        {"main1", always(), hint::spot(Door)},

        {"zoom1", !puzzlesolved5, goBack(Catch)},
        {"zoom1", always(), goBack(Cabinet)},

        {"zoom2", at("mc2", "a1"), hint::pointer(TurnButton)},

        {"zoom3", at("mc3", "a1") && !puzzlesolved5, goBack(Catch)},
        {"zoom3", at("mc3", "a2") && !puzzlesolved3, goBack(Jars)},
        {"zoom3", at("mc3", "a2"), hint::text(WordHint).id(12)},
        {"zoom3", at("mc3", "a4"), goBack(Telephone)},

        {"zoom4", at("mc4", "a1"), hint::pointer(TelephoneLid)},
        {"zoom4", at("mc4", "a2") && !puzzlesolved3, goBack(Jars)},
        {"zoom4", at("mc4", "a2") && !puzzlesolved5, goBack(Catch)},
        {"zoom4", at("mc4", "a2") && puzzle3 < CardShown, goBack(Cabinet)},
        {"zoom4", at("mc4", "a2"), hint::text(NumberHint).id(13)},
        {"zoom4", at("mc4", "a3") && ipuzzle4 < KeyTaken, hint::pointer(KeyInFlap)},
        {"zoom4", always(), hint::back()},

        {"zoom5", at("mc5", "a1") && !puzzlesolved3, goBack(Jars)},
        {"zoom5", at("mc5", "a1") && !puzzlesolved5, goBack(Catch)},
        {"zoom5", at("mc5", "a1") && puzzle3 < CardShown, goBack(Cabinet)},
        {"zoom5", at("mc5", "a1") && ipuzzle4 < KeyTaken, goBack(Telephone)},
        {"zoom5", at("mc5", "a1"), hint::item(Key).hand(kIntoLock).id(11)},

        {"zoom41", always(), hint::text(BoardRoute).id(401)},
    };
  }
};

}  // namespace
}  // namespace level21

TESSIVAR_LEVEL(level21::GameMc_21)
