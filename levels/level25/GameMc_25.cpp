// Level 25: a townhouse music room at deep-blue twilight, a magnolia in blossom at the tall window.
// The gilt mirror's crest gives the code of the music case; the case holds the piano's missing
// octave of inlaid keys, and the sheet on the music stand, set on the piano's desk, is the melody
// to play on them. The piano's drawer then slides out on a paper knife, which cuts the cord round
// the bound scores on the shelf; the hollow score holds the key of the door.
#include <string>

#include "engine/Room.h"
#include "engine/mechanics/SequencePad.h"
#include "levels/level25/Answers.h"

namespace level25 {
namespace {

using namespace engine;

enum Item { Piano = 1, PianoNotes, Key, Knife };

enum CaseStep { LockShown = 1, CodeAccepted, PianoTaken };
enum PianoStep { KeysSet = 1, NotesSet, MelodyPlayed, KnifeTaken };
enum ScoresStep { CordCut = 1, KeyTaken };
enum Message { ClueUnseen = 2, ItemMissing = 6 };
// The frames of a key of the octave: the pad's idle, pressed and wrong ones, and a dip that
// lights nothing.
enum KeyFrame { KeyIdle = 1, KeyDipped = 4 };

// The hot spots of the room, in the order of its spot hints.
enum Spot { MusicStand = 1, Mirror, MusicCase, UprightPiano, Shelf, Door };
// The frames of `FreeZoomHintpath_mc`.
enum Pointer { CaseClasp = 2, PianoInCase, NotesOnStand, KeyInScore, KnifeInDrawer = 15 };
// The frames of `mcHintContainer`.
enum Text { CaseCode = 11, MelodyHint };
// The frames of `InvenHintpath_mc` to which the hand flies: the key bed, the piano's desk (where
// the door's keyhole also stands in its close-up) and the cord.
enum Hand { IntoKeyBed = 11, OntoDeskOrLock, OntoCord };

class GameMc_25 : public Room {
 public:
  using Room::Room;

 private:
  Variable puzzle1 = counter("puzzle1");    // the mirror's crest was seen
  Variable puzzle2 = counter("puzzle2");    // CaseStep
  Variable puzzle3 = counter("puzzle3");    // the sheet of music is taken
  Variable puzzle4 = counter("puzzle4");    // PianoStep
  Variable puzzle5 = counter("puzzle5");    // ScoresStep
  Variable puzzle6 = counter("puzzle6");    // the door is open
  Variable puzzle45 = counter("puzzle45");  // the objective screen; 2 once shown with the door open

  Rules rules() override {
    return {
        .scenes = {TESSIVAR_SCENE(main1), TESSIVAR_SCENE(zoom1), TESSIVAR_SCENE(zoom2),
                   TESSIVAR_SCENE(zoom3), TESSIVAR_SCENE(zoom4), TESSIVAR_SCENE(zoom5),
                   TESSIVAR_SCENE(zoom6)},
        .spots = {"zoom3", "zoom1", "zoom2", "zoom4", "zoom5", "zoom6"},
        .items = {{Piano}, {PianoNotes}, {Key}, {Knife}},
        .drops = dropRules(),
        // The right signs before the mirror's crest has been looked at do not open the case: the
        // card by its wheels, up close and in the room, asks after the mirror until it has been
        // seen, and then carries a rough copy of its crest.
        .askingCards = {{.asked = "mirrorAsked",
                         .clips = {"mc2.card", "mirrorCard"},
                         .questions = {{.seen = puzzle1.isSet()}},
                         .gone = puzzle2 >= CodeAccepted}},
        .hints = hintRules(),
        .objectives = {puzzle6.isSet()},
        .progress = {.step = 17,
                     .milestones = {puzzle1.isSet(), puzzle2 >= PianoTaken, puzzle3.isSet(),
                                    puzzle4 >= MelodyPlayed, puzzle5 >= KeyTaken, puzzle6.isSet()},
                     .finished = puzzle6.isSet()},
        .ending = {.exitOpen = puzzle6.isSet()},
        .pressResetsPointer = true,
    };
  }

  // The music room shows what was done in its close-ups. Once the door stands open, the room
  // holds still a moment and the objective screen shows it done.
  void main1Handler() {
    enterRoom();
    showRoom();
    hideWhen(puzzle2 >= CodeAccepted, {"zoom1"});
    hideWhen(puzzle2 >= PianoTaken, {"zoom2"});
    hideWhen(puzzle3.isSet(), {"zoom3", "obj2"});
    hideWhen(puzzle4 >= KnifeTaken, {"zoom4"});
    hideWhen(puzzle5 >= KeyTaken, {"zoom5"});
    hideWhen(puzzle6.isSet(), {"zoom6"});
    if (puzzle6.isSet() && puzzle45 < 2) showObjectives(1000ms);
  }

