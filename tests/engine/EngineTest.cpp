// The engine's behaviour that level 1 does not show, on a bare level.
#include <gmock/gmock.h>

#include "engine/Completion.h"
#include "engine/mechanics/StoryText.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

using record::Array;
using testing::ElementsAre;
using testing::IsEmpty;

// A small level with a room, a lock, a puzzle view, four story texts and the close-up of a note.
// Tests load it with chosen saved variables and then tap clips by name. The other levels of
// `EngineTest.cpp` derive from it and change the part their test is about, so a change to a scene,
// item or drop here reaches most tests below.
class BareLevel : public Room {
 public:
  using Room::Room;

 protected:
  // Tests write these numbers into `invFrameHint`: `Array{2}` puts the note in the bar.
  // `StockedLevel` numbers its further items from `Note + 1`, so `Note` has to stay the last one.
  enum Item { Tool = 1, Note };

  // The variables are read back by these names through `saved`, which gives "undefined" as long as
  // nothing was stored. At 1 the lock is open, which also spends the note and opens the exit.
  Variable lock = counter("puzzle1");
  Variable clue = flag("clue");
  // Both drops count here, in the room as well as on the note's seal, so `puzzle2` tells a test
  // that a drop was taken but not where.
  Variable used = counter("puzzle2");

  // The order of the hints matters. In `main1` the hint on the tool, 7, stands before the text, 8,
  // and the engine passes to the text when the tool is not held. The two drops differ in what
  // follows: the one in the room leaves its target as it is, the one on the note moves the note to
  // `a2`.
  Rules rules() override {
    return {
        .scenes = {{"main1", [this] { enterRoom(); }},
                   {"zoom1", [this] { lockHandler(); }},
                   {"zoom41", [this] { puzzleHandler(); }},
                   {"zoom50", [this] { endtextFun(*this); }},
                   {"zoom51", [this] { starttextFun(*this); }},
                   {"zoom52", [this] { endtextFun(*this); }},
                   {"zoom55", [this] { starttextFun(*this); }},
                   {"iner1", [this] { clue = true; }}},
        .items = {{Tool}, {.id = Note, .closeUp = "iner1", .spent = lock >= 1}},
        .drops = {{.scene = "main1",
                   .target = "target",
                   .items = {Tool},
                   .variable = used,
                   .then = DropRule::Then::Stay},
                  {.scene = "iner1",
                   .target = "note",
                   .zone = "note.seal",
                   .items = {Tool},
                   .variable = used,
                   .then = DropRule::Then::Jump,
                   .jumpTo = "a2"}},
        .hints = {{"main1", always(), hint::item(Tool).id(7)},
                  {"main1", always(), hint::text(11).id(8)},
                  {"iner1", always(), hint::spot(1).in("main1").id(9).afterClosing()}},
        .ending = {.exitOpen = lock >= 1},
    };
  }

  void lockHandler() {
    enterCloseUp("main1");
    // Each wheel starts at 1 and runs over three positions, so the answer 3, 1 takes two taps on
    // the first wheel and none on the second. The right code is refused until `clue` is set, which
    // happens when the note's close-up is entered.
    ladder("lock", lock)
        .wheels("a1", {.answer = {3, 1}, .clue = clue.isSet(), .checkButton = "check"})
        .rest("a2");
  }

  void puzzleHandler() {
    // One tap on the tile solves the board, so a test need not play it. A solve stores 3 in
    // `puzzle41` and earns a gem, whereas a skip sets `clue`, which lets a test tell the two ways
    // out apart.
    enterPuzzleView({.exit = "zoom1",
                     .variable = counter("puzzle41"),
                     .solved = 3,
                     .setUp = [this] { onTap(clip("puz41.tile"), [this] { puzzleSolved(); }); },
                     .skipped = [this] { clue = true; },
                     .gem = true});
  }
};

// `load` picks a level by its type alone, so the panel set is a template argument and each set
// becomes a level type of its own.
template <PanelSet set>
class LevelOfSet : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    rules.panels = set;
    return rules;
  }
};

// A bare level with the lock's close-up, whose handler each test level writes.
class LevelWithCloseUp : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // `BareLevel` already lists a `zoom1`, and this entry goes in behind it. The derived levels
    // rely on the handler added here taking effect in spite of the earlier entry.
    rules.scenes.push_back(TESSIVAR_SCENE(zoom1));
    return rules;
  }

 protected:
  virtual void zoom1Handler() = 0;
};

// Uses the hooks and words that are there for levels yet to come. Each hook counts its calls.
class HookedLevel : public LevelWithCloseUp {
 public:
  using LevelWithCloseUp::LevelWithCloseUp;

 private:
  void zoom1Handler() override {
    backLeadsTo("zoom45");
    // `passWhen` belongs to the rung named just before it. Until the note is read the lock rests
    // at `a1`; from then on it goes on to `a2`, with no tap on the lock itself.
    ladder("lock", lock).rest("a1").passWhen(clue.isSet()).rest("a2");
  }

  // Counting rather than setting a flag lets the test tell one call from two: it expects each of
  // the three to stand at exactly 1.
  void inerwindowfun() override { counter("starts").increase(); }
  void objectivesEntered() override { counter("objectives").increase(); }
  void itemCloseUpClosed() override { counter("closings").increase(); }
};

