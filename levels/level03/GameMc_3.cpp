// Level 3: in an astronomer's dark attic, a torn star chart opens the box with the door's key.
#include "engine/Room.h"

namespace {

using namespace engine;

enum Item { LeftBall = 1, RightBall, LeftPaper, RightPaper, Key };
enum Message { TryKey = 1, NeedsCode = 3, TooDark = 8 };
enum Spot { SwitchSpot = 1, DrawerSpot, BoardSpot, BoxSpot, DoorSpot };

enum LightStep { SwitchFlipped = 1, LightsOn };
enum DrawerStep { DrawerOpen = 1, LeftBallTaken };
enum BallStep { Unfolded = 1, PaperTaken };
enum BoxStep { WheelsShown = 1, BoxOpen, KeyTaken };

// How long the emptied close-up of a ball stays open once its paper is in the bar.
constexpr stage::Millis kBallPutAway = 400ms;

// The wheels' frames: sun, moon, star, star, moon, sun.
const std::vector<int> ansarr7 = {2, 3, 4, 4, 3, 2};

class GameMc_3 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // LightStep
  Variable puzzle2 = counter("puzzle2");    // DrawerStep
  Variable puzzlea1 = counter("puzzlea1");  // the right ball was taken
  Variable ipuzzle1 = counter("ipuzzle1");  // BallStep of the left ball
  Variable ipuzzle2 = counter("ipuzzle2");  // BallStep of the right ball
  Variable puzzle3 = counter("puzzle3");    // the left paper is pinned
  Variable puzzle4 = counter("puzzle4");    // the right paper is pinned
  Variable ipuzzle3 = counter("ipuzzle3");  // the board has shown the code
  Variable puzzle5 = counter("puzzle5");    // BoxStep
  Variable puzzle6 = counter("puzzle6");    // the key was used on the door

