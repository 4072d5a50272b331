// Level 5: a game box and a cabinet bar the door, until the television beams them away.
#include "engine/Room.h"
#include "engine/mechanics/SwapBoard.h"

namespace {

using namespace engine;

enum Item { ClosedKnife = 1, Toy, OpenKnife, Remote };

enum KnifeStep { KnifeOpen = 1, KnifeTaken };
enum ParcelStep { ParcelCut = 1, ToyTaken };
enum BoxStep { BoardShown = 1, BoardSolved };
enum CabinetStep { RemoteShown = 1, RemoteTaken };
enum TelevisionStep { ButtonShown = 1, ButtonPressed };
enum DoorStep { DoorOpening = 1, DoorOpen };

enum Face { Star = 1, Moon, Rocket, Planet };
const Tiles::Faces puz41frmArr = {Star, Moon, Rocket, Planet};   // the start, row by row
const Tiles::Faces puz41crctArr = {Rocket, Star, Planet, Moon};  // as on the poster

// How long the knife's emptied close-up stays open once the opened knife is in the bar.
constexpr stage::Millis kKnifePutAway = 400ms;

class GameMc_5 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");             // the closed knife is taken
  Variable ipuzzle1 = counter("ipuzzle1");           // KnifeStep
  Variable puzzle2 = counter("puzzle2");             // ParcelStep
  Variable puzzle3 = counter("puzzle3");             // the poster was seen
  Variable puzzle4 = counter("puzzle4");             // BoxStep
  Variable puzzle30 = counter("puzzle30");           // the cabinet has opened
  Variable puzzle5 = counter("puzzle5");             // CabinetStep
  Variable puzzle6 = counter("puzzle6");             // TelevisionStep
  Variable puzzle7 = counter("puzzle7");             // DoorStep
  Variable puzzlesolved20 = flag("puzzlesolved20");  // the objective was shown as done

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .items = {{.id = ClosedKnife, .closeUp = "iner1", .spent = ipuzzle1 >= KnifeTaken},
                  {Toy},
                  {OpenKnife},
                  {Remote}},
        .drops = dropRules(),
        .askingCards = {{.asked = "posterAsked",
                         .clips = {"posterCard", "posterCardRoom"},
                         .questions = {{.seen = puzzle3.isSet()}},
                         .gone = puzzle4 >= BoardSolved}},
        .hints = hintRules(),
        .objectives = {puzzle6 >= ButtonPressed},
        .progress = {.step = 14.2,
                     .milestones = {puzzle1.isSet(), puzzle2 >= ToyTaken, puzzle4 >= BoardSolved,
                                    puzzle5 >= RemoteTaken, puzzle6 >= ButtonPressed,
                                    puzzle7 >= DoorOpen},
                     .finished = puzzle7.isSet()},
        .star = {.returnTo = "zoom5", .countedKey = ""},
        .ending = {.exitOpen = puzzle7 >= DoorOpen},
    };
  }

  // The living room. Its parcel, box and cabinet only show what was done in their close-ups.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"zoom1", "obj1"});
    hideWhen(puzzle2 >= ToyTaken, {"zoom2"});
    hideWhen(puzzle4 >= BoardSolved, {"zoom3", "zoom4"});
    hideWhen(puzzle5 >= RemoteTaken, {"zoom5"});
    hideWhen(puzzle6 >= ButtonPressed, {"mc4", "mc5"});

    ladder("mc2", puzzle2).rest("a1").rest("a2", [this] {
      hideWhen(puzzle2 >= ToyTaken, {"mc2.obj2"});
    });
    showBox();
    ladder("mc5", puzzle30).rest("a1").rest("a2", [this] {
      hideWhen(puzzle5 >= RemoteTaken, {"mc5.obj3"});
      hideWhen(starTaken(), {"mc5.star1"});
    });
    television();
    door();
  }

  void showBox() { ladder("mc4", puzzle4).rest("a1").rest("a2").rest("a3"); }

  // The box feeds the set: its screen `mm` is dark, then snowy, then asks for the remote, and the
  // aerial `tj` crackles. The remote bares the red button.
  void television() {
    clip("mc6.mm").gotoAndStop(1 + puzzle4.value());
    showWhen(puzzle4 >= BoardShown, {"mc6.tj"});
    ladder("mc6", puzzle6)
        .rest("a1")
        .rest("a2", [this] { onTap(clip("mc6.red1"), [this] { mafun44(); }); })
        .rest("a3", [this] { armDoor(); });
  }

  // The red button. The television's film has its own box and cabinet to beam away, and the door
  // takes its tap from the button on.
  void mafun44() const {
    disarm(clip("mc6.red1"));
    hideWhen(true, {"mc4", "mc5"});
    click();
    puzzle6 = ButtonPressed;
    play(clip("mc6"));
    armDoor();
  }

  // Once tapped it opens again at every entry, so that the ending always follows; the first time
  // the objective screen comes between.
  void door() {
    ladder("door").play("a1", puzzle7.isSet()).then([this] { armDoor(); }).rest("a2", [this] {
      puzzle7 = DoorOpen;
      hintloadfun();
      if (!puzzlesolved20) return showObjectives(200ms);
      goToAfter(200ms, "zoom12");
    });
  }

  // With the way clear, the door opens to a tap.
  void armDoor() const {
    if (puzzle6 >= ButtonPressed && !puzzle7) Click_Movefun(clip("door"), puzzle7, "clicknew");
  }

  // The pocket knife lies on the coffee table.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), ClosedKnife, puzzle1);
  }

  // A tap unfolds it, and the opened knife is the one kept: it goes to the bar at once.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "knifeopen").give("a2", "iobj1", OpenKnife);
  }

  // Once the opened knife is in the bar, its close-up has nothing left to show, and closes by
  // itself on the view it was opened from.
  void OncompleteFunction1() override {
    if ((inScene("iner1") && ipuzzle1 >= KnifeTaken).holds()) closeItemCloseUpAfter(kKnifePutAway);
  }

  // It cuts the parcel's string, and there is the toy robot.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2).rest("a1").cue("s1", "cutting").take("a2", "obj2", Toy);
  }

  // The poster shows the tiles in their order; the box yields to nobody who has not seen it.
  void zoom3Handler() const {
    enterCloseUp("main1");
    puzzle3 = 1;
  }

  // With the robot in its niche, the box shows its tiles. Their right order before the poster was
  // looked at brings the card that asks after it.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4).rest("a1").rest("a2", [this] { setUpBoard(); }).rest("a3");
  }

  void setUpBoard() {
    setUpSwapBoard(*this, clip("mc4.puz41"),
                   {.start = puz41frmArr,
                    .answer = puz41crctArr,
                    .clue = puzzle3.isSet(),
                    .askingCard = "posterAsked",
                    .sound = "swap_s",
                    .solved = [this] {
                      puzzle4 = BoardSolved;
                      goToAfter(200ms, "zoom5");
                    }});
  }

  // The solved box opens the cabinet under it, which holds the remote and the hidden star.
  void zoom5Handler() {
    enterCloseUp("main1");
    showBox();
    ladder("mc5", puzzle30)
        .film("a1", puzzle4 >= BoardSolved)
        .then([this] {
          if (puzzle4 >= BoardSolved) puzzle30 = 1;
        })
        .rest("a2",
              [this] {
                if (!puzzle5) puzzle5 = RemoteShown;
                clip("mc5").gotoAndStop("a3");
              })
        .rest("a3", [this] { collectable(clip("mc5.obj3"), Remote, puzzle5, RemoteTaken); })
        .star("star1");
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom2", .target = "mc2", .at = "a1", .items = {OpenKnife}, .variable = puzzle2},
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a1",
         .items = {Toy},
         .variable = puzzle4,
         .sound = "hintsnd"},
        {.scene = "main1",
         .target = "mc6",
         .at = "a1",
         .items = {Remote},
         .variable = puzzle6,
         .sound = "hintsnd",
         .then = DropRule::Then::Step},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { Table = 1, Parcel, Poster, Box, Cabinet, RedButton, Door };
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    const Condition shut = at("mc5", "a1");
    return {
        {"main1", puzzle4 >= BoardShown && !puzzle3, inRoom(Poster).id(88)},
        {"main1", puzzle2 >= ToyTaken && puzzle4 < BoardSolved, inRoom(Box).id(63)},
        {"main1", puzzle5 >= RemoteTaken && !puzzle6, hint::item(Remote).hand(11).id(19)},
        {"main1", puzzle4 >= BoardSolved && puzzle5 < RemoteTaken, inRoom(Cabinet).id(16)},
        {"main1", puzzle6 == ButtonShown, inRoom(RedButton).id(62)},
        {"main1", puzzle6 == ButtonPressed && !puzzle7, inRoom(Door).id(19)},
        {"main1", puzzle1.isSet() && ipuzzle1 < KnifeTaken, hint::item(ClosedKnife).id(11)},
        {"main1", shown("zoom1"), hint::spot(Table)},
        {"main1", shown("zoom2"), hint::spot(Parcel)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(1)},
        {"zoom1", always(), hint::back()},

        {"iner1", ipuzzle1 < KnifeTaken, hint::pointer(7)},
        {"iner1", always(), hint::back()},

        {"zoom2", puzzle2 >= ToyTaken, hint::back()},
        {"zoom2", puzzle2 == ParcelCut, hint::pointer(10)},
        {"zoom2", !puzzle1, inRoom(Table).id(1)},
        {"zoom2", !ipuzzle1, hint::item(ClosedKnife).id(11)},
        {"zoom2", ipuzzle1 == KnifeOpen, hint::item(ClosedKnife).id(13)},
        {"zoom2", always(), hint::item(OpenKnife).hand(11).id(88)},

        {"zoom3", puzzle4 >= BoardShown, inRoom(Box).id(42)},
        {"zoom3", always(), hint::back()},

        {"zoom4", puzzle4 >= BoardSolved, hint::back()},
        {"zoom4", !puzzle1, inRoom(Table).id(7)},
        {"zoom4", puzzle2 < ToyTaken, inRoom(Parcel).id(8)},
        {"zoom4", !puzzle4, hint::item(Toy).hand(12).id(18)},
        {"zoom4", !puzzle3, inRoom(Poster).id(70)},
        {"zoom4", always(), hint::text(11).id(14)},

        {"zoom5", shut && !puzzle1, inRoom(Table).id(12)},
        {"zoom5", shut && puzzle2 < ToyTaken, inRoom(Parcel).id(13)},
        {"zoom5", shut && !puzzle3, inRoom(Poster).id(14)},
        {"zoom5", shut && puzzle4 < BoardSolved, inRoom(Box).id(15)},
        {"zoom5", shut, hint::nothing()},
        {"zoom5", !puzzle5, hint::pointer(13)},
        {"zoom5", puzzle5 < RemoteTaken, hint::pointer(14)},
        {"zoom5", always(), hint::back()},
    };
  }

  void objectiveContinue() override {
    if (puzzle7 >= DoorOpen) puzzlesolved20 = true;
    Room::objectiveContinue();
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_5)