// The lock's close-up counts a moment after it is entered, unless it was left first.
class TimeoutLevel : public LevelWithCloseUp {
 public:
  using LevelWithCloseUp::LevelWithCloseUp;

 private:
  void zoom1Handler() override {
    enterCloseUp("main1");
    // The tests time their waits around these 500 ms: 600 ms is past it, 200 ms is well before it.
    timeout(500ms, [this] { counter("timeouts").increase(); });
  }
};

// Its star marks open the star popup, and its star counter does not.
class StarMarksLevel : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // The assignment replaces the default list instead of adding to it, which is why a tap on
    // `art` opens the popup in a bare level and does nothing in this one.
    rules.star.buttons = {"star"};
    return rules;
  }
};

// Its hint is a pointer, which a press may put away.
template <bool pressResets>
class PointerLevel : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // This replaces the inherited hints, so the pointer is what `Bg_hint` brings up. It carries no
    // id, and the test sees it at once, without answering an offer.
    rules.hints = {{"main1", always(), hint::pointer(1)}};
    rules.pressResetsPointer = pressResets;
    return rules;
  }
};

// Reading the note in its close-up is a quarter of the way.
class ProgressLevel : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // With a single milestone the bar can read 0 or 25: no milestone reached times 25, or one
    // times 25.
    rules.progress = {.step = 25, .milestones = {clue.isSet()}};
    return rules;
  }
};

// The lock's close-up silences the music as it opens.
class HushingLevel : public LevelWithCloseUp {
 public:
  using LevelWithCloseUp::LevelWithCloseUp;

 private:
  void zoom1Handler() override {
    enterCloseUp("main1");
    minigamesound();
  }
};

// A board played in silence, whose back button brings the music back.
class QuietBoardLevel : public BareLevel {
 public:
  using BareLevel::BareLevel;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // The action is exchanged in place, so `zoom41` keeps a single entry. The loop variable has to
    // be a reference, or the new action would go to a copy and be lost.
    for (NamedAction& scene : rules.scenes) {
      if (scene.name != "zoom41") continue;
      scene.action = [this] {
        // `exit` is where a finished board leads. The back button goes to `main1` instead, and it
        // is on that way that the music must return.
        enterPuzzleView({.exit = "zoom1",
                         .variable = counter("puzzle41"),
                         .setUp = [this] { minigamesound(); },
                         .restartsMusic = true});
      };
    }
    return rules;
  }
};

// A bare level with more items than the bar's window shows, which a test can reach into.
class StockedLevel : public BareLevel {
 public:
  // The window shows four slots, so eight items leave four slots to scroll. The expectations below
  // are written as `kItems - 4` and follow a change of this number as long as it stays above four.
  static constexpr int kItems = 8;

  explicit StockedLevel(Pieces& pieces) : BareLevel(pieces) { last = this; }
  // Points to the level built last and is not cleared when that level goes, so use it only while
  // the level is still loaded.
  static inline StockedLevel* last = nullptr;

  Rules rules() override {
    Rules rules = BareLevel::rules();
    // Adds items 3 to 8 to the two inherited ones.
    for (int item = Note + 1; item <= kItems; ++item) rules.items.push_back({item});
    return rules;
  }
};

// The bar is set up through two saved arrays read side by side: `invShownHint` gives the slot and
// `invFrameHint` the item in it. The clip `i1` is then what lies in slot 1, whichever item that
// is.
class Engine : public Bench {
 protected:
  void loadHolding(int item) {
    load<BareLevel>({{"invShownHint", Array{1}}, {"invFrameHint", Array{item}}});
  }

  // Item k in slot k, the tool first.
  void loadStocked() {
    Array slots, items;
    for (int item = 1; item <= StockedLevel::kItems; ++item) {
      slots.push(item);
      items.push(item);
    }
    load<StockedLevel>({{"invShownHint", slots}, {"invFrameHint", items}});
  }

  // The strip's place once it has moved by that many slots.
  stage::Point scrolledBy(stage::Point top, int slots) const {
    // The distance between two neighbouring items is the height of one slot, so the expectation
    // holds no pixel numbers. Scrolling down moves the strip up, hence the minus. The bar must
    // show at least two items when this is called.
    return {top.x, top.y - slots * (shown("i2").position().y - shown("i1").position().y)};
  }

  void holdDownArrow(stage::Millis time) {
    press("mcDownRight");
    wait(time);
    // Letting go where the pointer is ends the press without moving it. Until then the arrow
    // counts as held and the strip goes on scrolling.
    stage.release(stage.pointer());
  }

  void turnWheel(int times) {
    for (int turn = 0; turn < times; ++turn) {
      tap("lock.n1");
      // Gives the wheel time to settle before the next tap. Taps that come faster have a test of
      // their own, which leaves 20 ms between them.
      wait(100ms);
    }
  }
};