  Condition drawerEmpty = puzzle2 >= LeftBallTaken && puzzlea1.isSet();
  Condition chartWhole = puzzle3.isSet() && puzzle4.isSet();

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1),
                   TESSIVAR_SCENE(main2),
                   TESSIVAR_SCENE(zoom1),
                   TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3),
                   TESSIVAR_SCENE(zoom4),
                   TESSIVAR_SCENE(zoom5),
                   {"iner1", [this] { unfold("imc1", ipuzzle1, LeftPaper); }},
                   {"iner2", [this] { unfold("imc2", ipuzzle2, RightPaper); }}},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .items = {{.id = LeftBall, .closeUp = "iner1", .spent = ipuzzle1 >= PaperTaken},
                  {.id = RightBall, .closeUp = "iner2", .spent = ipuzzle2 >= PaperTaken},
                  {LeftPaper},
                  {RightPaper},
                  {Key}},
        .drops = {pinning(LeftPaper, puzzle3),
                  pinning(RightPaper, puzzle4),
                  {.scene = "zoom5",
                   .target = "mc5",
                   .at = "a1",
                   .items = {Key},
                   .variable = puzzle6,
                   .sound = "hintsnd"}},
        .askingCards = {{.asked = "chartAsked",
                         .clips = {"chartCard", "chartCardRoom"},
                         .questions = {{.seen = ipuzzle3.isSet()}},
                         .gone = puzzle5 >= BoxOpen}},
        .hints = hintRules(),
        .objectives = {puzzle6.isSet()},
        .progress = {.step = 20,
                     .milestones = {puzzlea1.isSet(), puzzle2 >= LeftBallTaken, chartWhole,
                                    puzzle5 >= KeyTaken, puzzle6.isSet()},
                     .finished = puzzle6.isSet()},
        .star = {.returnTo = "zoom2", .found = counter("puzzle20")},
        .ending = {.exitOpen = puzzle6.isSet(), .back = "main2"},
        .starTimes = {900, 1200, 1500},
        .sounds = {.click = "clicknew1", .suffix = "_1"},
    };
  }

  // The dark attic. Once the lamps burn, it passes the player straight on to the lit one.
  void main1Handler() {
    enterRoom();
    onPress(clip("z1"), [this] { Mcfun(TooDark); });
    ladder("darkpage", puzzle1, SwitchFlipped)
        .play("a1", puzzle1 >= SwitchFlipped)
        .rest("a2", [this] {
          puzzle1 = LightsOn;
          goTo("main2");
        });
  }

  void zoom1Handler() {
    enterCloseUp("main1");
    ladder("mc1", puzzle1).tap("a1", "clicknew1").rest("a2", [this] { goTo("main1"); });
  }

  // The lit attic shows all that was done in its close-ups, and the unlocked door swings wide.
  void main2Handler() {
    enterRoom();
    ladder("mc2", puzzle2).rest("a1").rest("a2", [this] {
      hideWhen(puzzle2 >= LeftBallTaken, {"mc2.obj1"});
      hideWhen(puzzlea1.isSet(), {"mc2.obj2"});
    });
    hideWhen(drawerEmpty, {"zoom2"});

    showWhen(puzzle3.isSet(), {"p1"});
    showWhen(puzzle4.isSet(), {"p2"});
    showWhen(chartWhole, {"code"});
    hideWhen(puzzle5 >= BoxOpen, {"zoom3"});

    ladder("mc4", puzzle5).rest("a1").rest("wheels").rest("a2", [this] {
      hideWhen(puzzle5 >= KeyTaken, {"mc4.obj1", "zoom4"});
    });

    if (!puzzle6) return;
    clip("zoom5").hide();
    playsound("keyhit");
    play(clip("mc5"));
    showObjectives(500ms);
  }

  // The drawer opens on a tap and holds the two paper balls and the hidden star.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "boxopen")
        .take("a2", "obj1", LeftBall)
        .then([this] { collectable(clip("mc2.obj2"), RightBall, puzzlea1); })
        .star("star1");
  }

  // One tap opens a ball out, and the opened paper is the one kept: it goes to the bar at once, in
  // place of the ball. A game left with the ball opened gets the paper on the next visit.
  void unfold(const std::string& ball, const Variable& step, Item paper) {
    ladder(ball, step).tap("a1", "paperopen").rest("a2", [=, this] {
      if (step >= PaperTaken) return clip(ball).hide();
      pickUp(clip(ball), paper, step);
    });
  }

  // Once its paper is in the bar, a ball's close-up has nothing left to show, and closes by itself
  // on the view it was opened from.
  void OncompleteFunction1() override {
    const Condition emptied = (inScene("iner1") && ipuzzle1 >= PaperTaken) ||
                              (inScene("iner2") && ipuzzle2 >= PaperTaken);
    if (emptied.holds()) closeItemCloseUpAfter(kBallPutAway);
  }

  // The board shows the code once both papers are pinned to it.
  void zoom3Handler() {
    enterCloseUp("main1");
    showBoard();
  }

  void showBoard() const {
    showWhen(puzzle3.isSet(), {"mc3.p1"});
    showWhen(puzzle4.isSet(), {"mc3.p2"});
    if (!chartWhole) return;
    clip("mc3").gotoAndStop("a2");
    ipuzzle3 = 1;
  }

  DropRule pinning(Item paper, const Variable& pinned) const {
    return {.scene = "zoom3",
            .target = "mc3",
            .items = {paper},
            .variable = pinned,
            .sound = "boxopen",
            .effect = [this] { showBoard(); },
            .then = DropRule::Then::Stay};
  }

  // A tap bares the box's wheels, which open it for nobody who has not seen the code: the right
  // signs before that bring the card that asks after the board. The lid opens with input held.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle5)
        .tap("a1", "clicknew1")
        .wheels("a2", {.answer = ansarr7,
                       .clue = ipuzzle3.isSet(),
                       .sound = "boxopen",
                       .locksOpening = true,
                       .askingCard = "chartAsked"})
        .then([this] {
          if (!ipuzzle3) Mcfun(NeedsCode);
        })
        .take("a3", "obj1", Key);
  }

  // The door waits for the key. A player who left while it opened goes on from the room.
  void zoom5Handler() {
    enterCloseUp("main2");
    ladder("mc5", puzzle6)
        .rest("a1",
              [this] {
                if (puzzle5 >= KeyTaken) Mcfun(TryKey);
              })
        .rest("a2", [this] {
          stopHints();
          goTo("main2");
        });
  }

  // A row that points at an item is passed over while that item is not held.
  std::vector<HintRule> hintRules() const {
    const auto backTo = [](Spot spot) { return hint::spot(spot).in("main2"); };
    return {
        {"main1", always(), hint::spot(SwitchSpot)},

        {"main2", !drawerEmpty, hint::spot(DrawerSpot)},
        {"main2", always(), hint::item(LeftBall).id(35)},
        {"main2", always(), hint::item(RightBall).id(36)},
        {"main2", !ipuzzle3, hint::spot(BoardSpot)},
        {"main2", shown("zoom4"), hint::spot(BoxSpot)},
        {"main2", shown("zoom5"), hint::spot(DoorSpot)},
        {"main2", always(), hint::pointer(25)},

        {"zoom1", always(), hint::pointer(1)},

        {"zoom2", puzzle2 < DrawerOpen, hint::pointer(2)},
        {"zoom2", puzzle2 < LeftBallTaken, hint::pointer(3)},
        {"zoom2", !puzzlea1, hint::pointer(4)},
        {"zoom2", always(), hint::back()},

        {"zoom3", chartWhole, backTo(BoxSpot).id(34)},
        {"zoom3", always(), hint::item(LeftPaper).hand(11).id(61)},
        {"zoom3", always(), hint::item(RightPaper).hand(12).id(61)},
        {"zoom3", always(), hint::item(LeftBall).id(35)},
        {"zoom3", always(), hint::item(RightBall).id(36)},
        {"zoom3", always(), backTo(DrawerSpot).id(34)},

        {"zoom4", puzzle5 < WheelsShown, hint::pointer(6)},
        {"zoom4", puzzle5 >= KeyTaken, hint::back()},
        {"zoom4", puzzle5 >= BoxOpen, hint::pointer(7)},
        {"zoom4", !drawerEmpty, backTo(DrawerSpot).id(39)},
        {"zoom4", always(), hint::item(LeftBall).id(40)},
        {"zoom4", always(), hint::item(RightBall).id(41)},
        {"zoom4", !ipuzzle3, backTo(BoardSpot).id(42)},
        {"zoom4", always(), hint::text(11).id(43)},

        {"zoom5", !drawerEmpty, backTo(DrawerSpot).id(34)},
        {"zoom5", always(), hint::item(LeftBall).id(35)},
        {"zoom5", always(), hint::item(RightBall).id(36)},
        {"zoom5", !ipuzzle3, backTo(BoardSpot).id(60)},
        {"zoom5", puzzle5 < KeyTaken, backTo(BoxSpot).id(61)},
        {"zoom5", always(), hint::item(Key).hand(13).id(61)},

        {"iner1", ipuzzle1 < PaperTaken, hint::pointer(5)},
        {"iner1", always(), hint::back()},
        {"iner2", ipuzzle2 < PaperTaken, hint::pointer(5)},
        {"iner2", always(), hint::back()},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_3)
