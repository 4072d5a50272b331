// Level 1, which teaches the game: a switch lures the cat from her box, and her locket holds the
// key to the garden door.
#include "engine/Room.h"
#include "engine/Tutorial.h"
#include "engine/mechanics/TimedArrow.h"

namespace {

using namespace engine;

enum Item { Key = 1, Switch };
enum Message { SomethingFits = 1, Missed = 9 };

// Each list of steps starts at 1, which leaves 0 for a counter that nothing has moved yet. Later
// steps have larger values, so `>=` asks whether a step has been reached or passed.
enum SwitchStep { SwitchTaken = 1, SwitchStowed };
enum SocketStep { SwitchPlaced = 1, SwitchOn, CatOut };
enum LocketStep { LocketOpen = 1, KeyTaken, LocketRevisited };
enum DoorStep { KeyInLock = 1, DoorOpen };

// The bar starts on frame 1 and gains one frame per knock, so the fifth hit in a row takes it from
// 5 to 6 and fills it.
constexpr int kFullBar = 6;  // of the knocking task

// The swinging arrow's two targets.
const TimedArrow knocking{{{14, 21}, {46, 54}}};

class GameMc_1 : public Room {
 public:
  using Room::Room;

 private:
  Variable cutscene1 = counter("cutscene1");         // the intro was seen
  Variable puzzle1 = counter("puzzle1");             // the knocking task is done
  Variable puzzle3 = counter("puzzle3");             // DoorStep
  Variable puzzle4 = counter("puzzle4");             // SwitchStep
  Variable puzzle5 = counter("puzzle5");             // SocketStep
  Variable ipuzzle2 = counter("ipuzzle2");           // LocketStep
  Variable puzzlesolved18 = flag("puzzlesolved18");  // the key's objective was shown as done

  // Members are built in the order they are declared, so this must stay below `puzzle5`, which it
  // reads, and above `tutorial`, whose rows use it.
  Condition catIsOut = puzzle5 >= CatOut;

  Tutorial tutorial{*this,
                    {
                        {8, "main1", puzzle4 < SwitchTaken},
                        {9, "zoom4", puzzle4 < SwitchTaken},
                        {10, "main1", puzzle5 < SwitchOn},
                        {11, "zoom5", holds(Switch)},
                        {12, "zoom5", puzzle5 == SwitchPlaced},
                        {13, "main1", catIsOut&& ipuzzle2 < KeyTaken},
                        {14, "zoom2", ipuzzle2 < KeyTaken},
                        {15, "main1", catIsOut},
                        {16, "zoom3", holds(Key)},
                    }};

