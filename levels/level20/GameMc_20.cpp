// Level 20: a painter's summer house by a lake on a late-summer afternoon. A stamp on the second
// paper gives the code of the lock box, the painter's note says how to paint the beach ball, the
// wax under its paint gives the code of the arcade box, and the arcade box's board of four discs
// gives the key of the door.
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Room.h"
#include "levels/level20/Answers.h"
#include "levels/level20/Painting.h"
#include "levels/level20/Rotators.h"

namespace level20 {
namespace {

using namespace engine;

enum Item {
  Note = 1,  // the first Paper, the painter's note
  Box,
  Brush,
  PaintBox,
  Sheet,  // the second Paper, the blank sheet that takes the stamp
  Ball,
  Stamp,
  StampBox,
  ArcadeBox,
  Key
};

enum DrawerStep { DrawerOpen = 1, BoxTaken };
enum LockBoxStep { DialsShown = 1, LockBoxOpen, ArcadeBoxTaken };
enum DoorStep { KeyTurned = 1, EndingStarted };
enum NoteStep { Unfolding = 1, NoteRead };
enum BoxStep { BoxOpen = 1, StampTaken };
enum SheetStep { SheetUnfolded = 1, InkpadOn, InkpadOpen, StampOn, StampPressed, Printed };
enum BallStep { PaintBoxOn = 1, PaintBoxOpen, BrushOn, BallPainted };
enum ArcadeStep { LidUp = 1, PanelOpen, ArcadeUnlocked, BoardSolved, KeyTaken };

// The hot spots of the room, in the order of its spot hints.
enum Spot { Jars = 1, Blotter, Chair, Jetty, Desk, LockBox, Door };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer {
  NoteInChair = 1,
  DrawerFront,
  BrushInJar,
  PaintBoxOnShelf,
  SheetOnBlotter,
  BallOnJetty,
  LockBoxLid,
  ArcadeBoxInLockBox,
  BoxLid,
  StampInBox,
  StampBoxInBox,
  SheetFolded,
  InkpadLid,
  PaintBoxClasp,
  ArcadeLid,
  ArcadePanel,
  KeyInArcadeBox,
  NoteFolded = 20,
  StampOnSheet,
  BoardInArcadeBox = 24
};
// The frames of `mcHintContainer`.
enum Text { BoardRules = 1, BoardHalves, LockBoxCode = 11, BallHint, ArcadeCode };
// The frames of `InvenHintpath_mc` to which the hand flies.
enum Hand { OntoSheet = 11, OntoBall, IntoDoor };

class GameMc_20 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the Note is taken
  Variable puzzle2 = counter("puzzle2");    // DrawerStep
  Variable puzzle3 = counter("puzzle3");    // the Brush is taken
  Variable puzzle4 = counter("puzzle4");    // the Sheet is taken
  Variable puzzle5 = counter("puzzle5");    // the Ball is taken
  Variable puzzle6 = counter("puzzle6");    // LockBoxStep
  Variable puzzle7 = counter("puzzle7");    // DoorStep
  Variable puzzle9 = counter("puzzle9");    // the Paint Box is taken
  Variable puzzle25 = counter("puzzle25");  // the board's reward has played
  Variable ipuzzle1 = counter("ipuzzle1");  // NoteStep
  Variable ipuzzle2 = counter("ipuzzle2");  // BoxStep
  Variable ipuzzle3 = counter("ipuzzle3");  // SheetStep
  Variable ipuzzle4 = counter("ipuzzle4");  // BallStep
  Variable ipuzzle5 = counter("ipuzzle5");  // ArcadeStep
  Variable ipuzzle6 = counter("ipuzzle6");  // the arcade box was opened with the ball painted
  Variable ipuzzle7 = counter("ipuzzle7");  // the stamp's print was seen
  Variable ipuzzle9 = counter("ipuzzle9");  // the Stamp Box is taken