  // The case, the piano, the scores and the door as the room shows them; none of them answers a
  // tap here.
  void showRoom() const {
    const char* box[] = {"a1", "a2", "a3", "a3"};
    clip("mc2").gotoAndStop(box[puzzle2.value()]);
    if (puzzle2 >= CodeAccepted) hideWhen(puzzle2 >= PianoTaken, {"mc2.obj1"});
    const char* piano[] = {"a1", "a2", "a3", "a4", "a4"};
    clip("mc4").gotoAndStop(piano[puzzle4.value()]);
    if (puzzle4 >= MelodyPlayed) hideWhen(puzzle4 >= KnifeTaken, {"mc4.obj4"});
    clip("mc5").gotoAndStop(puzzle5 >= CordCut ? "a2" : "a1");
    if (puzzle5 >= CordCut) hideWhen(puzzle5 >= KeyTaken, {"mc5.obj3"});
    clip("mc6").gotoAndStop(puzzle6.isSet() ? "a2" : "a1");
  }

  // The gilt mirror over the piano: four enamel medallions in its crest.
  void zoom1Handler() const {
    enterCloseUp("main1");
    puzzle1 = 1;
  }

  // The lacquered music case on the table by the chaise: its clasp plate lifts off four wheels,
  // which open the lid only for one who has looked at the mirror's crest.
  void zoom2Handler() {
    enterCloseUp("main1");
    ladder("mc2", puzzle2)
        .tap("a1", "clicknew")
        .wheels("a2", {.answer = ansarr2,
                       .clue = puzzle1.isSet(),
                       .sound = "boxopen",
                       .locksOpening = true,
                       .askingCard = "mirrorAsked"})
        .then([this] {
          if (!puzzle1) Mcfun(ClueUnseen);
        })
        .take("a3", "obj1", Piano)
        .then([this] { showAnswer(clip("mc2"), ansarr2); });
  }

  // The music stand by the piano, with a sheet of music on it.
  void zoom3Handler() const {
    enterCloseUp("main1");
    collectable(clip("obj2"), PianoNotes, puzzle3);
  }

  // The upright piano: an octave of keys is missing from its key bed, and its desk is bare. With
  // both in place the seven inlaid keys play, and the melody on the sheet slides the drawer under
  // the keyboard open on the paper knife.
  void zoom4Handler() {
    enterCloseUp("main1");
    ladder("mc4", puzzle4)
        .rest("a1",
              [this] {
                if (!holds(Piano).holds()) Mcfun(ItemMissing);
              })
        .rest("a2",
              [this] {
                if (!holds(PianoNotes).holds()) Mcfun(ItemMissing);
                for (int key = 1; key <= kKeys; ++key) dipsUnheard(key);
              })
        .rest("a3",
              [this] {
                openSequencePad(*this, clip("mc4"),
                                {.buttons = kKeys,
                                 .answer = puz2strsz3,
                                 .meter = "loadMc",
                                 .meterStep = 10,
                                 .sound = "piano",
                                 .solved = [this] { melodyPlayed(); }});
              })
        .take("a4", "obj4", Knife);
  }

  // With the rack still bare a key only dips under the finger, lights nothing and says that
  // something is missing.
  void dipsUnheard(int key) const {
    const stage::Clip pressed = clip("mc4.n" + std::to_string(key));
    onPress(pressed, [this, pressed] {
      pressed.gotoAndStop(KeyDipped);
      click();
      Mcfun(ItemMissing);
      after(150ms, [pressed] { pressed.gotoAndStop(KeyIdle); });
    });
  }

  // Input is locked from the solving note until the drawer has slid open.
  void melodyPlayed() const {
    puzzle4 = MelodyPlayed;
    playsound("slide");
    playLocked(clip("mc4"));
  }

  // The bound scores on the lowest shelf, tied with a sealed cord; cut, the top volume falls open
  // on a hollow that holds the Key.
  void zoom5Handler() {
    enterCloseUp("main1");
    ladder("mc5", puzzle5).rest("a1").take("a2", "obj3", Key);
  }

  // The panelled door to the landing. The Key turns in its lock and it swings open; the room then
  // sees it stand open.
  void zoom6Handler() {
    enterCloseUp("main1");
    ladder("mc6", puzzle6).rest("a1").rest("a2", [this] {
      if (inScene("zoom6").holds()) goTo("main1");
    });
  }

