// Level 23: the cast room of an old drawing academy under its north skylight, in a spring shower.
// A student's study of five plaster solids gives the code of the pencil box; the master's sheet on
// the drawing horse shows how to join the dots on the empty frame; the drawn frame, hung in its
// place on the wall, lets the key drop from the niche below it, and the key opens the door.
#include <string>
#include <utility>

#include "engine/Room.h"
#include "levels/level23/Answers.h"
#include "levels/level23/Drawing.h"

namespace level23 {
namespace {

using namespace engine;

enum Item {
  DrawnFrame = 1,
  Pencils,
  EmptyFrame,  // a press opens its close-up, where the drawing is made
  Key
};

enum BoxStep { LockShown = 1, CodeAccepted, PencilsTaken };
enum FramePlaceStep { FrameHung = 1, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };
// ipuzzle1: the pencils laid, then stroke k stores k + 1, then the drawn frame taken.
enum DrawingStep { PencilsLaid = 1, Finished = kStrokes + 1, FrameTaken };
enum Message { ClueUnseen = 2, Wrong = 4, ItemMissing = 6 };
// The frames of a start dot's ring `na`k, and of the red chalk that rests by the frame.
enum Marker { Unlit = 1, Started };
enum Chalk { ChalkResting = 1, ChalkInHand };

// The hot spots of the room, in the order of its spot hints.
enum Spot { FrameStack = 1, Easel, DrawingHorse, PlanChest, FramePlace, Door };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer { BoxFlap = 1, PencilsInBox, FrameByChest, KeyInNiche, DrawnFrameOnCushion };
// The frames of `mcHintContainer`.
enum Text { BoxCode = 11, DrawingHint };

// How long the finished drawing shows lifted before it goes to the bar by itself, and how long the
// emptied cushion shows after that before its close-up closes.
constexpr stage::Millis kFinishedShows{1200};
constexpr stage::Millis kDrawingPutAway{400};
// The frames of `InvenHintpath_mc` to which the hand flies.
enum Hand { OntoHook = 11, OntoFrame, IntoLock };

class GameMc_23 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the study on the easel was seen
  Variable puzzle2 = counter("puzzle2");    // BoxStep
  Variable puzzle3 = counter("puzzle3");    // the empty Frame is taken
  Variable puzzle4 = counter("puzzle4");    // the master's sheet was seen
  Variable puzzle5 = counter("puzzle5");    // FramePlaceStep
  Variable puzzle6 = counter("puzzle6");    // DoorStep
  Variable puzzle26 = counter("puzzle26");  // the one-time hint on the empty Frame was given
  Variable puzzle45 = counter("puzzle45");  // the objective screen; 2 once shown with the door open
  Variable ipuzzle1 = counter("ipuzzle1");  // DrawingStep

