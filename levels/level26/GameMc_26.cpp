// Level 26: the signal box of a mountain railway at sunset. The timetable board gives the code
// of the signalman's box, whose Clue Paper shows the picture that the cabinet's tiles must form;
// the cabinet gives the missing Lever of the frame, whose points diagram is set by running an
// engine over it, and the route it then lights clears the line on the block panel.
#include <algorithm>
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/Maze.h"
#include "engine/mechanics/SequencePad.h"
#include "engine/mechanics/SwapBoard.h"
#include "levels/level26/Answers.h"

namespace level26 {
namespace {

using namespace engine;

enum Item { CluePaper = 2, Lever };

enum BoxStep { BoxTapped = 1, BoxOpen, PaperTaken };
enum CabinetStep { BoardShown = 1, BoardSolved, LeverTaken };
enum FrameStep { LeverIn = 1, PointsSet };
enum PanelStep { PanelOpen = 1, LineCleared };
enum LineStep { LineClear = 2 };  // puzzle5: the panel's opening has played

enum Message { PanelNeutral = 1 };
enum DialFrame { DialClear = 2 };  // the panel's block dials `r` and `s`
// The panel's points repeater `live`. A press before the points are set flickers it dull red and
// crossed, and leaves it so while the panel shows.
enum RepeaterFrame { RepeaterDark = 1, RepeaterLit, RepeaterRefused };
// The lever frame's points plate `dull` before the Lever is in: a tap on it or on a locked lever
// crosses it in the same way.
enum DullPlateFrame { PlateDull = 1, PlateRefused };
// How long a pressed plunger stands in, long enough to be seen going in.
constexpr stage::Millis kPlungerIn{260};
// A refused plate's flicker: on, off, and on again to stay.
constexpr stage::Millis kFlickerOn{90};
constexpr stage::Millis kFlickerOff{70};

// The room's hot spots, in the order of its spot hints.
enum Spot { Timetable = 1, Box, Cabinet, Frame, Panel };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer { PaperInBox = 1, BoxLid, CabinetDoor, PanelCover = 5, LeverInCabinet, PointsPlate };
// The frames of `mcHintContainer`.
enum Text { PointsRules = 1, PointsWay, BoxCode = 11, TilesPicture, RouteOrder };
// The frame of `InvenHintpath_mc` to which the hand carries the Lever.
enum Hand { IntoFrame = 14 };

// The engine's section glows green behind it, a pressed arrow orange, a chosen tile red.
constexpr stage::Glow kTrail{.colour = 0x33FF00, .blur = 20};
constexpr stage::Glow kPressedArrow{.colour = 0xFF6600, .blur = 20};
constexpr stage::Glow kChosenTile{.colour = 0xF92609, .blur = 20};
// A tile's frames 1 to 9 are the pieces of the picture; this one is its back.
enum TileFrame { TileBack = 10 };
// Turned face up, each tile narrows to its edge and widens again on its face, a little after the
// one before it.
constexpr stage::Millis kFlipHalf{60};
constexpr stage::Millis kFlipStagger{55};

// The frame's other levers are locked; until the Lever is in, a tap rattles one against its catch.
// A face-down tile rattles in the same way.
constexpr int kLockedLevers = 6;
constexpr stage::Millis kRattle{70};
constexpr double kRattleDegrees = 3;
// How far a refused plunger judders either way.
constexpr double kJudder = 7;

class GameMc_26 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // the timetable board was seen
  Variable puzzle2 = counter("puzzle2");             // BoxStep
  Variable ipuzzle1 = counter("ipuzzle1");           // the Clue Paper was seen
  Variable paperAsked = flag("paperAsked");          // a face-down tile asked for the Clue Paper
  Variable tilesTurned = flag("tilesTurned");        // the board's tiles were turned face up
  Variable puzzle3 = counter("puzzle3");             // CabinetStep
  Variable puzzle4 = counter("puzzle4");             // FrameStep
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the set points were announced
  Variable puzzle15 = counter("puzzle15");           // PanelStep
  Variable puzzle5 = counter("puzzle5");             // LineStep
  Variable puzzle23 = counter("puzzle23");           // the hidden star was found in this play

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom41), TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        // A face-down tile that was tapped leaves the Clue Paper lit in the bar until it is seen.
        .items = {{.id = CluePaper,
                   .closeUp = "iner1",
                   .spent = puzzle3 >= BoardSolved,
                   .redrawn = paperAsked.isSet() && !ipuzzle1},
                  {Lever}},
        .drops = {{.scene = "zoom4",
                   .target = "mc4",
                   .at = "a1",
                   .items = {Lever},
                   .variable = puzzle4,
                   .value = LeverIn,
                   .sound = "lever"}},
        // The box's right signs before the timetable board, and a face-down tile of the cabinet
        // before the Clue Paper, each bring a card that asks after what they wait for.
        .askingCards =
            {{.asked = "boardAsked",
              .clips = {"mc2.card", "boardCard"},
              .questions = {{.seen = puzzle1.isSet()}},
              .gone = puzzle2 >= BoxOpen},
             {.asked = "paperAsked",
              .clips = {"card"},
              .questions = {{.seen = ipuzzle1.isSet(), .ask = "paperAsk", .copy = "paperCopy"}},
              .gone = puzzle3 >= BoardSolved}},
        .hints = hintRules(),
        .objectives = {puzzle4 >= PointsSet, puzzle5 >= LineClear},
        .progress = {.step = 20,
                     .milestones = {puzzle1.isSet(), puzzle2 >= PaperTaken, puzzle3 >= LeverTaken,
                                    puzzle4 >= PointsSet, puzzle5 >= LineClear},
                     .finished = puzzle5 >= LineClear},
        .star = {.returnTo = "zoom2", .found = puzzle23},
        .ending = {.exitOpen = puzzle4 >= PointsSet && puzzle5 >= LineClear},
        .pressResetsPointer = true,
    };
  }

  // The signal box. Each thing shows the stage it has reached up close; once the line is clear,
  // coming back to the box plays the evening train away.
  void main1Handler() {
    if (puzzle4 >= PointsSet && puzzle5 >= LineClear) return goTo("zoom12");
    enterRoom();
    // Its plate over the wheels, slid off them, or the lid up.
    clip("mc2").gotoAndStop(puzzle2 >= BoxOpen ? 3 : puzzle2 >= BoxTapped ? 2 : 1);
    if (puzzle2 >= BoxOpen) hideWhen(puzzle2 >= PaperTaken, {"mc2.obj2"});
    hideWhen(puzzle2 >= PaperTaken, {"zoom1", "zoom2"});
    clip("mc3").gotoAndStop(puzzle3 >= BoardSolved ? 2 : 1);
    if (puzzle3 >= BoardSolved) hideWhen(puzzle3 >= LeverTaken, {"mc3.obj3"});
    hideWhen(puzzle3 >= LeverTaken, {"zoom3"});
    clip("mc4").gotoAndStop(puzzle4 >= PointsSet ? 3 : puzzle4 >= LeverIn ? 2 : 1);
    clip("mc5").gotoAndStop(puzzle15.value() + 1);
    hideWhen(puzzle15 >= LineCleared, {"zoom4", "zoom5"});
  }

  // The timetable board by the stove: the evening's four trains as they were pinned up, each by the
  // clock of its departure and its sign; the box takes the signs in the order they leave.
  void zoom1Handler() const {
    enterCloseUp("main1");
    puzzle1 = 1;
  }

  // The signalman's brass-bound box on the desk: a plate slides off its four wheels by its thumb
  // latch, and the signs of the timetable raise the lid on the Clue Paper and the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr2,
                       .clue = puzzle1.isSet(),
                       .sound = "boxopen",
                       .askingCard = "boardAsked"})
        .take("a3", "obj2", CluePaper)
        .star("star1");
  }

  // The cabinet in the corner: its door holds nine tiles of one picture, which take taps only
  // once the Clue Paper has shown what they make; whole, the door opens on the Lever.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3)
        .tap("a1", "clicknew")
        .rest("a2", [this] { setUpBoard(); })
        .take("a3", "obj3", Lever);
  }

  void setUpBoard() {
    const stage::Clip board = clip("mc3.puzz5");
    if (!ipuzzle1) {
      // Face down, and no tile moves: a tapped tile shakes in its place, the card by the cabinet,
      // which asks after the Clue Paper, rocks on its pin and is left hanging askew, and the Clue
      // Paper lights up in the bar, so that the refusal still points at it after the rocking.
      for (std::size_t tile = 0; tile < puzz5frmArr.size(); ++tile) {
        const stage::Clip piece = board["q" + std::to_string(tile + 1)];
        piece.gotoAndStop(TileBack);
        piece.setRotation(0);
        onTap(piece, [this, piece] {
          rattle(piece);
          askAfter("paperAsked");
          redrawBar();
        });
      }
      return;
    }
    setUpSwapBoard(*this, board,
                   {.start = puzz5frmArr,
                    .answer = puzz5crctArr,
                    .reach =
                        [](std::size_t first, std::size_t second) {
                          // Tiles that share an edge: side by side in a row, or one above the
                          // other.
                          const std::size_t low = std::min(first, second);
                          const std::size_t high = std::max(first, second);
                          return (high - low == 1 && high % kBoardSide != 0) ||
                                 high - low == kBoardSide;
                        },
                    .glow = kChosenTile,
                    .outOfReachAlpha = 0.35,
                    .locksScene = true,
                    .sound = "puz1",
                    .swapSound = "puz2",
                    .solved =
                        [this] {
                          puzzle3 = BoardSolved;
                          visiblefalse(CluePaper);
                          playsound("slide");
                          playLocked(clip("mc3"));
                        }});
    if (!tilesTurned) turnTilesUp(board);
  }

  // The first time the board is shown after the Clue Paper, its tiles turn face up one by one
  // onto the start arrangement, with input held until the last lies still.
  void turnTilesUp(const stage::Clip& board) const {
    tilesTurned = 1;
    for (std::size_t tile = 0; tile < puzz5frmArr.size(); ++tile) {
      const stage::Clip piece = board["q" + std::to_string(tile + 1)];
      const int face = puzz5frmArr[tile];
      piece.gotoAndStop(TileBack);
      afterLocked(kFlipStagger * static_cast<int>(tile), [this, piece, face] {
        tweenLocked(piece, kFlipHalf, {.scaleX = 0, .ease = stage::Ease::In}, [this, piece, face] {
          piece.gotoAndStop(face);
          tweenLocked(piece, kFlipHalf, {.scaleX = 1});
        });
      });
    }
  }

  // The lever frame: the Lever goes into the gap in its row; the points plate above it, or a
  // lever, then opens the diagram, and once the points are set the plate lights the route of the
  // line.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .rest("a1",
              [this] {
                // Until the Lever is in, the frame refuses whatever is tried on it: a lever
                // rattles against its catch, and the points plate is left crossed in red, as the
                // block panel's repeater is until the points are set.
                const auto crossPlate = [this] {
                  crossOut("mc4.dull", "zoom4", PlateDull, PlateRefused);
                };
                onTap(clip("mc4.dull"), [this, crossPlate] {
                  playsound("locked");
                  crossPlate();
                });
                forEachLockedLever([this, crossPlate](const stage::Clip& lever) {
                  onTap(lever, [this, lever, crossPlate] {
                    rattle(lever);
                    crossPlate();
                  });
                });
              })
        .rest("a2",
              [this] {
                // With the frame whole the points are worked through the diagram: the plate
                // opens it, and so does taking hold of any lever to pull it, the Lever that was
                // brought first of all.
                const auto openDiagram = [this] {
                  click();
                  goTo("zoom41");
                };
                onTap(clip("mc4.puzzle"), openDiagram);
                onPress(clip("mc4.pull"), openDiagram);
                forEachLockedLever(
                    [this, openDiagram](const stage::Clip& lever) { onPress(lever, openDiagram); });
              })
        .rest("a3", [this] {
          forEachLockedLever(
              [this](const stage::Clip& lever) { onTap(lever, [this, lever] { rattle(lever); }); });
          if (puzzlesolved20.isSet()) return;
          puzzlesolved20 = 1;
          showObjectives();
        });
  }

  template <typename Each>
  void forEachLockedLever(Each each) const {
    for (int lever = 1; lever <= kLockedLevers; ++lever) each(clip("lv" + std::to_string(lever)));
  }

  // Shakes a thing that will not move a little about its pivot, with the sound of a catch.
  void rattle(const stage::Clip& thing) const {
    playsound("locked");
    tween(thing, kRattle, {.rotation = -kRattleDegrees},
          [this, thing] { tween(thing, kRattle, {.rotation = 0}); });
  }

  // The points diagram: the engine runs from section to section by the four arrows, each set of
  // points counts the trains it was built for, and the line is set when all stand full.
  void zoom41Handler() {
    enterPuzzleView({.exit = "zoom4",
                     .variable = puzzle4,
                     .solved = PointsSet,
                     .setUp = [this] { openDiagram(); },
                     .resetSound = "clicknew",
                     .textHint = PointsRules,
                     // The diagram stands solved a moment, so that the cleared points are seen.
                     .solvedStands = 200ms,
                     .resumes = false,
                     .restartsMusic = true});
  }

  void openDiagram() {
    openMaze(*this, clip("puz41"),
             {.maze = pointsDiagram(),
              .tokenFirst = false,
              .buttonGlow = kPressedArrow,
              .trailGlow = kTrail,
              .facingClip = "man",
              .switchClips = {"s1", "s2", "s3", "s4"},
              .gateClips = {"g1"},
              .sound = "clicknew",
              .solved = [this] {
                if (inScene("zoom41")) puzzleSolved();
              }});
  }

  // The block panel: a cover over nine station plungers, and two rows of five station lamps, the up
  // line's and the down line's, each ending on its block dial. With the points set, the route of
  // the lever frame's plate, taken either way, lights its line's row and clears the line: both
  // dials, the great lamp and the starting signal show it.
  void zoom5Handler() {
    enterCloseUp("main1");
    Mcfun(PanelNeutral);
    showPanelLive();
    ladder("mc5", puzzle15)
        .tap("a1", "clicknew")
        .rest("a2",
              [this] {
                if (puzzle4 < PointsSet) return armDeadPlungers();
                openSequencePad(*this, clip("mc5"),
                                {.buttons = kPlungers,
                                 .answers = {{strs, "l"}, {strs1, "s"}},
                                 .heard = puzzle4 >= PointsSet,
                                 .sound = "clicknew",
                                 .pressed = kPlungerIn,
                                 .pressedStays = true,
                                 .wrongPress = [this](int plunger) { refusePlunger(plunger); },
                                 .solved = [this] { lineCleared(); }});
              })
        .rest("a3", [this] {
          showLineClear();
          // Brought up to date just before the line counts as clear, so that the bar rests at 80
          // beside the panel; the objective screen a moment later works it out again, full.
          hintloadfun();
          puzzle5 = LineClear;
          // Only while the panel still shows.
          timeout(1000ms, [this] { showObjectives(); });
        });
  }

  // A plunger out of the route's order is thrown out with a judder, letting the others out with
  // it, and the refusal flag in the signal's case drops and rises again.
  void refusePlunger(int plunger) const {
    judder(clip("mc5.n" + std::to_string(plunger)));
    clip("mc5.flag").gotoAndPlay("drop");
  }

  void judder(const stage::Clip& knob) const {
    const stage::Point home = knob.position();
    tween(knob, kRattle, {.x = home.x + kJudder}, [this, knob, home] {
      tween(knob, kRattle, {.x = home.x - kJudder}, [this, knob, home] {
        tween(knob, kRattle, {.x = home.x + kJudder / 2},
              [this, knob, home] { tween(knob, kRattle, {.x = home.x}); });
      });
    });
  }

  // The panel's points repeater stays dark until the lever frame's points are set: until then the
  // plungers take no press.
  void showPanelLive() const {
    clip("mc5.live").gotoAndStop(puzzle4 >= PointsSet ? RepeaterLit : RepeaterDark);
  }

  // Until the points are set a plunger takes no press: it judders and stays out, and the dark
  // repeater flickers and is left crossed in red, to say what the panel waits for.
  void armDeadPlungers() const {
    for (int plunger = 1; plunger <= kPlungers; ++plunger) {
      const stage::Clip knob = clip("mc5.n" + std::to_string(plunger));
      onPress(knob, [this, knob] {
        playsound("locked");
        judder(knob);
        crossOut("mc5.live", "zoom5", RepeaterDark, RepeaterRefused);
      });
    }
  }

  // Flickers a plate between its dark frame and its crossed one, and leaves it crossed while its
  // scene shows.
  void crossOut(std::string path, std::string scene, int dark, int crossed) const {
    const auto show = [this, path, scene](int frame) {
      if (inScene(scene)) clip(path).gotoAndStop(frame);
    };
    show(crossed);
    after(kFlickerOn, [this, show, dark, crossed] {
      show(dark);
      after(kFlickerOff, [show, crossed] { show(crossed); });
    });
  }

  // The block dials of both lines turn to clear, whichever way the route was set.
  void showLineClear() const {
    for (const char* dial : {"mc5.r", "mc5.s"}) clip(dial).gotoAndStop(DialClear);
  }

  void lineCleared() const {
    showLineClear();
    puzzle15 = LineCleared;
    playsound("door_open");
    afterLocked(300ms, [this] {
      if (!inScene("zoom5")) return;
      clip("mc5").gotoAndPlay("a4");
      playLocked(clip("mc5"));
    });
  }

  // The Clue Paper: the evening train on the viaduct under the peaks, whole.
  void iner1Handler() const {
    ipuzzle1 = 1;
    redrawBar();
  }

  std::vector<HintRule> hintRules() const {
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Hint readPaper = hint::item(CluePaper).id(21);
    return {
        {"main1", puzzle2 >= PaperTaken && ipuzzle1.isSet() && puzzle3 < LeverTaken,
         back(Cabinet, 32)},
        {"main1", puzzle3 >= LeverTaken && puzzle4 < PointsSet, back(Frame, 42)},
        {"main1", puzzle2 >= PaperTaken && !ipuzzle1, readPaper},
        {"main1", shown("zoom1") && !puzzle1, hint::spot(Timetable)},
        {"main1", shown("zoom2"), hint::spot(Box)},
        {"main1", shown("zoom3") && puzzle3 < LeverTaken, hint::spot(Cabinet)},
        {"main1", shown("zoom4") && puzzle4 < LeverIn, hint::spot(Frame)},
        {"main1", shown("zoom5"), hint::spot(Panel)},
        {"main1", always(), hint::back()},

        {"zoom1", puzzle2 < BoxOpen, back(Box, 22)},
        {"zoom1", always(), hint::back()},

        {"zoom2", at("mc2", "a1"), hint::pointer(BoxLid)},
        {"zoom2", at("mc2", "a2") && !puzzle1, back(Timetable, 12)},
        {"zoom2", at("mc2", "a2"), hint::text(BoxCode).id(1)},
        {"zoom2", at("mc2", "a3") && puzzle2 < PaperTaken, hint::pointer(PaperInBox)},
        {"zoom2", at("mc2", "a3"), hint::back()},
        {"zoom2", always(), hint::nothing()},

        {"zoom3", at("mc3", "a1"), hint::pointer(CabinetDoor)},
        {"zoom3", at("mc3", "a2") && !puzzle1, back(Timetable, 12)},
        {"zoom3", at("mc3", "a2") && puzzle2 < PaperTaken, back(Box, 22)},
        {"zoom3", at("mc3", "a2") && !ipuzzle1, readPaper},
        {"zoom3", at("mc3", "a2"), hint::text(TilesPicture).id(2)},
        {"zoom3", puzzle3 < LeverTaken, hint::pointer(LeverInCabinet)},
        {"zoom3", always(), hint::back()},

        {"zoom4", puzzle4 == LeverIn, hint::pointer(PointsPlate)},
        {"zoom4", !puzzle1, back(Timetable, 12)},
        {"zoom4", puzzle2 < PaperTaken, back(Box, 22)},
        {"zoom4", puzzle3 < LeverTaken, back(Cabinet, 32)},
        {"zoom4", puzzle4 < LeverIn, hint::item(Lever).hand(IntoFrame).id(31)},
        {"zoom4", puzzle15 < LineCleared, back(Panel, 52)},
        {"zoom4", always(), hint::back()},

        {"zoom5", puzzle15 < PanelOpen, hint::pointer(PanelCover)},
        {"zoom5", puzzle15 >= LineCleared, hint::back()},
        {"zoom5", !puzzle1, back(Timetable, 12)},
        {"zoom5", puzzle2 < PaperTaken, back(Box, 22)},
        {"zoom5", !ipuzzle1, readPaper},
        {"zoom5", puzzle3 < LeverTaken, back(Cabinet, 32)},
        // The go-back hints to the cabinet and to the frame share their price.
        {"zoom5", puzzle4 < PointsSet, back(Frame, 32)},
        {"zoom5", always(), hint::text(RouteOrder).id(3)},

        {"iner1", openedFrom("zoom3"), hint::back()},
        {"iner1", puzzle3 < BoardSolved, back(Cabinet, 32)},
        {"iner1", always(), hint::nothing()},

        {"zoom41", always(), hint::text(PointsWay).id(4)},
    };
  }
};

}  // namespace
}  // namespace level26

TESSIVAR_LEVEL(level26::GameMc_26)