TEST(Rating, GivesStarsAndScoreByTheTimePlayed) {
  struct Case {
    int seconds, stars, score;
    const char* text;
  };
  // The limits belong to the better rating: 900 seconds still earn three stars and 901 earn two,
  // while 1500 is still within the last limit. Beyond it there are no stars, but 1000 points
  // remain. Minutes do not turn into hours, so 6000 seconds read "100:00".
  for (const Case& c :
       {Case{0, 3, 10000, "00:00"}, Case{900, 3, 10000, "15:00"}, Case{901, 2, 5000, "15:01"},
        Case{1500, 1, 2500, "25:00"}, Case{6000, 0, 1000, "100:00"}}) {
    const Result result = rate(c.seconds, {900, 1200, 1500}, false);
    EXPECT_EQ(result.starCount, c.stars) << c.text;
    EXPECT_EQ(result.score, c.score) << c.text;
    EXPECT_EQ(result.timeText, c.text);
  }
}

TEST_F(Engine, IgnoresASavedSceneSlotOrItemThatDoesNotExist) {
  // Some of these names are real scenes: `iner1` is the note's close-up, and the engine itself
  // goes to `zoom45` and `cong`. A saved game is still not resumed in them but starts in `main1`.
  for (const char* label : {"zoom7", "cong", "game", "iner1", "zoom45"}) {
    load<BareLevel>({{"labelname", label},
                     {"invShownHint", Array{99, 7, 3, -1, 4}},
                     {"invFrameHint", Array{2, 1, 77, 2}}});
    EXPECT_EQ(level->scene(), "main1") << label;
    // Read in pairs, the arrays give slot 99 with item 2, 7 with 1, 3 with 77, -1 with 2, and slot
    // 4 with no item. One item comes through, the tool, and it shows as `i1` although it was saved
    // for slot 7.
    EXPECT_EQ(shown("i1").currentFrame(), 1);
    EXPECT_FALSE(shown("i2"));
    tap("zoom9");
    EXPECT_EQ(level->scene(), "main1");
    level.reset();
  }
}

TEST_F(Engine, AWheelLockOpensToTheRightCodeOnlyOnceItsClueWasSeen) {
  loadHolding(2);
  tap("zoom1");
  tap("lock.check");
  EXPECT_EQ(shown("Mtxt").currentFrame(), 4);
  // Three taps lead from 1 over 2 and 3 back to 1. The two after that set the wheel to 3, which
  // completes the code, so the next check can fail for the missing clue alone.
  turnWheel(3);
  EXPECT_EQ(shown("lock.a1").currentFrame(), 1) << "a wheel skips its last frame";
  turnWheel(2);
  tap("lock.check");
  EXPECT_EQ(saved("puzzle1"), "undefined");

  tap("i1");
  tap("closeBtn");
  EXPECT_EQ(saved("clue"), "true");
  // The lock was built anew when the note's close-up closed, with its wheels back at 1, so two
  // taps are needed again.
  turnWheel(2);
  tap("lock.check");
  EXPECT_EQ(saved("puzzle1"), "1");
  // Half a second later the opening lock still holds the input. Leaving the scene at this point
  // must release it, or the level would stay locked for good.
  wait(500ms);
  EXPECT_TRUE(level->locked());

  goTo("main1");
  EXPECT_FALSE(level->locked()) << "the clip that held the lock is gone";
  EXPECT_EQ(saved("invFrameHint"), "[]") << "the note is spent";
}

TEST_F(Engine, AWheelCountsEveryTapAlsoWhileItTurns) {
  load<BareLevel>({{"clue", true}});
  tap("zoom1");
  // The taps come 20 ms apart, faster than the button springs back, so each one arrives while it
  // is still pressed. From 1, five steps give 2, 3, 1, 2, 3.
  for (int turn = 0; turn < 5; ++turn) {
    tap("lock.n1");
    wait(20ms);
    EXPECT_FALSE(level->locked());
    EXPECT_EQ(shown("lock.n1").currentFrame(), 2) << "pressed";
  }
  EXPECT_EQ(shown("lock.a1").currentFrame(), 3) << "five steps on a wheel of three";
  wait(100ms);
  EXPECT_EQ(shown("lock.n1").currentFrame(), 1) << "released after the last tap";

  // Three taps with no time between them bring the second wheel round to 1, its place in the
  // answer. If one were lost the wheel would stand at 2 or 3 and the check would fail.
  tap("lock.n2");
  tap("lock.n2");
  tap("lock.n2");
  tap("lock.check");
  EXPECT_EQ(saved("puzzle1"), "1") << "taps in one instant count as well";
}

TEST_F(Engine, ALevelCanStepIntoTheEnginesCourse) {
  load<HookedLevel>({{"invShownHint", Array{1}}, {"invFrameHint", Array{2}}});
  tap("zoom1");
  EXPECT_EQ(shown("lock").currentLabel(), "a1");
  // Slot 1 holds the note. Opening it from the lock sets `clue`, and closing it enters the lock's
  // close-up again, where the ladder now finds its first rung passed.
  tap("i1");
  tap("closeBtn");
  EXPECT_EQ(shown("lock").currentLabel(), "a2") << "the note was read, which passes the rung";
  tap("downbtn");
  EXPECT_EQ(level->scene(), "zoom45");
  for (const char* hook : {"starts", "closings", "objectives"}) EXPECT_EQ(saved(hook), "1") << hook;
}