  Drawing drawing_;              // of this opening of the close-up only
  stage::Clip pressedDot_;       // where the finger went down on the frame, until it is lifted
  bool horsePointedAt_ = false;  // the room's hint has shown the drawing horse in this sitting

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6), TESSIVAR_SCENE(iner1)},
        .spots = {"zoom3", "zoom1", "zoom4", "zoom2", "zoom5", "zoom6"},
        .items = {{DrawnFrame},
                  {Pencils},
                  {.id = EmptyFrame, .closeUp = "iner1", .spent = ipuzzle1 >= FrameTaken},
                  {Key}},
        .drops = dropRules(),
        // The box's right solids before the study, and a dot of the drawing before the master's
        // sheet, each bring a card that asks after what they wait for.
        .askingCards =
            {{.asked = "easelAsked",
              .clips = {"mc2.card", "easelCard"},
              .questions = {{.seen = puzzle1.isSet()}},
              .gone = puzzle2 >= CodeAccepted},
             {.asked = "sheetAsked",
              .clips = {"sketch"},
              .questions = {{.seen = puzzle4.isSet(), .ask = "sheetAsk", .copy = "sheetCopy"}},
              .gone = ipuzzle1 >= Finished}},
        .hints = hintRules(),
        .objectives = {puzzle6 >= DoorOpen},
        .progress = {.step = 16.6,
                     .milestones = {puzzle1.isSet(), puzzle2 >= PencilsTaken, puzzle3.isSet(),
                                    puzzle4.isSet(), puzzle5 >= KeyTaken, puzzle6 >= KeyTurned},
                     .finished = puzzle6 >= KeyTurned},
        .ending = {.exitOpen = puzzle6 >= DoorOpen},
    };
  }

  // The cast room shows what was done in its close-ups. Once the door stands open, coming back
  // to the room ends the level.
  void main1Handler() {
    if (puzzle6 >= DoorOpen) return goTo("cong");
    enterRoom();
    showWall();
    hideWhen(puzzle2 >= CodeAccepted, {"zoom1"});
    hideWhen(puzzle2 >= PencilsTaken, {"zoom2"});
    hideWhen(puzzle3.isSet(), {"zoom3", "obj3"});
    hideWhen(ipuzzle1 >= Finished, {"zoom4"});
    hideWhen(puzzle5 >= KeyTaken, {"zoom5"});
    clip("mc6").gotoAndStop(puzzle6 >= KeyTurned ? "a2" : "a1");
  }

  // The box on the plan chest and the place on the wall, as the room and the door's view show
  // them: open or shut, hung or empty.
  void showWall() const {
    clip("mc2").gotoAndStop(puzzle2 >= CodeAccepted ? "a2" : "a1");
    if (puzzle2 >= CodeAccepted) hideWhen(puzzle2 >= PencilsTaken, {"mc2.obj2"});
    clip("mc5").gotoAndStop(puzzle5 >= FrameHung ? "a2" : "a1");
    if (puzzle5 >= FrameHung) hideWhen(puzzle5 >= KeyTaken, {"mc5.obj5"});
  }

  // The student's study of five plaster solids, pinned to the easel.
  void zoom1Handler() const {
    enterCloseUp("main1");
    puzzle1 = 1;
  }

  // The pencil box: its leather flap lifts off a row of five wheels, which open the lid only for
  // one who has looked at the study.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr1,
                       .clue = puzzle1.isSet(),
                       .sound = "boxopen",
                       .checkButton = "lock1",
                       .locksOpening = true,
                       .askingCard = "easelAsked"})
        .then([this] {
          if (!puzzle1) Mcfun(ClueUnseen);
        })
        .take("a3", "obj2", Pencils)
        .then([this] {
          // An open box keeps the code that opened it, its hasp pushed home.
          showAnswer(clip("mc2"), ansarr1);
          clip("mc2.lock1").gotoAndStop(2);
        });
  }

  // Empty frames stacked against the plan chest; one of them, with a blank sheet, comes loose.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj3"), EmptyFrame, puzzle3);
  }

  // The master's sheet on the drawing horse: the dots, and the five strokes that join them.
  void zoom4Handler() const {
    enterCloseUp("main1");
    puzzle4 = 1;
  }

  // The bare patch on the wall where a frame once hung. Hung there, the drawn frame pulls its
  // hook down and the niche below it drops open on the Key.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5)
        .rest("a1",
              [this] {
                if (ipuzzle1 < FrameTaken) Mcfun(ItemMissing);
              })
        .take("a2", "obj5", Key);
  }

  // The door beside the plan chest; the Key turns in its lock and it swings open onto the corridor.
  void zoom6Handler() {
    enterCloseUp("main1");
    if (puzzle5 < KeyTaken && puzzle6 < KeyTurned) Mcfun(ItemMissing);
    showWall();
    ladder("mc6", puzzle6).rest("a1").rest("a2", [this] {
      playsound("door");
      puzzle6 = DoorOpen;
      if (puzzle45 < 2) showObjectives();
    });
  }

  void objectivesEntered() override {
    if (puzzle6 >= DoorOpen) puzzle45 = 2;
  }

  // The empty frame on the cushion. With the pencils laid on it, the dots are joined stroke by
  // stroke; the finished drawing is the drawn frame, to take. The strokes of an opening are lost
  // when the close-up is left before the last. The scrap clipped beside it asks after the master's
  // sheet until that has been seen, and then carries a rough copy of the easel.
  void iner1Handler() {
    drawing_ = {};
    const stage::Clip picture = clip("imc1");
    picture.stop();
    picture.setScript("a1", [this, picture] {
      rest(picture);
      if (ipuzzle1 >= PencilsLaid) picture.gotoAndStop("a2");
    });
    picture.setScript("a2", [this, picture] {
      rest(picture);
      if (ipuzzle1 >= PencilsLaid && !puzzle4) Mcfun(ClueUnseen);
      if (ipuzzle1 >= Finished) return picture.gotoAndStop("a7");
      drawing_ = {};
      pressedDot_ = {};
      for (int stroke = 1; stroke <= kStrokes; ++stroke) {
        const stage::Clip start = picture["n" + std::to_string(2 * stroke - 1)];
        const stage::Clip end = picture["n" + std::to_string(2 * stroke)];
        armDot(start, DotKind::Start, [this, stroke, start] { tapStart(stroke, start); });
        armDot(end, DotKind::Other, [this, stroke, end] { tapEnd(stroke, end); });
        for (int decoy = kDecoys * stroke - 2; decoy <= kDecoys * stroke; ++decoy) {
          const stage::Clip dot = picture["nn" + std::to_string(decoy)];
          armDot(dot, DotKind::Other, [this, stroke, dot] { tapDecoy(stroke, dot); });
        }
      }
      showDots();
    });
    for (int stroke = 2; stroke <= kStrokes; ++stroke) {
      picture.setScript("a" + std::to_string(stroke + 1), [this, picture] {
        rest(picture);
        showDots();
      });
    }
    picture.setScript("a7", [this, picture] {
      rest(picture);
      const stage::Clip frame = picture["iobj1"];
      collectable(frame, DrawnFrame, ipuzzle1, FrameTaken);
      // The finished drawing lifts off its cushion for a moment and then goes to the bar by
      // itself, unless a tap has taken it first.
      after(kFinishedShows, [this, frame] {
        if (ipuzzle1 < FrameTaken && frame.visible()) pickUp(frame, DrawnFrame, ipuzzle1);
      });
    });
  }

  // Once the drawn frame is in the bar, the empty frame's close-up has nothing left to show, and
  // closes by itself on the view it was opened from.
  void OncompleteFunction1() override {
    if (!inScene("iner1").holds() || ipuzzle1.value() < FrameTaken) return;
    closeItemCloseUpAfter(kDrawingPutAway);
  }

  // Every dot answers a tap while the drawing waits for one, but only the stroke under way takes
  // it: a tapped start lights its ring under the chalk's point, and the end draws the line, the
  // chalk running along it. Nothing marks where a stroke starts; that is the master's sheet's to
  // show. The chalk lies by the frame between strokes.
  void showDots(bool lineDrawn = false) const {
    const stage::Clip picture = clip("imc1");
    const bool live = !drawing_.finished() && !lineDrawn;
    for (int stroke = 1; stroke <= kStrokes; ++stroke) {
      const std::string first = std::to_string(2 * stroke - 1);
      picture["n" + first].setVisible(live);
      picture["n" + std::to_string(2 * stroke)].setVisible(live);
      for (int decoy = kDecoys * stroke - 2; decoy <= kDecoys * stroke; ++decoy) {
        picture["nn" + std::to_string(decoy)].setVisible(live);
      }
      picture["na" + first].gotoAndStop(live && drawing_.takesEnd(stroke) ? Started : Unlit);
    }
    picture["chalk"].gotoAndStop(drawing_.started() || lineDrawn ? ChalkInHand : ChalkResting);
  }

  // A stroke is drawn by tapping its start and then its end, or by one drag from the one to the
  // other. So a start dot answers as it is pressed, and every other dot as the finger is lifted
  // over it. A lift counts once for each press on a dot, so that a finger put down on the bar and
  // lifted over the frame draws nothing; a start dot tapped has answered already at its press.
  enum class DotKind { Start, Other };
  void armDot(const stage::Clip& dot, DotKind kind, const stage::Action& answer) {
    onPress(dot, [this, dot, kind, answer] {
      pressedDot_ = dot;
      if (kind == DotKind::Start) answer();
    });
    onRelease(dot, [this, dot, kind, answer] {
      const stage::Clip pressed = std::exchange(pressedDot_, {});
      if (!pressed || (kind == DotKind::Start && pressed == dot)) return;
      answer();
    });
  }

  void tapStart(int stroke, const stage::Clip& dot) {
    if (!puzzle4) return askAfterTheSheet();
    if (drawing_.takesEnd(stroke)) return;  // its own ring is lit already
    if (drawing_.start(stroke) != Drawing::Tap::Starts) return refuse(dot);
    showDots();  // in silence: only the end of a stroke sounds, as the pencil draws it
  }

  void tapEnd(int stroke, const stage::Clip& dot) {
    if (!puzzle4) return askAfterTheSheet();
    if (drawing_.end(stroke) != Drawing::Tap::Draws) return refuse(dot);
    showDots(true);
    playsound("pen");
    playLocked(clip("imc1"));
    ipuzzle1 = stroke + 1;
  }

  void tapDecoy(int stroke, const stage::Clip& dot) const {
    if (!puzzle4) return askAfterTheSheet();
    if (drawing_.decoy(stroke) == Drawing::Tap::Wrong) return Mcfun(Wrong);
    refuse(dot);
  }

  // A dot that takes no tap now shakes where it lies.
  void refuse(const stage::Clip& dot) const {
    const stage::Clip shake = clip("imc1.refusal");
    shake.setPosition(dot.bounds().centre());
    shake.gotoAndPlay("shake");
  }

  // Before the master's sheet has been seen, the first tap on a dot brings the scrap that asks
  // after it; each tap rocks it on its clip and leaves it hanging askew.
  void askAfterTheSheet() const { askAfter("sheetAsked"); }

  void hintShown(const Hint& shown) override {
    if (shown.show == Hint::Show::Spot && shown.backGoLabel.empty() &&
        shown.number == DrawingHorse) {
      horsePointedAt_ = true;
    }
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {DrawnFrame},
         .variable = puzzle5,
         .value = FrameHung},
        {.scene = "zoom6",
         .target = "mc6",
         .at = "a1",
         .items = {Key},
         .variable = puzzle6,
         .value = KeyTurned,
         .sound = "door"},
        {.scene = "iner1",
         .target = "imc1",
         .at = "a1",
         .items = {Pencils},
         .variable = ipuzzle1,
         .value = PencilsLaid,
         .then = DropRule::Then::Jump,
         .jumpTo = "a2"},
    };
  }

  std::vector<HintRule> hintRules() const {
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition frameWaits = ipuzzle1 < PencilsLaid && puzzle3.isSet();
    const Condition undrawn = ipuzzle1 < FrameTaken;
    const Condition unhung = puzzle5 < FrameHung;
    const Condition locked = puzzle6 < KeyTurned;
    const Condition unfinished = ipuzzle1 < Finished;
    // Once the drawing horse has been pointed at, the room's next hint moves on to the plan chest
    // while the pencils still wait in it; with nothing to do there, the horse is shown again.
    const Condition horsePassedOn = Condition([this] { return horsePointedAt_; }) && shown("zoom2");
    return {
        // The empty frame is pointed out once as soon as it is held, and again whenever the
        // pencils wait to be laid on it.
        {"main1", frameWaits && puzzle26 < 1,
         hint::item(EmptyFrame).id(13).then([this] { puzzle26 = 1; })},
        {"main1", frameWaits && puzzle2 >= PencilsTaken, hint::item(EmptyFrame).id(13)},
        {"main1", shown("zoom3"), hint::spot(FrameStack)},
        {"main1", shown("zoom1") && !puzzle1, hint::spot(Easel)},
        {"main1", shown("zoom4") && !puzzle4 && !horsePassedOn, hint::spot(DrawingHorse)},
        {"main1", shown("zoom2"), hint::spot(PlanChest)},
        {"main1", shown("zoom5"), hint::spot(FramePlace)},
        {"main1", always(), hint::spot(Door)},

        {"zoom1", always(), back(PlanChest, 42)},

        {"zoom2", puzzle2 < LockShown, hint::pointer(BoxFlap)},
        {"zoom2", puzzle2 < CodeAccepted && !puzzle1, back(Easel, 22)},
        {"zoom2", puzzle2 < CodeAccepted, hint::text(BoxCode).id(303)},
        {"zoom2", puzzle2 < PencilsTaken, hint::pointer(PencilsInBox)},
        {"zoom2", always(), hint::back()},

        {"zoom3", !puzzle3, hint::pointer(FrameByChest)},
        {"zoom3", always(), hint::back()},

        {"zoom4", undrawn && !puzzle3, back(FrameStack, 1)},
        {"zoom4", undrawn && !puzzle1, back(Easel, 22)},
        {"zoom4", undrawn && puzzle2 < PencilsTaken, back(PlanChest, 42)},
        {"zoom4", undrawn, hint::item(EmptyFrame).id(11)},
        {"zoom4", always(), hint::back()},

        {"zoom5", unhung && !puzzle3, back(FrameStack, 12)},
        {"zoom5", unhung && !puzzle1, back(Easel, 22)},
        {"zoom5", unhung && puzzle2 < PencilsTaken, back(PlanChest, 42)},
        {"zoom5", unhung && !puzzle4, back(DrawingHorse, 32)},
        {"zoom5", unhung && undrawn, hint::item(EmptyFrame).id(31)},
        {"zoom5", unhung, hint::item(DrawnFrame).hand(OntoHook).id(11)},
        {"zoom5", puzzle5 < KeyTaken, hint::pointer(KeyInNiche)},
        {"zoom5", always(), hint::back()},

        {"zoom6", locked && !puzzle3, back(FrameStack, 12)},
        {"zoom6", locked && !puzzle1, back(Easel, 22)},
        {"zoom6", locked && puzzle2 < PencilsTaken, back(PlanChest, 42)},
        {"zoom6", locked && !puzzle4, back(DrawingHorse, 32)},
        {"zoom6", locked && undrawn, hint::item(EmptyFrame).id(31)},
        {"zoom6", locked && puzzle5 < KeyTaken, back(FramePlace, 32)},
        {"zoom6", locked, hint::item(Key).hand(IntoLock).id(11)},
        {"zoom6", always(), hint::nothing()},

        {"iner1", unfinished && !puzzle4, back(DrawingHorse, 32)},
        {"iner1", unfinished && !puzzle1, back(Easel, 22)},
        {"iner1", unfinished && puzzle2 < PencilsTaken, back(PlanChest, 42)},
        {"iner1", ipuzzle1 < PencilsLaid, hint::item(Pencils).hand(OntoFrame).id(11)},
        {"iner1", unfinished, hint::text(DrawingHint).id(303)},
        {"iner1", undrawn, hint::pointer(DrawnFrameOnCushion)},
        {"iner1", always(), hint::back()},
    };
  }
};

}  // namespace
}  // namespace level23

TESSIVAR_LEVEL(level23::GameMc_23)