  void objectivesEntered() override {
    if (puzzle6.isSet()) puzzle45 = 2;
  }

  std::vector<DropRule> dropRules() const {
    return {
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a1",
         .items = {Piano},
         .variable = puzzle4,
         .value = KeysSet,
         .sound = "clicknew"},
        {.scene = "zoom4",
         .target = "mc4",
         .at = "a2",
         .items = {PianoNotes},
         .variable = puzzle4,
         .value = NotesSet,
         .sound = "clicknew"},
        {.scene = "zoom6",
         .target = "mc6",
         .at = "a1",
         .items = {Key},
         .variable = puzzle6,
         .value = 1,
         .sound = "door_open"},
        {.scene = "zoom5",
         .target = "mc5",
         .at = "a1",
         .items = {Knife},
         .variable = puzzle5,
         .value = CordCut,
         .sound = "knife"},
    };
  }

  std::vector<HintRule> hintRules() const {
    const auto back = [](Spot spot, int id) { return hint::spot(spot).in("main1").id(id); };
    const Condition unplayed = puzzle4 < MelodyPlayed;
    const Condition uncut = puzzle5 < CordCut;
    const Condition locked = puzzle6 < 1;
    return {
        {"main1", shown("zoom3"), hint::spot(MusicStand)},
        {"main1", shown("zoom1") && !puzzle1, hint::spot(Mirror)},
        // The case's glow comes again until it has given up the keys: every spot after it waits
        // for them, so moving on would only send the player back here at a price.
        {"main1", shown("zoom2"), hint::spot(MusicCase)},
        {"main1", shown("zoom4"), hint::spot(UprightPiano)},
        {"main1", shown("zoom5"), hint::spot(Shelf)},
        {"main1", shown("zoom6"), hint::spot(Door)},
        {"main1", always(), hint::back()},

        {"zoom1", puzzle2 < PianoTaken, back(MusicCase, 3)},
        {"zoom1", always(), hint::back()},

        {"zoom2", at("mc2", "a1"), hint::pointer(CaseClasp)},
        {"zoom2", puzzle2 < CodeAccepted && !puzzle1, back(Mirror, 1)},
        {"zoom2", puzzle2 < CodeAccepted, hint::text(CaseCode).id(2)},
        {"zoom2", puzzle2 < PianoTaken, hint::pointer(PianoInCase)},
        {"zoom2", always(), hint::back()},

        {"zoom3", !puzzle3, hint::pointer(NotesOnStand)},
        {"zoom3", always(), hint::back()},

        {"zoom4", unplayed && !puzzle1, back(Mirror, 1)},
        {"zoom4", unplayed && puzzle2 < PianoTaken, back(MusicCase, 3)},
        {"zoom4", puzzle4 < KeysSet, hint::item(Piano).hand(IntoKeyBed).id(4)},
        {"zoom4", unplayed && !puzzle3, back(MusicStand, 5)},
        {"zoom4", puzzle4 < NotesSet, hint::item(PianoNotes).hand(OntoDeskOrLock).id(6)},
        {"zoom4", unplayed, hint::text(MelodyHint).id(7)},
        {"zoom4", puzzle4 < KnifeTaken, hint::pointer(KnifeInDrawer)},
        {"zoom4", always(), hint::back()},

        {"zoom5", uncut && !puzzle1, back(Mirror, 1)},
        {"zoom5", uncut && puzzle2 < PianoTaken, back(MusicCase, 3)},
        {"zoom5", uncut && !puzzle3, back(MusicStand, 5)},
        {"zoom5", uncut && puzzle4 < KnifeTaken, back(UprightPiano, 25)},
        {"zoom5", uncut, hint::item(Knife).hand(OntoCord).id(26)},
        {"zoom5", puzzle5 < KeyTaken, hint::pointer(KeyInScore)},
        {"zoom5", always(), hint::back()},

        {"zoom6", locked && !puzzle1, back(Mirror, 1)},
        {"zoom6", locked && puzzle2 < PianoTaken, back(MusicCase, 3)},
        {"zoom6", locked && !puzzle3, back(MusicStand, 5)},
        {"zoom6", locked && puzzle4 < KnifeTaken, back(UprightPiano, 25)},
        {"zoom6", locked && puzzle5 < KeyTaken, back(Shelf, 12)},
        {"zoom6", locked, hint::item(Key).hand(OntoDeskOrLock).id(11)},
        {"zoom6", always(), hint::back()},
    };
  }
};

}  // namespace
}  // namespace level25

TESSIVAR_LEVEL(level25::GameMc_25)