TEST_F(Engine, APauseEndsADragWithoutADropAndStopsTheScrolling) {
  loadStocked();
  const stage::Point target = shown("target").bounds().centre();
  press("i1");
  stage.move(target);
  // The tool hangs over its target when the pause comes, so the release after the resume would
  // count as a drop if the drag had lived on.
  level->pause();
  level->resume();
  stage.release(target);
  EXPECT_FALSE(shown("_tween"));
  EXPECT_EQ(saved("puzzle2"), "undefined");

  // The same movement without a pause does count, which proves that the target was hit the first
  // time as well.
  press("i1");
  stage.move(target);
  stage.release(target);
  EXPECT_EQ(saved("puzzle2"), "1");

  press("mcDownRight");
  wait(200ms);
  level->pause();
  const stage::Point stopped = shown("mcContainer").position();
  wait(200ms);
  // The strip must have moved before the pause, or standing still afterwards would prove nothing.
  EXPECT_LT(stopped.y, -100);
  EXPECT_EQ(shown("mcContainer").position(), stopped);
}

// However long an arrow is held, the window keeps an item in each of its slots.
TEST_F(Engine, TheBarScrollsNoFurtherThanItsLastItem) {
  loadStocked();
  const stage::Point top = shown("mcContainer").position();
  holdDownArrow(2s);
  // Two seconds are more than the way takes: eight items less the four in the window make four
  // slots.
  EXPECT_EQ(shown("mcContainer").position(), scrolledBy(top, StockedLevel::kItems - 4));
  // The slot and the item are compared in stage coordinates, since their own positions are each
  // relative to a parent.
  const double lastSlot = shown("mcContent.Hhit4").toStage({}).y;
  EXPECT_EQ(shown("i8").toStage({}).y, lastSlot) << "the last item fills the last slot";

  load<BareLevel>({{"invShownHint", Array{1, 2}}, {"invFrameHint", Array{1, 2}}});
  holdDownArrow(1s);
  EXPECT_EQ(shown("mcContainer").position(), top) << "two items fit the window as it stands";
}

// Scrolled as far as its items go, the bar comes back to them once an item has gone.
TEST_F(Engine, TheBarScrollsBackToItsItemsWhenOneGoes) {
  loadStocked();
  const stage::Point top = shown("mcContainer").position();
  holdDownArrow(2s);
  ASSERT_EQ(shown("mcContainer").position(), scrolledBy(top, StockedLevel::kItems - 4));
  StockedLevel::last->visiblefalse(1);
  // Seven items are left, so the strip may be three slots down, one less than before. Otherwise
  // the last slot would stand empty.
  EXPECT_EQ(shown("mcContainer").position(), scrolledBy(top, StockedLevel::kItems - 5));
}

// Progress made in one scene shows in the next, a close-up as well as a room.
TEST_F(Engine, TheProgressBarIsWorkedOutAgainAsEachSceneOpens) {
  load<ProgressLevel>({{"invShownHint", Array{1}}, {"invFrameHint", Array{2}}});
  goTo("zoom1");
  EXPECT_EQ(shown("ProgressMc.Txt").text(), "0");
  // Entering `iner1` sets `clue` in the scene's own action, so the bar has to be worked out after
  // that action to show 25 here already.
  tap("i1");
  ASSERT_EQ(level->scene(), "iner1");
  EXPECT_EQ(shown("ProgressMc.Txt").text(), "25") << "the note's close-up, which reads it";
  tap("closeBtn");
  ASSERT_EQ(level->scene(), "zoom1");
  EXPECT_EQ(shown("ProgressMc.Txt").text(), "25");
  EXPECT_EQ(shown("ProgressMc.lbar").currentFrame(), 25);
}

TEST_F(Engine, AHintOnAnItemThatIsNotHeldIsPassedOver) {
  load<BareLevel>();
  tap("Bg_hint");
  // The bar is empty, so hint 7, which points at the tool, is skipped and 8 is offered. Its text
  // appears once the offer is accepted, at frame 11, the number given in the rule.
  EXPECT_THAT(shell.offered, ElementsAre(8));
  EXPECT_FALSE(shown("mcHintContainer"));
  answer(true);
  EXPECT_EQ(shown("mcHintContainer").currentFrame(), 11);
}

TEST_F(Engine, AHintFollowsItsItemIntoTheWindow) {
  loadStocked();
  // Scrolls the tool out at the top. The glow then has to mark the arrow that leads back to it,
  // and move onto the item itself once it is in the window again.
  holdDownArrow(300ms);
  tap("Bg_hint");
  answer(true);
  EXPECT_TRUE(shown("mcUpLeft").bounds().contains(shown("hintGlow").toStage({})));
  press("mcUpLeft");
  wait(1s);
  EXPECT_FALSE(shown("hintGlow"));
  EXPECT_TRUE(shown("i1.mj.slotGlow"));
}

