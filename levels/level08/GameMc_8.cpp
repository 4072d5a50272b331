// Level 8: in a snowed-in mountain hut, a tape and a photograph make the old viewer show the code
// of the box that holds the door's key.
#include "engine/Room.h"

namespace {

using namespace engine;

enum Item { Tape = 1, Book, Picture, Key };
enum Message { DoorLocked = 3 };

enum BookStep { BookOpen = 1, PictureTaken };
enum ViewerStep { PictureIn = 1, TapeIn };
enum BoxStep { DialsShown = 1, BoxOpen, KeyTaken };
enum DoorStep { KeyTurned = 1, DoorOpen };

// The signs of a dial, in the order in which it turns; a dial starts on its first.
enum Sign { Ring = 1, Fir, Flake };

// The sixteen dials, row by row, as the viewer draws them over the photograph: rings in the
// corners, firs along the edges and snowflakes in the middle. The viewer and the hint draw one
// table of the art, `codeSigns`, which the level's tests set on the dials to open the box.
const std::vector<int> ansarr2 = {
    Ring, Fir,   Fir,   Ring,  //
    Fir,  Flake, Flake, Fir,   //
    Fir,  Flake, Flake, Fir,   //
    Ring, Fir,   Fir,   Ring,  //
};

class GameMc_8 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the tape is taken
  Variable puzzle2 = counter("puzzle2");    // the book is taken
  Variable ipuzzle1 = counter("ipuzzle1");  // BookStep
  Variable puzzle3 = counter("puzzle3");    // ViewerStep
  Variable puzzle24 = counter("puzzle24");  // the tape has played: the box may open
  Variable puzzle4 = counter("puzzle4");    // BoxStep
  Variable puzzle5 = counter("puzzle5");    // DoorStep

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(iner1)},
        .spots = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5"},
        .items = {{.id = Tape, .held = puzzle1.isSet() && puzzle3 < TapeIn},
                  {.id = Book,
                   .closeUp = "iner1",
                   .spent = ipuzzle1 >= PictureTaken,
                   .held = puzzle2.isSet() && ipuzzle1 < PictureTaken},
                  {.id = Picture, .held = ipuzzle1 >= PictureTaken && !puzzle3},
                  {.id = Key, .held = puzzle4 >= KeyTaken && !puzzle5}},
        .drops = dropRules(),
        .askingCards = {{.asked = "boxAsked",
                         .clips = {"boxCard"},
                         .questions = {{.seen = puzzle24.isSet()}},
                         .gone = puzzle4 >= BoxOpen}},
        .hints = hintRules(),
        .objectives = {puzzle5 >= DoorOpen},
        .progress = {.step = 24,
                     .milestones = {puzzle1.isSet(), puzzle2.isSet(), puzzle3 >= TapeIn,
                                    puzzle4 >= KeyTaken},
                     .finished = puzzle5.isSet()},
        .ending = {.exitOpen = puzzle5 >= DoorOpen},
        .starTimes = {900, 1200, 1500},
        .sounds = {.pickUp = "object_collect", .hint = "ohintsound", .message = "ohintsound"},
    };
  }

  // The hut. What was done in a close-up shows here too, but too small to read.
  void main1Handler() {
    enterRoom();
    hideWhen(puzzle1.isSet(), {"obj1", "zoom1"});
    hideWhen(puzzle2.isSet(), {"obj2", "zoom2"});
    hideWhen(puzzle4 >= BoxOpen, {"zoom3"});
    hideWhen(puzzle4 >= KeyTaken, {"zoom4"});
    hideWhen(puzzle5.isSet(), {"zoom5"});
    ladder("mc3", puzzle3).rest("a1").rest("a2").rest("a3", [this] { puzzle24 = 1; });
    // Unlike the close-up's, the small box stands closed on its first frame.
    if (puzzle4 >= BoxOpen) {
      clip("mc4").gotoAndStop("a2");
      hideWhen(puzzle4 >= KeyTaken, {"mc4.obj4"});
    } else if (puzzle4 >= DialsShown) {
      clip("mc4").gotoAndStop("a1");
    } else {
      clip("mc4").gotoAndStop(1);
    }
  }

  // The tape lies on the windowsill.
  void zoom1Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj1"), Tape, puzzle1);
  }

  // The book stands on the shelf by the stove.
  void zoom2Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj2"), Book, puzzle2);
  }

  // A tap opens the book at the photograph tucked in it.
  void iner1Handler() {
    ladder("imc1", ipuzzle1).tap("a1", "bookopening").take("a2", "obji1", Picture);
  }

  // The viewer takes the photograph, then the tape, which plays and draws the code over it.
  void zoom3Handler() {
    enterCloseUp("main1");
    ladder("mc3", puzzle3)
        .rest("a1")
        .rest("a2")
        .cue("s1", "tape")
        .cue("s2", "tape")
        .cue("s3", "tape")
        .rest("a3", [this] { puzzle24 = 1; });
  }

  // A tap lifts the cover off sixteen dials; they give way only to the code the tape has shown.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .tap("a1", "clicknew")
        // Input comes back as the winning button springs up, before the box opens.
        .wheels("a2", {.answer = ansarr2,
                       .clue = puzzle24.isSet(),
                       .sound = "keybox",
                       .askingCard = "boxAsked"})
        .take("a3", "obj4", Key)
        // An open box keeps the code that opened it.
        .then([this] { showAnswer(clip("mc4"), ansarr2); });
  }

  // The door stays shut until the key turns in it; then the way out is open.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5)
        .rest("a1",
              [this] {
                if (!puzzle5) Mcfun(DoorLocked);
              })
        .rest("a2", [this] {
          puzzle5 = DoorOpen;
          showObjectives();
        });
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom3", .target = "mc3", .at = "a1", .items = {Picture}, .variable = puzzle3},
        {.scene = "zoom3",
         .target = "mc3",
         .at = "a2",
         .items = {Tape},
         .variable = puzzle3,
         .value = TapeIn},
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Key},
         .variable = puzzle5,
         .sound = "door_open"},
    };
  }

  std::vector<HintRule> hintRules() const {
    enum Spot { TapeSpot = 1, BookSpot, Viewer, Box, Door };
    const auto inRoom = [](Spot spot) { return hint::spot(spot).in("main1"); };
    const Condition bothTaken = puzzle1.isSet() && puzzle2.isSet();
    return {
        {"main1", bothTaken && ipuzzle1 < PictureTaken, hint::item(Book).id(15)},
        {"main1", bothTaken && ipuzzle1 >= PictureTaken && puzzle3 >= TapeIn && puzzle4 < KeyTaken,
         inRoom(Box).id(51)},
        {"main1", shown("zoom1"), hint::spot(TapeSpot)},
        {"main1", shown("zoom2"), hint::spot(BookSpot)},
        {"main1", shown("zoom3"), hint::spot(Viewer)},
        {"main1", shown("zoom4"), hint::spot(Box)},
        {"main1", shown("zoom5"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", !puzzle1, hint::pointer(1)},
        {"zoom1", always(), hint::back()},

        {"zoom2", !puzzle2, hint::pointer(2)},
        {"zoom2", always(), hint::back()},

        {"iner1", !ipuzzle1, hint::pointer(6)},
        {"iner1", ipuzzle1 == BookOpen, hint::pointer(7)},
        {"iner1", always(), hint::back()},

        {"zoom3", !puzzle3 && !puzzle2, inRoom(BookSpot).id(2)},
        {"zoom3", !puzzle3 && ipuzzle1 < PictureTaken, hint::item(Book).id(30)},
        {"zoom3", !puzzle3, hint::item(Picture).hand(11).id(3)},
        {"zoom3", puzzle3 == PictureIn && !puzzle1, inRoom(TapeSpot).id(61)},
        {"zoom3", puzzle3 == PictureIn, hint::item(Tape).hand(12).id(4)},
        {"zoom3", always(), inRoom(Box).id(59)},

        {"zoom4", !puzzle4, hint::pointer(4)},
        {"zoom4", puzzle4 == BoxOpen, hint::pointer(8)},
        {"zoom4", puzzle4 >= KeyTaken, hint::back()},
        {"zoom4", !puzzle1, inRoom(TapeSpot).id(6)},
        {"zoom4", !puzzle2, inRoom(BookSpot).id(7)},
        {"zoom4", ipuzzle1 < PictureTaken, hint::item(Book).id(8)},
        {"zoom4", puzzle3 < PictureIn, inRoom(Viewer).id(72)},
        {"zoom4", puzzle3 < TapeIn, inRoom(Viewer).id(84)},
        {"zoom4", always(), hint::text(11).id(11)},

        {"zoom5", !puzzle1, inRoom(TapeSpot).id(12)},
        {"zoom5", !puzzle2, inRoom(BookSpot).id(13)},
        {"zoom5", ipuzzle1 < PictureTaken, hint::item(Book).id(14)},
        {"zoom5", puzzle3 < TapeIn, inRoom(Viewer).id(79)},
        {"zoom5", !puzzle4, inRoom(Box).id(53)},
        {"zoom5", puzzle4 < KeyTaken, inRoom(Box).id(15)},
        {"zoom5", !puzzle5, hint::item(Key).hand(13).id(17)},
        {"zoom5", always(), hint::nothing()},
    };
  }
};

}  // namespace

TESSIVAR_LEVEL(GameMc_8)