  Painting painting_;
  // The pots and panels tapped while the brush runs over a panel, in order: a pot as its number,
  // a panel as its number below zero. They are taken as the stroke ends.
  std::vector<int> waiting_;
  Rotators board_;
  int selected_ = 0;           // the tile that waits for a gap, or 0
  bool turning_ = false;       // a disc turns, with input held
  std::deque<int> turnsKept_;  // the discs tapped meanwhile, in order
  int dragged_ = 0;            // the tile under the finger, or 0
  stage::Point grippedAt_;
  bool dropped_ = false;  // a drag has just ended over its own tile: the tap that follows is none
  bool skipped_ = false;  // the board was skipped, so its reward is passed over

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(zoom7), TESSIVAR_SCENE(zoom41),
                   TESSIVAR_SCENE(zoom14), TESSIVAR_SCENE(iner1), TESSIVAR_SCENE(iner2),
                   TESSIVAR_SCENE(iner3), TESSIVAR_SCENE(iner4), TESSIVAR_SCENE(iner5)},
        .spots = {"zoom3", "zoom4", "zoom1", "zoom5", "zoom2", "zoom6", "zoom7"},
        .routes = {{"downbtn2", [this] { goTo("iner5"); }}},
        .items = {{.id = Note, .closeUp = "iner1", .spent = ipuzzle4 >= BallPainted},
                  {.id = Box,
                   .closeUp = "iner2",
                   .spent = ipuzzle2 >= StampTaken && ipuzzle9.isSet()},
                  {Brush},
                  {PaintBox},
                  {.id = Sheet, .closeUp = "iner3", .spent = puzzle6 >= LockBoxOpen},
                  {.id = Ball,
                   .closeUp = "iner4",
                   .spent = ipuzzle5 >= ArcadeUnlocked,
                   .redrawn = ipuzzle4 >= BallPainted},
                  {Stamp},
                  {StampBox},
                  {.id = ArcadeBox,
                   .closeUp = "iner5",
                   .spent = ipuzzle5 >= KeyTaken,
                   .staysInOwnCloseUp = true},
                  {Key}},
        .drops = dropRules(),
        .askingCards =
            {{.asked = "chestAsked",
              .clips = {"mc6.card", "chestCard"},
              .questions = {{.seen = ipuzzle7.isSet(), .ask = "sheetAsk", .copy = "printCopy"}},
              .gone = puzzle6 >= LockBoxOpen},
             {.asked = "noteAsked",
              .clips = {"ballCard"},
              .questions = {{.seen = ipuzzle1 >= NoteRead, .ask = "noteAsk", .copy = "noteCopy"}},
              .gone = ipuzzle4 >= BallPainted},
             {.asked = "ballAsked",
              .clips = {"imc5.card"},
              .questions = {{.seen = ipuzzle6.isSet()}},
              .gone = ipuzzle5 >= ArcadeUnlocked}},
        .hints = hintRules(),
        .objectives = {puzzle7 >= KeyTurned},
        // Five of the six steps are found in the room, so the bar rests at 83 until the door.
        .progress = {.step = 16.6,
                     .milestones = {puzzle7 >= KeyTurned, puzzle1.isSet(), puzzle4.isSet(),
                                    puzzle2 >= BoxTaken, puzzle3.isSet() && puzzle9.isSet(),
                                    puzzle5.isSet()},
                     .finished = puzzle7 >= KeyTurned},
        .ending = {.exitOpen = puzzle7 >= KeyTurned},
    };
  }

  // The summer house shows what was done in its close-ups, and its drawer slides out on the Box
  // here as up close; once the Key has turned, the door swings open onto the lane on every return
  // and the objective screen follows.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "obj1"});
    hideWhen(puzzle4.isSet(), {"zoom4", "obj4"});
    hideWhen(puzzle2 >= BoxTaken, {"zoom2"});
    drawer();
    clip("mc6").gotoAndStop(puzzle6 >= ArcadeBoxTaken ? 3 : puzzle6 >= LockBoxOpen ? 2 : 1);
    hideWhen(puzzle6 >= ArcadeBoxTaken, {"zoom6"});
    hideWhen(puzzle3.isSet() && puzzle9.isSet(), {"zoom3"});
    hideWhen(puzzle3.isSet(), {"obj3"});
    hideWhen(puzzle9.isSet(), {"obj33"});
    hideWhen(puzzle5.isSet(), {"zoom5", "obj5"});
    ladder("door").play("a1", puzzle7 >= KeyTurned).rest("a2", [this] { showObjectives(500ms); });
  }

  // The wicker chair: the painter's note is tucked folded under its cushion.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), Note, puzzle1);
  }

  // The writing table's drawer slides out on a tap and holds the Box.
  void zoom2Handler() {
    enterCloseUp("main1");
    drawer();
  }

  // Pulled out, the drawer lets a tap through to whatever lies under it.
  void drawer() {
    ladder("mc2", puzzle2).tap("a1", "clicknew").take("a2", "obj2", Box).then([this] {
      clip("mc2").setInputEnabled(false);
    });
  }

  // The Box taken from the room's drawer leaves nothing there to look at closer.
  void OncompleteFunction1() override {
    if (inScene("main1").holds()) hideWhen(puzzle2 >= BoxTaken, {"zoom2"});
  }

  // The shelf by the easel: a jar of brushes and the paint box.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj3"), Brush, puzzle3);
    collectable(clip("obj33"), PaintBox, puzzle9);
  }

  // The blotter on the writing table, with a folded sheet beside the stamp album.
  void zoom4Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj4"), Sheet, puzzle4);
  }

  // The jetty through the French windows, where a white beach ball lies by a bollard.
  void zoom5Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj5"), Ball, puzzle5);
  }

  // The painted chest: its lid lifts onto six wheels, which open only for one who has printed
  // the stamp. Set at the code before that, they stay shut and a card, which asks after the
  // sheet, is pinned in the lid.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr2,
                       .clue = ipuzzle7.isSet(),
                       .sound = "boxopen",
                       .locksOpening = true,
                       .askingCard = "chestAsked"})
        .take("a3", "obj6", ArcadeBox)
        .then([this] { visiblefalse(Sheet); });
  }

  // The door to the lane: its lock waits for the Key, then the view returns to the room.
  void zoom7Handler() {
    enterCloseUp("main1");
    ladder("mc7", puzzle7).rest("a1").rest("a2", [this] { goToAfter(300ms, "main1"); });
  }

  // The arcade box's board: turn the discs until a gap shows a tile's sign whole, then send the
  // tile there.
  void zoom41Handler() {
    enterPuzzleView({.back = "iner5",
                     .exit = "zoom14",
                     .variable = ipuzzle5,
                     .solved = BoardSolved,
                     .setUp = [this] { setUpBoard(); },
                     .resetSound = "clicknew",
                     .textHint = BoardRules,
                     .skipped = [this] { skipped_ = true; },
                     .gem = true,
                     .resumes = false});
  }

  // The board's discs spin and its front swings open on the Key; a skipped board goes straight
  // back to the arcade box.
  void zoom14Handler() {
    if (skipped_) {
      skipped_ = false;
      return goTo("iner5");
    }
    ladder("minianim", puzzle25).play("a1", always(), "art").rest("a2", [this] {
      puzzle25 = 1;
      goTo("iner5");
    });
  }

  // The painter's note unfolds on a tap: the ball's panels and their pots.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "clicknew").rest("a2", [this] { ipuzzle1 = NoteRead; });
  }

  // The Box's lid lifts on a tap, over the Stamp and the Stamp Box.
  void iner2Handler() {
    ladder("imc2", ipuzzle2).tap("a1", "clicknew").take("a2", "iobj1", Stamp).then([this] {
      collectable(clip("imc2.iobj11"), StampBox, ipuzzle9);
    });
  }

  // The sheet: unfolded, it takes the inkpad, whose lid opens once; then the stamp, pressed down
  // and lifted, leaves its print.
  void iner3Handler() {
    ladder("imc3", ipuzzle3)
        .tap("a1", "clicknew")
        .rest("a2")
        .rest("a3",
              [this] {
                const stage::Clip lid = clip("imc3.st");
                onTap(lid, [this, lid] {
                  disarm(lid);
                  if (ipuzzle3 >= InkpadOpen) return;
                  ipuzzle3 = InkpadOpen;
                  playsound("boxopen");
                  playLocked(clip("imc3"));
                });
              })
        .rest("a4")
        .tap("a5", "clicknew")
        .tap("a6", "clicknew")
        .rest("a7", [this] { ipuzzle7 = 1; });
  }

  // The tin or the stamp let go over the still folded sheet lifts its dog-eared corner, which stays
  // lifted to ask for the tap that opens it. The stamp let go over the bare sheet goes back to the
  // bar, and the violet mark where the ink tin stands darkens once, so that the sheet shows what it
  // waits for first.
  void dropRefused(int item, const stage::Rect& where) override {
    if (!inScene("iner3").holds() || !where.overlaps(clip("imc3").bounds())) return;
    if ((item == StampBox || item == Stamp) && ipuzzle3.value() == 0) {
      stage::Clip corner = clip("imc3.corner");
      if (corner.currentLabel() == "rest") corner.gotoAndPlay("lift");
    } else if (item == Stamp && ipuzzle3.value() == SheetUnfolded) {
      clip("imc3.mark").gotoAndPlay("pulse");
    }
  }

  // The beach ball, with the paint box opened beside it and the brush laid on it, is painted
  // panel by panel.
  void iner4Handler() {
    Ladder ball = ladder("imc4", ipuzzle4);
    ball.rest("a1").tap("a2", "clicknew").rest("a3").rest("a4", [this] { setUpPainting(); });
    ball.rest("a12", [this] {
      waiting_.clear();
      for (int pot = 1; pot <= kPots; ++pot) clip("imc4.n" + std::to_string(pot)).gotoAndStop(1);
      visiblefalse(Note);
      ipuzzle4 = BallPainted;
      redrawBar();
    });
    // Each panel's stroke ends on the label of the picture with it painted.
    const stage::Clip picture = clip("imc4");
    for (int panel = 1; panel < kPanels; ++panel) {
      picture.setScript("a" + std::to_string(panel + 4), [this, picture] {
        rest(picture);
        takeWaiting();
      });
    }
  }

  // A fresh painting: no colour picked, every pot shut. The note must have been read: until then
  // a pot or a panel takes no paint, a tapped pot rattles in its well, and the card by the ball,
  // which asks after the note, comes, rocks on its pin and is left hanging askew, so that the
  // refusal is still to be seen after the rocking.
  void setUpPainting() {
    painting_ = {};
    waiting_.clear();
    const stage::Clip picture = clip("imc4");
    for (int pot = 1; pot <= kPots; ++pot) picture["n" + std::to_string(pot)].gotoAndStop(1);
    const bool noteRead = ipuzzle1 >= NoteRead;
    for (int pot = 1; pot <= kPots; ++pot) {
      const stage::Clip lid = picture["n" + std::to_string(pot)];
      lid.setRotation(0);
      onTap(lid, [this, picture, pot, lid, noteRead] {
        if (!noteRead) {
          rattle(lid);
          return askAfterTheNote();
        }
        if (picture.isPlaying()) return waiting_.push_back(pot);
        pickColour(pot);
      });
    }
    for (int panel = 1; panel <= kPanels; ++panel) {
      onTap(picture["nn" + std::to_string(panel)], [this, picture, panel, noteRead] {
        if (!noteRead) return askAfterTheNote();
        if (picture.isPlaying()) return waiting_.push_back(-panel);
        paintPanel(panel);
      });
    }
  }

  // What was tapped while the brush ran is taken now, in its order; a stroke that one of the taps
  // starts keeps the rest waiting for its own end, and a wrong one drops them with the attempt.
  void takeWaiting() {
    const stage::Clip picture = clip("imc4");
    while (!waiting_.empty() && !picture.isPlaying()) {
      const int tap = waiting_.front();
      waiting_.erase(waiting_.begin());
      const bool right = tap > 0 ? pickColour(tap) : paintPanel(-tap);
      if (!right) waiting_.clear();
    }
  }

  void askAfterTheNote() const { askAfter("noteAsked"); }

  // A pot that takes no brush shakes and settles upright again.
  void rattle(const stage::Clip& lid) const {
    tween(lid, 60ms, {.rotation = 12}, [this, lid] {
      tween(lid, 90ms, {.rotation = -9}, [this, lid] { tween(lid, 70ms, {.rotation = 0}); });
    });
  }

  // Whether the pick was right; a wrong one starts the painting again.
  bool pickColour(int pot) {
    const stage::Clip picture = clip("imc4");
    for (int each = 1; each <= kPots; ++each) {
      picture["n" + std::to_string(each)].gotoAndStop(each == pot ? 2 : 1);
    }
    if (painting_.pick(pot)) return true;
    startPaintingAgain();
    return false;
  }

  // Whether the painting goes on; a wrong panel, or the first one again, starts it afresh.
  bool paintPanel(int panel) {
    const stage::Clip picture = clip("imc4");
    const std::string label = "a" + std::to_string(panel + 3);
    switch (painting_.paint(panel)) {
      case Painting::Stroke::Paints: play(picture); return true;
      case Painting::Stroke::ShowsBefore: picture.gotoAndStop(label); return true;
      case Painting::Stroke::StartsAgain: picture.gotoAndStop("a4"); return false;
      case Painting::Stroke::Wrong: startPaintingAgain(); return false;
    }
    return false;
  }

  // The wrong pot or panel shows for a moment; then the ball is white again.
  void startPaintingAgain() {
    afterLocked(200ms, [this] {
      const stage::Clip picture = clip("imc4");
      if (picture.currentLabel() == "a4") return setUpPainting();
      picture.gotoAndStop("a4");
    });
  }

  // The arcade box: its lid lifts, its front panel drops onto four wheels, which open only once
  // the ball has been painted; inside are the board and, once it is solved, the Key.
  void iner5Handler() {
    if (ipuzzle4 >= BallPainted) ipuzzle6 = 1;
    ladder("imc5", ipuzzle5)
        .tap("a1", "clicknew")
        .tap("a2", "clicknew")
        .wheels("a3", {.answer = ansarr22,
                       .clue = ipuzzle6.isSet(),
                       .sound = "boxopen",
                       .locksOpening = true,
                       .askingCard = "ballAsked"})
        .rest("a4", [this] { visiblefalse(Ball); })
        .take("a5", "obji5", Key)
        .then([this] { visiblefalse(Ball); });
  }

  // A fresh board: every disc upright and free, every tile home, no gap filled.
  void setUpBoard() {
    board_ = {};
    selected_ = 0;
    stopKeepingTurns();
    turnsKept_.clear();
    const stage::Clip view = clip("puz41");
    for (int inlay = 1; inlay <= 8; ++inlay) view["s" + std::to_string(inlay)].hide();
    for (int k = 1; k <= kDiscs; ++k) {
      const std::string n = std::to_string(k);
      view["a" + n].setRotation(0);
      view["a" + n].setGlow({});
      view["p" + n].hide();
      view["f" + n].hide();
      view["m" + n].gotoAndStop(1);
      view["m" + n].setGlow({});
      view["m" + n].setPosition(home(k));
      onTap(view["j" + n], [this, k] { turnDisc(k); });
      onTap(view["m" + n], [this, k] { tapTile(k); });
      onPress(view["m" + n], [this, k] { grip(k); });
      onTap(view["f" + n], [this, k] { tapGap(k); });
    }
    lightSockets();
  }

  // A socket's bed is marked out for a tile while the discs beside it make a whole sign there; its
  // rim lights only once a tile lies flush in the bed.
  void lightSockets() const {
    for (int gap = 1; gap <= kDiscs; ++gap) {
      const int frame = board_.filled(gap) ? 3 : board_.whole(gap) ? 2 : 1;
      clip("puz41.r" + std::to_string(gap)).gotoAndStop(frame);
    }
    glintRack();
  }

  // While every gap shows a whole sign and nothing is picked, the loose tiles on the rack rise and
  // glint in turn, all starting the round together.
  void glintRack(bool mayAsk = true) const {
    const bool asks = mayAsk && board_.ready() && selected_ == 0 && dragged_ == 0;
    for (int tile = 1; tile <= kDiscs; ++tile) {
      const stage::Clip piece = clip("puz41.m" + std::to_string(tile));
      if (board_.taken(tile) || piece.currentFrame() != 1) continue;
      piece["lift"].gotoAndStop(1);
      if (asks) piece["lift"].gotoAndStop(2);
    }
  }

  // The tiles' places on the board's rack.
  static stage::Point home(int tile) { return {172, 180.0 + 120.0 * (tile - 1)}; }

  static stage::Glow highlight() { return {.colour = 0x0FF000, .blur = 20, .strength = 2}; }

  // A disc counts every tap. While one turns, input is held, so the taps made meanwhile reach the
  // scene clip; those on a disc are kept and taken, in their order, as each turn ends.
  void turnDisc(int disc) {
    if (turning_) return turnsKept_.push_back(disc);
    if (selected_ != 0) return;
    const int from = board_.angle(disc);
    if (!board_.turn(disc)) return;
    const stage::Clip arm = clip("puz41.a" + std::to_string(disc));
    arm.setGlow(highlight());
    for (const Move& move : kMoves) {
      if (move.disc1 == disc || move.disc2 == disc) {
        clip("puz41.r" + std::to_string(move.gap)).gotoAndStop(1);
      }
    }
    glintRack(false);
    turning_ = true;
    scene().on(stage::On::Press, std::string(kKeepTurns), [this](const stage::Event& event) {
      if (!turning_ || event.target != scene() || !inScene("zoom41").holds()) return;
      for (int k = 1; k <= kDiscs; ++k) {
        if (clip("puz41.j" + std::to_string(k)).bounds().contains(event.position)) {
          return turnsKept_.push_back(k);
        }
      }
    });
    tweenLocked(arm, 500ms, {.rotation = from + kStep}, [this, arm, disc] {
      stopKeepingTurns();
      if (!inScene("zoom41").holds()) return turnsKept_.clear();
      arm.setRotation(board_.angle(disc));
      arm.setGlow({});
      lightSockets();
      // A kept tap on a pinned disc turns nothing, and the next one in line goes on.
      while (!turning_ && !turnsKept_.empty()) {
        const int next = turnsKept_.front();
        turnsKept_.pop_front();
        turnDisc(next);
      }
    });
  }

  static constexpr std::string_view kKeepTurns = "keepDiscTaps";

  void stopKeepingTurns() {
    turning_ = false;
    scene().off(stage::On::Press, kKeepTurns);
  }

  // A tile is lifted off the rack and waits for a gap; the gaps light and the discs hold still
  // meanwhile. A second tile tapped puts the first one down.
  void tapTile(int tile) {
    if (std::exchange(dropped_, false)) return;
    const stage::Clip view = clip("puz41");
    const bool cancels = selected_ != 0;
    for (int k = 1; k <= kDiscs; ++k) putDown(k);
    showGaps(!cancels);
    if (cancels) {
      selected_ = 0;
      return glintRack();
    }
    selected_ = tile;
    glintRack(false);
    view["m" + std::to_string(tile)].gotoAndStop(kLifted);
    view["m" + std::to_string(tile)].setGlow(highlight());
  }

  // A tile may also be dragged off the rack. Let go over a gap, it goes there as a tap on the gap
  // would send it; let go anywhere else, it slides back. A press that hardly moves is a tap.
  void grip(int tile) {
    dropped_ = false;
    if (selected_ != 0 && selected_ != tile) return;
    const stage::Clip piece = clip("puz41.m" + std::to_string(tile));
    dragged_ = tile;
    grippedAt_ = piece.position();
    glintRack(false);
    piece.startDrag();
    // The finger may be lifted over anything in the game, or leave the window.
    scene().on(stage::On::Release, "boardTile",
               [this](const stage::Event& event) { letGo(event); });
    scene().on(stage::On::Leave, "boardTile", [this](const stage::Event& event) { letGo(event); });
  }

  void letGo(const stage::Event& event) {
    if (dragged_ == 0) return;
    const int tile = std::exchange(dragged_, 0);
    const stage::Clip piece = clip("puz41.m" + std::to_string(tile));
    scene().off(stage::On::Release, "boardTile");
    scene().off(stage::On::Leave, "boardTile");
    piece.stopDrag();
    const stage::Point at = piece.position();
    const stage::Point moved = at - grippedAt_;
    if (std::abs(moved.x) < kSlop && std::abs(moved.y) < kSlop &&
        event.type == stage::On::Release) {
      piece.setPosition(grippedAt_);
      return glintRack();  // the tap that follows answers
    }
    dropped_ = event.type == stage::On::Release && event.target == piece;
    if (const int gap = gapUnder(at); gap != 0) {
      selected_ = tile;
      return tapGap(gap);
    }
    tweenLocked(piece, 250ms, stage::Tween::to(home(tile)), [this] { glintRack(); });
  }

  static constexpr double kSlop = 12;

  // The gap whose socket lies under a tile's middle, or 0.
  int gapUnder(stage::Point at) const {
    for (int gap = 1; gap <= kDiscs; ++gap) {
      const stage::Point socket = clip("puz41.f" + std::to_string(gap)).position();
      if (std::abs(at.x - socket.x) <= 56 && std::abs(at.y - socket.y) <= 56) return gap;
    }
    return 0;
  }

  // The tile's frames: loose on the rack, turned over once a gap has taken it, and lifted.
  static constexpr int kLifted = 3;

  void putDown(int tile) const {
    const stage::Clip piece = clip("puz41.m" + std::to_string(tile));
    piece.setGlow({});
    piece.gotoAndStop(board_.taken(tile) ? 2 : 1);
  }

  void showGaps(bool shown) const {
    for (int k = 1; k <= kDiscs; ++k) clip("puz41.f" + std::to_string(k)).setVisible(shown);
  }

  // The tile slides to the gap. Taken, it settles there as an inlay and goes home turned over;
  // refused, it slides back.
  void tapGap(int gap) {
    if (selected_ == 0) return;
    const int tile = selected_;
    selected_ = 0;
    showGaps(false);
    glintRack(false);
    const stage::Clip view = clip("puz41");
    const stage::Clip piece = view["m" + std::to_string(tile)];
    const std::optional<Move> move = board_.place(tile, gap);
    const stage::Point there = view["f" + std::to_string(gap)].position();
    tweenLocked(piece, 500ms, stage::Tween::to(there), [this, piece, tile, move] {
      if (!move) {
        return tweenLocked(piece, 250ms, stage::Tween::to(home(tile)), [this, tile] {
          putDown(tile);
          glintRack();
        });
      }
      piece.setPosition(home(tile));
      putDown(tile);
      lightSockets();
      const stage::Clip view = clip("puz41");
      view["s" + std::to_string(move->inlay)].show();
      for (int disc : {move->disc1, move->disc2}) view["p" + std::to_string(disc)].show();
      afterLocked(200ms, [this] {
        if (board_.solved()) puzzleSolved();
      });
    });
  }

  // The five drops leave input on while their targets play on.
  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "iner3",
         .target = "imc3",
         .at = "a2",
         .items = {StampBox},
         .variable = ipuzzle3,
         .value = InkpadOn,
         .sound = "clicknew",
         .locks = false},
        {.scene = "iner3",
         .target = "imc3",
         .at = "a4",
         .items = {Stamp},
         .variable = ipuzzle3,
         .value = StampOn,
         .sound = "clicknew",
         .locks = false},
        {.scene = "iner4",
         .target = "imc4",
         .at = "a1",
         .items = {PaintBox},
         .variable = ipuzzle4,
         .value = PaintBoxOn,
         .sound = "clicknew",
         .locks = false},
        {.scene = "iner4",
         .target = "imc4",
         .at = "a3",
         .items = {Brush},
         .variable = ipuzzle4,
         .value = BrushOn,
         .sound = "clicknew",
         .locks = false},
        {.scene = "zoom7",
         .target = "mc7",
         .at = "a1",
         .items = {Key},
         .variable = puzzle7,
         .value = KeyTurned,
         .sound = "clicknew",
         .locks = false},
    };
  }

  std::vector<HintRule> hintRules() const {
    const auto room = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition allFound = puzzle1.isSet() && puzzle2 >= BoxTaken && puzzle3.isSet() &&
                               puzzle9.isSet() && puzzle4.isSet() && puzzle5.isSet();
    std::vector<HintRule> rules = {
        // The room: once everything in it is found, the next item's close-up; else the first
        // hot spot still there.
        {"main1", allFound && ipuzzle2 < StampTaken, hint::item(Box).id(12)},
        {"main1", allFound && !ipuzzle9, hint::item(Box).id(12)},
        {"main1", allFound && !ipuzzle7, hint::item(Sheet).id(15)},
        {"main1", allFound && ipuzzle1 < NoteRead, hint::item(Note).id(1)},
        {"main1", allFound && ipuzzle4 < BallPainted, hint::item(Ball).id(16)},
        {"main1", allFound && puzzle6 >= ArcadeBoxTaken && ipuzzle5 < KeyTaken,
         hint::item(ArcadeBox).id(19)},
        {"main1", shown("zoom3"), hint::spot(Jars)},
        {"main1", shown("zoom4"), hint::spot(Blotter)},
        {"main1", shown("zoom1"), hint::spot(Chair)},
        {"main1", shown("zoom5"), hint::spot(Jetty)},
        {"main1", shown("zoom2"), hint::spot(Desk)},
        {"main1", shown("zoom6"), hint::spot(LockBox)},
        {"main1", always(), hint::spot(Door)},

        {"zoom1", !puzzle1, hint::pointer(NoteInChair)},
        {"zoom1", always(), hint::back()},
        {"zoom2", puzzle2 < BoxTaken, hint::pointer(DrawerFront)},
        {"zoom2", always(), hint::back()},
        {"zoom3", !puzzle3, hint::pointer(BrushInJar)},
        {"zoom3", !puzzle9, hint::pointer(PaintBoxOnShelf)},
        {"zoom3", always(), hint::back()},
        {"zoom4", !puzzle4, hint::pointer(SheetOnBlotter)},
        {"zoom4", always(), hint::back()},
        {"zoom5", !puzzle5, hint::pointer(BallOnJetty)},
        {"zoom5", always(), hint::back()},

        {"zoom6", !puzzle6, hint::pointer(LockBoxLid)},
        {"zoom6", puzzle6 == DialsShown && puzzle2 < BoxTaken, room(Desk, 25)},
        {"zoom6", puzzle6 == DialsShown && !puzzle4, room(Blotter, 23)},
        {"zoom6", puzzle6 == DialsShown && ipuzzle2 < StampTaken, hint::item(Box).id(12)},
        {"zoom6", puzzle6 == DialsShown && !ipuzzle9, hint::item(Box).id(12)},
        {"zoom6", puzzle6 == DialsShown && !ipuzzle7, hint::item(Sheet).id(15)},
        {"zoom6", puzzle6 == DialsShown, hint::text(LockBoxCode).id(4033)},
        {"zoom6", puzzle6 == LockBoxOpen, hint::pointer(ArcadeBoxInLockBox)},
        {"zoom6", always(), hint::back()},

        {"zoom7", puzzle2 < BoxTaken, room(Desk, 25)},
        {"zoom7", !puzzle4, room(Blotter, 23)},
        {"zoom7", !puzzle5, room(Jetty, 24)},
        {"zoom7", ipuzzle2 < StampTaken, hint::item(Box).id(12)},
        {"zoom7", !ipuzzle9, hint::item(Box).id(12)},
        {"zoom7", !ipuzzle7, hint::item(Sheet).id(15)},
        {"zoom7", puzzle6 < ArcadeBoxTaken, room(LockBox, 26)},
        {"zoom7", !puzzle3, room(Jars, 24)},
        {"zoom7", !puzzle9, room(Jars, 21)},
        {"zoom7", !puzzle1, room(Chair, 21)},
        {"zoom7", ipuzzle1 < NoteRead, hint::item(Note).id(11)},
        {"zoom7", ipuzzle4 < BallPainted, hint::item(Ball).id(16)},
        {"zoom7", ipuzzle5 < KeyTaken, hint::item(ArcadeBox).id(19)},
        {"zoom7", puzzle7 < KeyTurned, hint::item(Key).hand(IntoDoor).id(110)},
        {"zoom7", always(), hint::back()},

        {"zoom41", always(), hint::text(BoardHalves).id(1211)},

        {"iner1", !ipuzzle1, hint::pointer(NoteFolded)},
        {"iner1", !puzzle3, room(Jars, 24)},
        {"iner1", !puzzle9, room(Jars, 21)},
        {"iner1", !puzzle5, room(Jetty, 22)},
        {"iner1", ipuzzle4 < BallPainted, hint::item(Ball).afterClosing().id(16)},
        {"iner1", always(), hint::back()},

        {"iner2", !ipuzzle2, hint::pointer(BoxLid)},
        {"iner2", ipuzzle2 < StampTaken, hint::pointer(StampInBox)},
        {"iner2", !ipuzzle9, hint::pointer(StampBoxInBox)},
        {"iner2", always(), hint::back()},
    };

    // The sheet wants the Box's two things, the inkpad, a tap on its lid, the stamp and two taps.
    const Condition sheetWaits = ipuzzle3 < InkpadOn || ipuzzle3 == InkpadOpen;
    rules.insert(
        rules.end(),
        {
            {"iner3", !ipuzzle3, hint::pointer(SheetFolded)},
            {"iner3", sheetWaits && puzzle2 < BoxTaken, room(Desk, 25)},
            {"iner3", sheetWaits && ipuzzle2 < StampTaken, hint::item(Box).afterClosing().id(12)},
            {"iner3", sheetWaits && !ipuzzle9, hint::item(Box).afterClosing().id(12)},
            {"iner3", ipuzzle3 < InkpadOn, hint::item(StampBox).hand(OntoSheet).id(18)},
            {"iner3", ipuzzle3 == InkpadOn, hint::pointer(InkpadLid)},
            {"iner3", ipuzzle3 == InkpadOpen, hint::item(Stamp).hand(OntoSheet).id(17)},
            {"iner3", ipuzzle3 == StampOn, hint::pointer(InkpadLid)},
            {"iner3", ipuzzle3 == StampPressed, hint::pointer(StampOnSheet)},
            {"iner3", ipuzzle7.isSet() && openedFrom("zoom6"), hint::back()},
            {"iner3", puzzle6 < ArcadeBoxTaken, room(LockBox, 26)},
            {"iner3", always(), hint::back()},
        });

    // The ball wants the paint box, a tap, the brush and then the painting itself.
    const Condition ballWaits = ipuzzle4 < PaintBoxOn || ipuzzle4 >= PaintBoxOpen;
    rules.insert(
        rules.end(),
        {
            {"iner4", ballWaits && !puzzle3, room(Jars, 24)},
            {"iner4", ballWaits && !puzzle9, room(Jars, 21)},
            {"iner4", ballWaits && !puzzle1, room(Chair, 21)},
            {"iner4", ballWaits && ipuzzle1 < NoteRead, hint::item(Note).afterClosing().id(11)},
            {"iner4", ipuzzle4 < PaintBoxOn, hint::item(PaintBox).hand(OntoBall).id(14)},
            {"iner4", ipuzzle4 == PaintBoxOn, hint::pointer(PaintBoxClasp)},
            {"iner4", ipuzzle4 < BrushOn, hint::item(Brush).hand(OntoBall).id(13)},
            {"iner4", ipuzzle4 < BallPainted, hint::text(BallHint).id(4034)},
            {"iner4", puzzle2 < BoxTaken, room(Desk, 25)},
            {"iner4", ipuzzle2 < StampTaken, hint::item(Box).afterClosing().id(12)},
            {"iner4", !ipuzzle9, hint::item(Box).afterClosing().id(12)},
            // The second paper's hint is sold only for one who holds it.
            {"iner4", !puzzle4, room(Blotter, 23)},
            {"iner4", !ipuzzle7, hint::item(Sheet).afterClosing().id(15)},
            {"iner4", puzzle6 < ArcadeBoxTaken, room(LockBox, 26)},
            {"iner4", always(), hint::item(ArcadeBox).afterClosing().id(19)},
        });

    const Condition lockWaits = ipuzzle5 == PanelOpen;
    rules.insert(
        rules.end(),
        {
            {"iner5", !ipuzzle5, hint::pointer(ArcadeLid)},
            {"iner5", ipuzzle5 == LidUp, hint::pointer(ArcadePanel)},
            {"iner5", lockWaits && !puzzle3, room(Jars, 24)},
            {"iner5", lockWaits && !puzzle9, room(Jars, 21)},
            {"iner5", lockWaits && !puzzle5, room(Jetty, 22)},
            {"iner5", lockWaits && !puzzle1, room(Chair, 21)},
            {"iner5", lockWaits && !puzzle4, room(Blotter, 23)},
            {"iner5", lockWaits && ipuzzle1 < NoteRead, hint::item(Note).afterClosing().id(11)},
            {"iner5", lockWaits && ipuzzle4 < BallPainted, hint::item(Ball).afterClosing().id(16)},
            {"iner5", lockWaits, hint::text(ArcadeCode).id(4034)},
            {"iner5", ipuzzle5 == ArcadeUnlocked, hint::pointer(BoardInArcadeBox)},
            {"iner5", ipuzzle5 == BoardSolved, hint::pointer(KeyInArcadeBox)},
            {"iner5", always(), hint::back()},
        });
    return rules;
  }

  // The first press after the Key has turned starts the ending.
  void objectiveContinue() override {
    if (puzzle7 == KeyTurned) puzzle7 = EndingStarted;
    Room::objectiveContinue();
  }
};

}  // namespace
}  // namespace level20

TESSIVAR_LEVEL(level20::GameMc_20)