// A press that the level lets put the pointer away still reaches what it pressed: here the hot
// spot, which opens its close-up.
TEST_F(Engine, APressPutsAPointerAwayWhereTheLevelSaysSo) {
  load<PointerLevel<false>>();
  tap("Bg_hint");
  ASSERT_TRUE(shown("FreeZoomHintpath_mc.mcHintVis.hintGlow"));
  press("target");
  EXPECT_TRUE(shown("FreeZoomHintpath_mc.mcHintVis.hintGlow"));
  stage.release(stage.pointer());

  load<PointerLevel<true>>();
  tap("Bg_hint");
  ASSERT_TRUE(shown("FreeZoomHintpath_mc.mcHintVis.hintGlow"));
  press("target");
  // The pointer is gone on the press itself, before the release. Asking again brings it back, so
  // putting it away does not use the hint up.
  EXPECT_FALSE(shown("hintGlow"));
  EXPECT_FALSE(shown("FreeZoomHintpath_mc"));
  stage.release(stage.pointer());
  tap("Bg_hint");
  EXPECT_TRUE(shown("FreeZoomHintpath_mc.mcHintVis.hintGlow"));
  tap("zoom1");
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_FALSE(shown("hintGlow"));
}

// It points at the close button for nothing, and is offered only once that has closed the view.
TEST_F(Engine, AHintCanWaitForTheItemCloseUpToClose) {
  loadHolding(2);
  tap("i1");
  tap("Bg_hint");
  // While the view is open the glow lies on `closeBtn` and nothing is offered. Hint 9 is sold
  // after the closing, in `main1`, where its spot is.
  EXPECT_THAT(shell.offered, IsEmpty());
  EXPECT_TRUE(shown("closeBtn").bounds().contains(shown("hintGlow").toStage({})));
  tap("closeBtn");
  EXPECT_THAT(shell.offered, ElementsAre(9));
  answer(true);
  wait(100ms);
  EXPECT_TRUE(shown("BGHintpath_mc.mcHintVis.hintGlow"));

  // A close-up that is left another way takes its hint with it, unsold.
  for (const char* button : {"i1", "Bg_hint"}) tap(button);
  // The objective screen takes the player out of the note's close-up without `closeBtn`. The note
  // is then opened and closed once more from the lock, where a hint still waiting from before
  // would show itself as a second offer or a glow.
  for (const char* button : {"levelobj", "downbtn1", "zoom1", "i1", "closeBtn"}) tap(button);
  wait(100ms);
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_THAT(shell.offered, ElementsAre(9));
  EXPECT_FALSE(shown("hintGlow"));
}

// Let go past the edge of the scene, where nothing takes input, the release reaches only the
// stage. The next press on an item, however quick, is a press of its own.
TEST_F(Engine, ADragEndsOnAReleaseThatNoClipHears) {
  // Slot 2 holds the tool and slot 1 the note, so `i2` is the item dragged and `i1` the one whose
  // press opens a close-up.
  load<BareLevel>({{"invShownHint", Array{2, 1}}, {"invFrameHint", Array{1, 2}}});
  const stage::Point bare{640, 730};
  // Guards the premise: if a clip ever covered this point, it could hear the release and the test
  // would no longer check the stage.
  ASSERT_FALSE(stage.hitTest(bare));
  press("i2");
  stage.move(bare);
  stage.release(bare);
  EXPECT_FALSE(shown("_tween"));
  tap("i1");
  EXPECT_EQ(level->scene(), "iner1");
}

// The name of a pressed item moves aside for the buttons of the close-up that the press opens.
TEST_F(Engine, AnItemsNameCoversNoButtonOfTheViewItOpens) {
  loadHolding(2);
  // A press and not a tap: the close-up opens before the release, while the name of the item is
  // still showing.
  press("i1");
  ASSERT_EQ(level->scene(), "iner1");
  const stage::Clip name = shown("cell1.txtmc");
  ASSERT_TRUE(name);
  EXPECT_FALSE(name.bounds().overlaps(shown("closeBtn").bounds()));
  EXPECT_FALSE(shown("cell1.txtmc.tip")) << "away from its slot the tag points at nothing";
}

// The lock's close-up takes the tool on the lock standing at `a2` and, with `twoWays`, on its
// check button too.
template <bool twoWays>
class LockTakesTheTool : public LevelWithCloseUp {
 public:
  using LevelWithCloseUp::LevelWithCloseUp;

  // Builds on the rules of `LevelWithCloseUp`, not of `BareLevel`, or `zoom1` would keep the wheel
  // lock instead of the handler below.
  Rules rules() override {
    Rules rules = LevelWithCloseUp::rules();
    // Bound to `a2`, so this rule applies once `puzzle1` is 1. The rule for the check button names
    // no such place.
    rules.drops.push_back(
        {.scene = "zoom1", .target = "lock", .at = "a2", .items = {Tool}, .variable = fitted});
    if (twoWays) {
      rules.drops.push_back({.scene = "zoom1",
                             .target = "lock.check",
                             .items = {Tool},
                             .variable = fitted,
                             .then = DropRule::Then::Stay});
    }
    return rules;
  }

 private:
  Variable fitted = counter("puzzle3");

  void zoom1Handler() override {
    enterCloseUp("main1");
    // The test looks for `Mtxt` and for started sounds. Both would give away a close-up that was
    // built just to judge a drop.
    Mcfun(1);
    ladder("lock", lock).rest("a1", [this] { playsound("hintsnd"); }).rest("a2");
  }
};