  // `finished` goes by the key entering the lock, while the exit and the second objective wait for
  // DoorOpen, which main1Handler() sets once the door's animation has run.
  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(zoom11), TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1),
                   TESSIVAR_SCENE(zoom2), TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4),
                   TESSIVAR_SCENE(zoom5)},
        .spots = {"zoom4", "zoom5", "zoom2", "zoom3"},
        .items = {{Key}, {Switch}},
        .drops = dropRules(),
        .hints = hintRules(),
        .objectives = {ipuzzle2 >= KeyTaken, puzzle3 >= DoorOpen},
        .progress = {.step = 33.4,
                     .milestones = {puzzle5 >= SwitchOn, ipuzzle2 >= KeyTaken},
                     .finished = puzzle3 >= KeyInLock},
        .star = {.returnTo = "zoom2", .found = counter("puzzle20"), .locksCount = true},
        .ending = {.exitOpen = puzzle3 >= DoorOpen},
        .starTimes = {900, 1200, 1500},
        .sounds = {.pickUp = "objsound", .silent = {"main1", "downbtn1"}},
        .slotKeys = false,
    };
  }

  // The intro, which can be skipped.
  void zoom11Handler() {
    enterCloseUp("zoom11");
    // Skipping the film and watching it to the end both leave through here. Setting `cutscene1`
    // keeps firstScene() from choosing the intro again.
    const auto moveOn = [this] {
      cutscene1 = 1;
      goTo("zoom45");
    };
    onPress(clip("zm11.skipbtn"), moveOn);
    ladder("zm11", cutscene1).film("a1", always()).rest("a2", moveOn);
  }

  // The room: the cat comes out once the switch is on, and the door opens once the key has turned.
  void main1Handler() {
    enterRoom();
    cutscene1 = 1;
    hideWhen(puzzle4 >= SwitchTaken, {"obj2", "zoom4"});
    hideWhen(puzzle5 >= SwitchOn, {"mak", "zoom5"});
    hideWhen(puzzle3 >= KeyInLock, {"box", "zoom3"});
    showWhen(puzzle3 >= KeyInLock, {"just"});
    // Steps count from 0 and frames from 1, hence the added 1: an untouched socket shows frame 1,
    // and CatOut (3) shows frame 4.
    clip("mc5").gotoAndStop(1 + puzzle5.value());
    clip("locket").gotoAndStop(1 + ipuzzle2.value());
    if (puzzle3 >= KeyInLock) stopHints();

    // The switch is turned on in zoom5, but the cat comes out here. CatOut has to be stored before
    // the tutorial is refreshed, because its rows 13 and 15 depend on `catIsOut`.
    ladder("box", puzzle5, SwitchOn).play("a1", puzzle5 >= SwitchOn, "catsound").rest("a2", [this] {
      puzzle5 = CatOut;
      clip("zoom1").hide();
      hideWhen(ipuzzle2 >= KeyTaken, {"zoom2"});
      tutorial.TutorialFUn();
    });
    // DoorOpen is stored before the objectives are shown, since objectiveContinue() reads it to
    // choose between the ending and the room.
    ladder("door", puzzle3, KeyInLock).play("a1", puzzle3 >= KeyInLock).rest("a2", [this] {
      puzzle3 = DoorOpen;
      showObjectives();
    });
  }

  // The switch lies about.
  void zoom4Handler() {
    enterCloseUp("main1");
    collectable(clip("obj2"), Switch, puzzle4);
  }

  // The socket takes the switch, and a tap turns it on.
  void zoom5Handler() {
    enterCloseUp("main1");
    if (puzzle5 < SwitchPlaced) Mcfun(SomethingFits);
    // The rungs follow `puzzle5`: a1 waits for the drop that sets SwitchPlaced, a2 arms the tap,
    // and a3 returns to the room. The refresh after a2 brings up tutorial row 12, which needs
    // SwitchPlaced, after the drop has hidden the row before it.
    ladder("mc5", puzzle5)
        .rest("a1")
        .rest("a2", [this] { onTap(clip("mc5"), [this] { switchOn(); }); })
        .then([this] { tutorial.TutorialFUn(); })
        .rest("a3", [this] { goToAfter(200ms, "main1"); });
  }

  void switchOn() {
    // The tap is disarmed first, so that a second one cannot run this again. The step is stored
    // before frame a3, whose rung leads to the room, where the box's animation needs it.
    disarm(clip("mc5"));
    puzzle5 = SwitchOn;
    click();
    tutorial.hide();
    clip("mc5").gotoAndStop("a3");
  }

  // The locket opens on a tap and holds the key and the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    // While the tutorial runs, the first entry after the key was taken is sent straight back to
    // the room. Moving the step from 2 to 3 makes that happen once, and `>= KeyTaken` still holds
    // everywhere else.
    if (tutorial.runs() && ipuzzle2.value() == KeyTaken) {
      ipuzzle2 = LocketRevisited;
      return goTo("main1");
    }
    ladder("mc4", ipuzzle2)
        .tap("a1", "locketopen")
        .take("a2", "obj1", Key)
        .then([this] {
          if (!starTaken()) tutorial.hide();
        })
        .star("star1");
  }

  // The door lock waits for the key.
  void zoom3Handler() {
    enterCloseUp("main1");
    showWhen(puzzle3 >= KeyInLock, {"just"});
    if (puzzle3 < KeyInLock) Mcfun(SomethingFits);
    ladder("mc3", puzzle3).rest("a1").rest("a2", [this] {
      clip("mc3").nextFrame();
      goToAfter(200ms, "main1");
    });
  }

  // Knocking on the box, five times in a row while the arrow is on a target. Nothing depends on it.
  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1).rest("a1", [this] { minitask(); }).rest("a2");
  }

  void minitask() {
    clip("mc1.enbar").gotoAndStop(1);
    onPress(clip("mc1.donebtn"), [this] { donebtnFun(); });
    // A press only starts the hand. The knock is counted when the hand reaches a2, where knocked()
    // puts it back on a1 for the next press.
    ladder("mc1.hand1").rest("a1").rest("a2", [this] { knocked(); });
  }

  void donebtnFun() {
    if (knocking.onTarget(clip("mc1.arr"))) {
      playsound("nocksound");
      playLocked(clip("mc1.hand1"));
    } else {
      Mcfun(Missed);
      // One miss empties the bar: after four hits it stands on frame 5, and a miss returns it to
      // frame 1, so five more are needed.
      clip("mc1.enbar").gotoAndStop(1);
    }
  }

  void knocked() {
    clip("mc1.hand1").gotoAndStop("a1");
    clip("mc1.enbar").nextFrame();
    if (clip("mc1.enbar").currentFrame() < kFullBar) return;
    puzzle1 = 1;
    goToAfter(200ms, "main1");
  }

  std::vector<DropRule> dropRules() {
    return {
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Switch},
         .variable = puzzle5,
         .value = SwitchPlaced,
         .sound = "clicknew",
         .effect =
             [this] {
               clip("just").show();
               tutorial.hide();
             }},
        {.scene = "zoom3",
         .target = "mc3",
         .at = "a1",
         .items = {Key},
         .variable = puzzle3,
         .value = KeyInLock,
         .sound = "boxopen",
         .effect =
             [this] {
               clip("just").show();
               // The key in the lock is what the last tutorial row leads to, so the tutorial ends
               // here instead of being hidden until its next refresh.
               tutorial.finish();
             }},
    };
  }

  // Within a scene the first row that applies wins, so the rows follow the order of play and an
  // `always()` row closes each scene. With the switch taken but the cat still in her box, zoom3
  // passes over its `puzzle4` row and points at the socket. The `shown` rows rely on
  // main1Handler() hiding each spot once its work is done.
  std::vector<HintRule> hintRules() const {
    return {
        {"main1", puzzle3 >= KeyInLock, hint::pointer(5)},
        {"main1", shown("zoom4"), hint::spot(1)},
        {"main1", shown("zoom5"), hint::spot(2)},
        {"main1", shown("zoom2"), hint::spot(3)},
        {"main1", shown("zoom3"), hint::spot(4)},
        {"main1", always(), hint::back()},

        {"zoom1", always(), hint::text(11).id(14)},

        {"zoom2", at("mc4", "a1"), hint::pointer(2)},
        {"zoom2", ipuzzle2 < KeyTaken, hint::pointer(3)},
        {"zoom2", always(), hint::back()},

        {"zoom3", at("mc3", "a2"), hint::back()},
        {"zoom3", puzzle4 < SwitchTaken, hint::spot(1).in("main1").id(1)},
        {"zoom3", puzzle5 < CatOut, hint::spot(2).in("main1").id(2)},
        {"zoom3", ipuzzle2 < KeyTaken, hint::spot(3).in("main1").id(3)},
        {"zoom3", always(), hint::item(Key).hand(11).id(5)},

        {"zoom4", puzzle4 < SwitchTaken, hint::pointer(4)},
        {"zoom4", always(), hint::back()},

        {"zoom5", puzzle4 < SwitchTaken, hint::spot(1).in("main1").id(1)},
        {"zoom5", at("mc5", "a1"), hint::item(Switch).handOnce(12).id(4)},
        {"zoom5", puzzle5 < SwitchOn, hint::pointer(5)},
        {"zoom5", always(), hint::back()},
    };
  }

  std::string firstScene() override { return !cutscene1 ? "zoom11" : Room::firstScene(); }

  void objectiveContinue() override { goTo(puzzle3 >= DoorOpen ? "zoom12" : "main1"); }

  void OncompleteFunction1() override {
    // The exact test and the move on to SwitchStowed make the return to the room happen once, so
    // that picking up the key later does not trigger it again.
    if (puzzle4 == SwitchTaken) {
      puzzle4 = SwitchStowed;
      goTo("main1");
    }
    if (ipuzzle2 >= KeyTaken && !puzzlesolved18) {
      // The flag is set before the objectives appear, so a later call cannot show the key's
      // objective twice.
      puzzlesolved18 = true;
      showObjectives(200ms);
    }
  }

  void sceneEntered() override { tutorial.TutorialFUn(); }
  void pickUpStarted() override { tutorial.hide(); }
  bool tutorialUnderWay() const override { return tutorial.underWay(); }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_1)
