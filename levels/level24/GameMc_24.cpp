// Level 24: the amusement arcade at the end of a seaside pier, on a bright, windy morning before
// it opens. A spool of kite string pulls open the change booth's drawer, whose staff card and
// notepad share the code of the change box; the arcade box in it turns its rings to the postcard
// of the pier and gives up the key of the glass doors.
#include <memory>
#include <string>
#include <utility>

#include "engine/Room.h"
#include "levels/level24/Answers.h"
#include "levels/level24/Rings.h"

namespace level24 {
namespace {

using namespace engine;

enum Item { IdCard = 1, Thread, Notepad, Key, ArcadeBox };

enum DrawerStep { ThreadTied = 1, DrawerOpen, CardTaken };
enum NotepadStep { NotepadTapped = 1, NotepadOpen };
enum ChangeBoxStep { CoverUp = 1, CodeAccepted, ArcadeBoxTaken };
enum ArcadeBoxStep { BoxOpen = 1, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };
enum GoalsShown { GoalOneShown = 2, GoalTwoShown };
constexpr int kClueMissing = 1;  // the frame of `Mtxt`

// The hot spots of the room, in the order of its spot hints.
enum Spot { PrizeCounter = 1, ChangeBooth, ChangeBox, GlassDoors };
// The frames of `FreeZoomHintpath_mc`. The notepad's cover and the arcade box's lid lie in one
// place of their close-ups, and share a frame.
enum Pointer {
  ThreadReel = 1,
  CardInDrawer,
  NotepadInDrawer,
  ChangeBoxCover,
  ArcadeBoxInChangeBox,
  CoverOrLid,
  KeyInBox,
  DrawerString = 15
};
// The frames of `mcHintContainer`.
enum Text { RingRules = 1, RingPostcard, ChangeBoxCode = 11 };
// The frames of `InvenHintpath_mc` to which the hand flies.
enum Hand { OntoDrawer = 11, IntoDoor = 13 };

constexpr stage::Millis kTurn{300};

// The ring board on the screen: the pieces `a1` to `a8` and the turn buttons `n1` to `n3` of the
// clip `puz41`. A turn slides the block's four pieces one place on, then shows their pictures
// moved in place. The turn is silent: the pieces are seen to slide.
class RingView : public std::enable_shared_from_this<RingView> {
 public:
  RingView(Room& room, stage::Clip board) : room_(room), board_(std::move(board)) {}

  void setUp() {
    for (int piece = 1; piece <= kPieces; ++piece) {
      homes_[piece - 1] = this->piece(piece).position();
      show(piece);
    }
    for (int block = 1; block <= kBlocks; ++block) {
      room_.onTap(board_["n" + std::to_string(block)],
                  [self = shared_from_this(), block] { self->turn(block); });
    }
  }

 private:
  stage::Clip piece(int number) const { return board_["a" + std::to_string(number)]; }
  void show(int number) const { piece(number).gotoAndStop(rings_.picture(number)); }
  stage::Point home(int number) const { return homes_[number - 1]; }

  void turn(int block) {
    const std::array<int, 4>& pieces = kBlockPieces.at(block - 1);
    board_["n" + std::to_string(block)].gotoAndStop(2);
    for (int k = 0; k < 4; ++k) {
      const stage::Clip moving = piece(pieces[k]);
      board_.addChild(moving);  // above the pieces it passes
      const stage::Point to = home(pieces[(k + 1) % 4]);
      room_.tweenLocked(
          moving, kTurn, stage::Tween::to(to),
          k < 3 ? stage::Action{} : [self = shared_from_this(), block] { self->turned(block); });
    }
  }

  void turned(int block) {
    for (int k = 1; k <= kBlocks; ++k) board_.addChild(board_["n" + std::to_string(k)]);
    board_["n" + std::to_string(block)].gotoAndStop(1);
    rings_.turn(block);
    for (int number = 1; number <= kPieces; ++number) {
      piece(number).setPosition(home(number));
      show(number);
    }
    if (!rings_.shows(final_array1)) return;
    for (int k = 1; k <= kBlocks; ++k) room_.disarm(board_["n" + std::to_string(k)]);
    room_.puzzleSolved();
  }