// An item let go on a hot spot opens the close-up only if a rule there takes it as it opens; with
// two rules that could, it stays in the bar to be dropped again there.
TEST_F(Engine, AnItemLetGoOnAHotSpotIsJudgedAsTheCloseUpWouldOpen) {
  const auto letGoOnTheLock = [this] {
    press("i1");
    const stage::Point spot = shown("zoom1").bounds().centre();
    stage.move(spot);
    stage.release(spot);
    wait(500ms);
  };

  // The lock still stands at a1. Nothing of the close-up built unseen is heard or left in sight.
  load<LockTakesTheTool<false>>({{"invShownHint", Array{1}}, {"invFrameHint", Array{1}}});
  // Empties the list of what loading started, so the second call reports what the drop alone has
  // set off.
  audio.takeStarted();
  letGoOnTheLock();
  EXPECT_EQ(level->scene(), "main1");
  EXPECT_EQ(saved("invFrameHint"), "[1]");
  EXPECT_EQ(saved("labelname"), "main1");
  EXPECT_THAT(audio.takeStarted(), IsEmpty());
  EXPECT_FALSE(shown("Mtxt"));

  // With `puzzle1` at 1 the lock stands at `a2`, so both rules could take the tool. The view
  // opens, but the choice is left to the player and the tool stays held.
  load<LockTakesTheTool<true>>(
      {{"invShownHint", Array{1}}, {"invFrameHint", Array{1}}, {"puzzle1", 1}});
  letGoOnTheLock();
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_EQ(saved("invFrameHint"), "[1]");
}

TEST_F(Engine, AnItemIsUsedInsideAnotherItemsCloseUp) {
  load<BareLevel>({{"invShownHint", Array{2, 1}}, {"invFrameHint", Array{1, 2}}});
  // The tool lies in slot 2, whose record is filled while the item is there. Once the tool is used
  // on the seal the record is empty again, and the note is the one item left.
  EXPECT_EQ(saved("inven2"), R"([true,true,1,i1])");
  EXPECT_EQ(saved("inven30"), "[]");
  tap("i1");
  press("i2");
  const stage::Point seal = shown("note.seal").bounds().centre();
  stage.move(seal);
  stage.release(seal);
  EXPECT_EQ(shown("note").currentLabel(), "a2");
  EXPECT_EQ(saved("invFrameHint"), "[2]");
  EXPECT_EQ(saved("inven2"), "[]");
}

TEST_F(Engine, ASolvedPuzzleViewPlaysItsRewardAndIsNeverOfferedAgain) {
  load<BareLevel>();
  tap("zoom41");
  tap("tile");
  EXPECT_FALSE(shown("skipbtn"));
  // The reward is watched at two moments: after 0.5 seconds it still holds the input, and by 1.5
  // seconds it has led on to `zoom1`.
  wait(500ms);
  EXPECT_TRUE(level->locked());
  wait(1s);
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_EQ(saved("puzzle41"), "3");
  // Entering a solved view again leads straight to its exit. The gem count stays at 1, so the
  // reward is not paid a second time.
  goTo("zoom41");
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_EQ(shell.gems, 1);
  EXPECT_EQ(saved("clue"), "undefined") << "only a skip gives it";
}

TEST_F(Engine, TheSkipPopupAndItsGrantEndWithTheirView) {
  load<BareLevel>();
  tap("zoom41");
  tap("skipbtn");
  goTo("main1");
  EXPECT_FALSE(shown("puzzleSkip1"));

  tap("zoom41");
  tap("skipbtn");
  tap("puzzleSkip1.btn1");
  // The view is left while the purchase is still open, so the answer that follows finds nothing to
  // skip and `puzzle41` stays unset.
  tap("skippanels.downbtn");
  answer(true);
  EXPECT_EQ(saved("puzzle41"), "undefined");

  // Now the skip counts as paid from the start. It works with no new offer, so the list still
  // holds the single one from the visit before. A skip earns no gem but sets `clue`.
  shell.paid.insert({PaidHelp::PuzzleSkip, 1});
  tap("zoom41");
  tap("skipbtn");
  wait(20ms);
  EXPECT_EQ(level->scene(), "zoom1");
  EXPECT_THAT(shell.offered, ElementsAre(1)) << "a skip is bought once";
  EXPECT_EQ(shell.gems, 0);
  EXPECT_EQ(saved("clue"), "true");
}

TEST_F(Engine, ALevelSkipEndsAllThatWasUnderWayAndAReplayStartsAfresh) {
  load<BareLevel>({{"labelname", "zoom41"}});
  tap("settings_btn");
  tap("Levelskip");
  tap("close_sound");
  // The tile starts the puzzle's reward while the level skip is still unanswered. The five seconds
  // after the answer give a leftover step of that reward time to change the scene, which must
  // remain `cong`.
  tap("tile");
  shell.skipped = true;
  answer(true);
  wait(5s);
  EXPECT_EQ(level->scene(), "cong");
  EXPECT_EQ(toString(shell.stored), "{}");
  ASSERT_EQ(shell.results.size(), 1);
  EXPECT_EQ(shell.results[0].score, 0);
  EXPECT_EQ(shell.results[0].timeText, "00:00");

  tap("playagnbtn1");
  EXPECT_FALSE(shown("btnContinue"));
  tap("btnPlay");
  EXPECT_EQ(shown("timeText").text(), "00:00") << "a new game's clock, before its first second";
  // This answers the request of the game that was skipped. The new game has to ignore it.
  answer(true);
  wait(2s);
  EXPECT_EQ(level->scene(), "zoom45") << "the old game's grant is void";
  // After two seconds a clock left over from the old game would count along and make this 4.
  EXPECT_EQ(saved("timeCount"), "2") << "one clock runs";

  level.reset();
  // An answer may arrive when the level no longer exists, and must then not reach into it.
  answer(true);
}

TEST_F(Engine, ALevelOfEachSetIsPlayedWithItsOwnPanels) {
  struct Case {
    std::function<void()> load;
    Names classes;
    Leave home;
  };
  // Each case keeps its load as a function, because the set is part of the level's type and cannot
  // be passed as a value.
  const Case cases[] = {
      {[&] { load<LevelOfSet<PanelSet::First>>(); },
       {"fGamePlayUI", "invUI", "skippanel", "Puzzleskip", "Settings_panel", "fgameCong"},
       Leave::ToTitle},
      {[&] { load<LevelOfSet<PanelSet::Second>>(); },
       {"fGamePlayUI2", "invUI", "skippanel2", "Puzzleskip", "Settings_panel2", "fgameCong2"},
       Leave::ToTitle},
      {[&] { load<LevelOfSet<PanelSet::Third>>(); },
       {"fGamePlayUI3", "invUI3", "skippanel3", "Puzzleskip3", "Settings_panel3", "fgameCong3"},
       Leave::ToLevels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classes.front());
    // The shell outlives the levels, so the classes and exits noted for one set are cleared before
    // the next is loaded.
    shell.made.clear();
    shell.left.clear();
    c.load();
    for (const char* button : {"zoom41", "skipbtn", "puzzleSkip1.btn1"}) tap(button);
    answer(true);
    wait(20ms);
    EXPECT_EQ(level->scene(), "zoom1");

    stage.press({1223, 42});  // whichever settings button lies uppermost
    stage.release(stage.pointer());
    for (const char* button : {"level_btn", "Levelskip"}) tap(button);
    answer(true);
    tap("Homebtn");
    EXPECT_THAT(shell.made, testing::IsSupersetOf(c.classes));
    // The first exit comes from `level_btn` in the settings and is the same in each set. The
    // second comes from the home button after the skip, and there the third set differs.
    EXPECT_THAT(shell.left, ElementsAre(Leave::ToLevels, c.home));
    level.reset();
  }
}

TEST_F(Engine, PlayOnTheTitleAsksBeforeItThrowsAGameAway) {
  for (const bool restarts : {false, true}) {
    load<BareLevel>({{"labelname", "zoom1"}, {"puzzle2", 1}});
    goTo("start");
    // A saved game exists, so the button brings up the question and the scene stays `start`.
    // Continuing returns to `zoom1` with `puzzle2` kept; starting anew goes to `zoom45` and drops
    // it.
    tap("TitleBG.btnPlay");
    EXPECT_EQ(level->scene(), "start");
    tap(restarts ? "sharedPopup.btnPlay" : "sharedPopup.btnContinue");
    EXPECT_FALSE(shown("sharedPopup"));
    EXPECT_EQ(level->scene(), restarts ? "zoom45" : "zoom1");
    EXPECT_EQ(saved("puzzle2"), restarts ? "undefined" : "1");
    wait(2s);
    EXPECT_EQ(saved("timeCount"), "2") << "one clock runs";
    level.reset();
  }
}

TEST_F(Engine, ATimeoutLapsesWithItsSceneAndWithTheBackButton) {
  load<TimeoutLevel>();
  tap("zoom1");
  wait(600ms);
  EXPECT_EQ(saved("timeouts"), "1");

  goTo("zoom1");
  wait(200ms);
  tap("downbtn");
  wait(600ms);
  EXPECT_EQ(level->scene(), "main1");
  EXPECT_EQ(saved("timeouts"), "1") << "the back button dropped it";

  goTo("zoom1");
  wait(200ms);
  goTo("zoom2");
  wait(600ms);
  EXPECT_EQ(saved("timeouts"), "1") << "it went with its scene";

  // The first entry would count at 500 ms and the second, made at 200 ms, at 700 ms. The check at
  // 600 ms lies between the two and the one at 800 ms after both, so a timeout that outlived its
  // scene would be caught.
  goTo("zoom1");
  wait(200ms);
  goTo("main1");
  goTo("zoom1");
  wait(400ms);
  EXPECT_EQ(saved("timeouts"), "1") << "the timeout of the first entry lapsed with it";
  wait(200ms);
  EXPECT_EQ(saved("timeouts"), "2");
  EXPECT_FALSE(level->locked());
}