  Room& room_;
  stage::Clip board_;
  Rings rings_{array6};
  std::array<stage::Point, kPieces> homes_{};
};

class GameMc_24 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the Thread is taken
  Variable puzzle2 = counter("puzzle2");    // DrawerStep
  Variable puzzlea2 = counter("puzzlea2");  // the Notepad is taken
  Variable puzzle3 = counter("puzzle3");    // ChangeBoxStep
  Variable puzzle4 = counter("puzzle4");    // DoorStep
  Variable puzzle20 = counter("puzzle20");  // the star was found in this play
  Variable puzzle25 = counter("puzzle25");  // the code's clue: 2 once both halves were seen
  Variable puzzle26 = counter("puzzle26");  // the ring board's reward has sounded
  Variable puzzle45 = counter("puzzle45");  // the objective screen; GoalsShown
  Variable ipuzzle1 = counter("ipuzzle1");  // the staff card was looked at
  Variable ipuzzle2 = counter("ipuzzle2");  // NotepadStep
  Variable ipuzzle3 = counter("ipuzzle3");  // ArcadeBoxStep

  bool skipped_ = false;          // the board was skipped, so its reward is passed over
  bool boxClosesToRoom_ = false;  // the arcade box's close-up was reached with nowhere to return

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom41),
                   TESSIVAR_SCENE(zoom14), TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2),
                   TESSIVAR_SCENE(iner3)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4"},
        .routes = {{"downbtn2", [this] { goTo("iner3"); }}},
        .items = {{.id = IdCard, .closeUp = "iner1", .spent = puzzle3 >= CodeAccepted},
                  {Thread},
                  {.id = Notepad, .closeUp = "iner2", .spent = puzzle3 >= CodeAccepted},
                  {Key},
                  {.id = ArcadeBox, .closeUp = "iner3", .spent = ipuzzle3 >= KeyTaken}},
        .drops = {{.scene = "zoom2",
                   .target = "mc2",
                   .at = "a1",
                   .items = {Thread},
                   .variable = puzzle2,
                   .value = ThreadTied,
                   .sound = "hintsnd"},
                  {.scene = "zoom4",
                   .target = "mc4",
                   .at = "a1",
                   .items = {Key},
                   .variable = puzzle4,
                   .value = KeyTurned,
                   .sound = "dooropen"}},
        // The right signs before the staff card and the notepad have both been looked at do
        // not open the box: the card by its wheels asks after each that is still unseen.
        .askingCards =
            {{.asked = "boxAsked",
              .clips = {"card", "boxCard"},
              .questions = {{.seen = ipuzzle1.isSet(), .ask = "ask1", .copy = "copy1"},
                            {.seen = ipuzzle2 >= NotepadOpen, .ask = "ask2", .copy = "copy2"}},
              .gone = puzzle3 >= CodeAccepted}},
        .hints = hintRules(),
        .objectives = {puzzle3 >= CodeAccepted, puzzle4 >= KeyTurned},
        .progress = {.step = 12.5,
                     .milestones = {puzzle1.isSet(), puzzle2 >= CardTaken, puzzlea2.isSet(),
                                    puzzle3 >= ArcadeBoxTaken, puzzle4 >= KeyTurned,
                                    ipuzzle1.isSet(), ipuzzle2.isSet(), ipuzzle3 >= KeyTaken},
                     .finished = puzzle4 >= KeyTurned},
        // The display's row of hidden stars, and its star counter, which is what a finger finds.
        .star = {.returnTo = "zoom2", .found = puzzle20, .buttons = {"star", "art"}},
        .ending = {.exitOpen = puzzle4 >= DoorOpen},
        .pressResetsPointer = true,
    };
  }

  // The arcade shows what was done up close: the reel gone from the counter, the drawer pulled
  // out, the change box open, the glass doors standing open on the pier.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "mc1"});
    clip("mc2").gotoAndStop(puzzle2 >= DrawerOpen ? "a3" : puzzle2 >= ThreadTied ? "a2" : "a1");
    if (puzzle2 >= DrawerOpen) {
      hideWhen(puzzle2 >= CardTaken, {"mc2.obj1"});
      hideWhen(puzzlea2.isSet(), {"mc2.obj2"});
    }
    hideWhen(puzzle2 >= CardTaken && puzzlea2.isSet(), {"zoom2"});
    clip("mc3").gotoAndStop(puzzle3 >= CodeAccepted ? "a2" : "a1");
    hideWhen(puzzle3 >= ArcadeBoxTaken, {"zoom3"});
    if (puzzle3 >= CodeAccepted) hideWhen(puzzle3 >= ArcadeBoxTaken, {"mc3.obj3"});
    clip("mc4").gotoAndStop(puzzle4 >= KeyTurned ? "a2" : "a1");
  }

  // The prize counter and its case of toys, with a spool of red kite string left out on its top.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("mc1"), Thread, puzzle1);
  }

  // The change booth's drawer has lost its knob. The string, tied through the bare eye, pulls it
  // out on the staff card, the notepad and, once, the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .rest("a1")
        .tap("a2", "clicknew")
        .take("a3", "obj1", IdCard)
        .star("star1")
        .then([this] { collectable(clip("mc2.obj2"), Notepad, puzzlea2); });
  }

  // The brass change box on the booth's counter: its cover lifts off four fruit-machine wheels,
  // which open it only once both halves of the code have been seen.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr7,
                       .clue = puzzle25 >= 1,
                       .sound = "boxopen",
                       .askingCard = "boxAsked"})
        .then([this] {
          if (ipuzzle1 < 1 || ipuzzle2 < NotepadTapped) Mcfun(kClueMissing);
        })
        .take("a3", "obj3", ArcadeBox)
        .then([this] {
          showAnswer(clip("mc3"), ansarr7);
          visiblefalse(IdCard);
          visiblefalse(Notepad);
          if (puzzle3.value() == CodeAccepted && puzzle45 < GoalOneShown) showObjectives();
        });
  }

  // The glass doors onto the pier; the key turns in their lock and they swing open on the sea.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4).rest("a1").rest("a2", [this] {
      puzzle4 = DoorOpen;
      if (puzzle45 < GoalTwoShown) showObjectives(500ms);
    });
  }

  void objectivesEntered() override {
    if (puzzle4 >= KeyTurned) {
      puzzle45 = GoalTwoShown;
    } else if (puzzle3 >= CodeAccepted) {
      puzzle45 = GoalOneShown;
    }
  }

  // The staff card of the arcade's attendant, with the first half of the code on its strip.
  void iner1Handler() const {
    ipuzzle1 = 1;
    if (ipuzzle2 >= NotepadOpen) puzzle25 = 2;
  }

  // The attendant's notepad opens on a tap, on the second half of the code.
  void iner2Handler() {
    ladder("imc2", ipuzzle2).tap("a1", "clicknew").rest("a2", [this] {
      ipuzzle2 = NotepadOpen;
      if (ipuzzle1.isSet()) puzzle25 = 2;
    });
  }

  // The arcade box: its lid shows the ring board, which leads to the board's view; opened, it
  // holds the key.
  void iner3Handler() {
    boxClosesToRoom_ = openedFrom("");
    ladder("imc3", ipuzzle3).rest("a1").take("a2", "iobj3", Key);
  }

  // After a resume in the board's view the box has no scene to close to but the view itself:
  // the room takes its place.
  void itemCloseUpClosed() override {
    if (std::exchange(boxClosesToRoom_, false) && inScene("zoom41")) goTo("main1");
  }

  // The ring board. Once the box is open there is nothing left to turn, and the view gives way
  // to the room.
  void zoom41Handler() {
    if (ipuzzle3 >= BoxOpen) return goTo("main1");
    enterPuzzleView({.exit = "zoom14",
                     .variable = ipuzzle3,
                     .solved = BoxOpen,
                     .setUp = [this] { std::make_shared<RingView>(*this, clip("puz41"))->setUp(); },
                     .textHint = RingRules,
                     .skipped = [this] { skipped_ = true; },
                     .startPopup = true});
  }

  // The box's lid springs up with a peal of the payout bell; the box again after three and a
  // half seconds, which take no input. A skipped board goes straight back to the box.
  void zoom14Handler() {
    if (std::exchange(skipped_, false)) return goTo("iner3");
    if (puzzle26 < 1) {
      playsound("art");
      puzzle26 = 1;
    }
    puzzle25 = 1;
    playLocked(clip("minianim"));
    afterLocked(3500ms, [this] { goTo("iner3"); });
  }

  std::vector<HintRule> hintRules() const {
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition bothSeen = ipuzzle1 >= 1 && ipuzzle2 >= NotepadOpen;
    const Condition cardUnseen = puzzle2 >= CardTaken && ipuzzle1 < 1;
    const Condition notepadUnread = puzzlea2 >= 1 && ipuzzle2 < NotepadOpen;
    return {
        {"main1", cardUnseen, hint::item(IdCard).id(306)},
        {"main1", notepadUnread, hint::item(Notepad).id(303)},
        {"main1", puzzle3 >= ArcadeBoxTaken && ipuzzle3 < KeyTaken, hint::item(ArcadeBox).id(305)},
        {"main1", shown("zoom1"), hint::spot(PrizeCounter)},
        {"main1", shown("zoom2"), hint::spot(ChangeBooth)},
        {"main1", shown("zoom3"), hint::spot(ChangeBox)},
        {"main1", shown("zoom4"), hint::spot(GlassDoors)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(ThreadReel)},
        {"zoom1", always(), hint::back()},

        {"zoom2", at("mc2", "a1") && !puzzle1, back(PrizeCounter, 202)},
        {"zoom2", at("mc2", "a1"), hint::item(Thread).hand(OntoDrawer).id(203)},
        {"zoom2", at("mc2", "a2"), hint::pointer(DrawerString)},
        {"zoom2", at("mc2", "a3") && puzzle2 < CardTaken, hint::pointer(CardInDrawer)},
        {"zoom2", at("mc2", "a3") && !puzzlea2, hint::pointer(NotepadInDrawer)},
        {"zoom2", at("mc2", "a3"), hint::back()},

        {"iner1", bothSeen, back(ChangeBox, 200)},
        {"iner1", always(), hint::back()},

        {"iner2", at("imc2", "a1"), hint::pointer(CoverOrLid)},
        {"iner2", at("imc2", "a2") && bothSeen, back(ChangeBox, 201)},
        {"iner2", at("imc2", "a2"), hint::back()},

        {"iner3", ipuzzle3 < BoxOpen, hint::pointer(CoverOrLid)},
        {"iner3", ipuzzle3 < KeyTaken, hint::pointer(KeyInBox)},
        {"iner3", always(), hint::back()},

        {"zoom3", at("mc3", "a1"), hint::pointer(ChangeBoxCover)},
        {"zoom3", at("mc3", "a2") && !puzzle1, back(PrizeCounter, 204)},
        {"zoom3", at("mc3", "a2") && puzzle2 < CardTaken, back(ChangeBooth, 205)},
        {"zoom3", at("mc3", "a2") && !puzzlea2, back(ChangeBooth, 206)},
        {"zoom3", at("mc3", "a2") && cardUnseen, hint::item(IdCard).id(207)},
        {"zoom3", at("mc3", "a2") && notepadUnread, hint::item(Notepad).id(208)},
        {"zoom3", at("mc3", "a2"), hint::text(ChangeBoxCode).id(209)},
        {"zoom3", at("mc3", "a3") && puzzle3 < ArcadeBoxTaken, hint::pointer(ArcadeBoxInChangeBox)},
        {"zoom3", at("mc3", "a3"), hint::back()},

        // Once the key has turned there is nothing left to buy here.
        {"zoom4", puzzle4 >= KeyTurned, hint::back()},
        {"zoom4", !puzzle1, back(PrizeCounter, 210)},
        {"zoom4", puzzle2 < CardTaken, back(ChangeBooth, 211)},
        {"zoom4", !puzzlea2, back(ChangeBooth, 212)},
        {"zoom4", cardUnseen, hint::item(IdCard).id(213)},
        {"zoom4", notepadUnread, hint::item(Notepad).id(214)},
        {"zoom4", puzzle3 < ArcadeBoxTaken, back(ChangeBox, 215)},
        {"zoom4", ipuzzle3 < KeyTaken, hint::item(ArcadeBox).id(13)},
        {"zoom4", always(), hint::item(Key).hand(IntoDoor).id(285)},

        {"zoom41", always(), hint::text(RingPostcard).id(42)},
    };
  }
};

}  // namespace
}  // namespace level24

TESSIVAR_LEVEL(level24::GameMc_24)