TEST_F(Engine, TheEndingIsReachedAgainAfterGoingBackFromIt) {
  // With `puzzle1` at 1 the exit is open, so the saved `zoom12` is taken up as the ending, in
  // which no music loops. Going back starts one loop, and continuing from the objective screen
  // runs the ending through to `cong`.
  load<BareLevel>({{"puzzle1", 1}, {"labelname", "zoom12"}});
  EXPECT_THAT(audio.loops(), IsEmpty());
  tap("downbtn");
  EXPECT_EQ(audio.loops().size(), 1);
  tap("levelobj");
  tap("downbtn1");
  wait(2s);
  EXPECT_EQ(level->scene(), "cong");
}

TEST_F(Engine, APuzzleViewThatRestartsTheMusicLeavesOneLoopPlaying) {
  load<QuietBoardLevel>();
  // The second visit shows a loop that was added without the first being stopped: the count would
  // then be 2.
  for (int visit = 1; visit <= 2; ++visit) {
    tap("zoom41");
    EXPECT_THAT(audio.loops(), IsEmpty());
    tap("skippanels.downbtn");
    EXPECT_EQ(level->scene(), "main1");
    EXPECT_EQ(audio.loops().size(), 1) << "visit " << visit;
  }
}

TEST_F(Engine, TheObjectiveButtonElsewhereIsABackButton) {
  load<BareLevel>();
  tap("zoom1");
  // The earlier stop in `zoom1` makes the scene to resume differ from the back scene, `main1`, so
  // the result tells which of the two the button used.
  goTo("zoom3");
  tap("downbtn1");
  EXPECT_EQ(level->scene(), "main1") << "the back scene, not the one to resume";
  tap("zoom1");
  tap("levelobj");
  tap("downbtn1");
  EXPECT_EQ(level->scene(), "zoom1") << "on the objective screen it continues";
}

TEST_F(Engine, AHushedMusicWaitsForTheSwitchAResumeOrANewStart) {
  load<HushingLevel>();
  ASSERT_EQ(audio.loops().size(), 1);
  tap("zoom1");
  EXPECT_THAT(audio.loops(), IsEmpty());
  tap("downbtn");
  EXPECT_THAT(audio.loops(), IsEmpty()) << "the room view does not end the hush";
  // Leaving the close-up has not ended the hush; the resume does. The close-up is then entered
  // anew before each further way out, so that there is a silence to end.
  level->pause();
  level->resume();
  EXPECT_EQ(audio.loops().size(), 1);

  tap("zoom1");
  tap("settings_btn");
  tap("btnMute1");
  EXPECT_EQ(audio.loops().size(), 1) << "the switch, thrown in a shell that keeps the music on";
  tap("close_sound");

  tap("downbtn");
  tap("zoom1");
  stage.dispatch([&] { level->restart(); });
  EXPECT_EQ(audio.loops().size(), 1);

  // From here on `minigamesound` has no effect, so the loop begun by the restart plays on inside
  // the close-up.
  shell.effects = false;
  EXPECT_EQ(level->scene(), "zoom45");
  tap("downbtn1");
  tap("zoom1");
  EXPECT_EQ(audio.loops().size(), 1) << "with effects off, nothing is hushed";
}

TEST_F(Engine, TheClipsOfTheDisplayThatTheLevelNamesOpenTheStarPopup) {
  load<BareLevel>();
  tap("art");
  EXPECT_THAT(shell.actions, ElementsAre(ShellAction::StarCheckFun));

  load<StarMarksLevel>();
  // The shell still lists the action of the first level, which would otherwise be taken for one of
  // this level.
  shell.actions.clear();
  tap("art");
  EXPECT_THAT(shell.actions, IsEmpty());
  // The display draws no mark, so there is nothing to tap until one shows.
  level->gameMc().find("mcGamePlayUiContainer.mcGamePlayUI.star.s1").show();
  tap("star");
  EXPECT_THAT(shell.actions, ElementsAre(ShellAction::StarCheckFun));
}

TEST_F(Engine, StoryTextsTurnTheirPagesAndLeadOn) {
  load<BareLevel>();
  goTo("zoom55");
  // The text has three pages: two taps turn them and the third leaves for `zoom45`.
  tap("nxtbtn");
  tap("nxtbtn");
  EXPECT_EQ(level->scene(), "zoom55");
  tap("nxtbtn");
  EXPECT_EQ(level->scene(), "zoom45");
  EXPECT_EQ(saved("puzzlesolved1"), "true");

  goTo("zoom50");
  tap("skipbtn");
  wait(300ms);
  EXPECT_EQ(level->scene(), "zoom45");
  EXPECT_EQ(saved("puzzlesolved2"), "true");

  goTo("zoom51");
  tap("skipbtn");
  // Skipping this text marks it as read but does not change the scene, unlike the text in
  // `zoom50`.
  EXPECT_EQ(level->scene(), "zoom51");
  EXPECT_EQ(saved("puzzlesolved4"), "true");
  goTo("main1");
  goTo("zoom51");
  EXPECT_FALSE(shown("starttext2")) << "it is read once";

  goTo("zoom52");
  tap("nxtbtn");
  EXPECT_EQ(saved("puzzlesolved6"), "true");
  wait(300ms);
  EXPECT_EQ(level->scene(), "cong");
}

}  // namespace
}  // namespace engine
