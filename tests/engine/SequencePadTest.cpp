// The sequence pad: its rules, and a pad on the bare level that shows them.
#include <gtest/gtest.h>

#include "engine/mechanics/SequencePad.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

using Press = Sequence::Press;

// The accepted flag matters just on the press that completes the answer: in the refused case the
// first two presses carry false and are still Right. There the full entry stays until the fourth
// press, which is Wrong although 1 begins the answer, and which empties it.
TEST(Sequence, JudgesEachPressAtItsPlace) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> presses;  // the button, and whether the answer is accepted
    std::vector<Press> results;
    std::vector<int> left;
  };
  const std::vector<int> answer = {1, 2, 1};
  for (const Case& c : {
           // In the second case the wrong press is itself a 1, which could begin the answer 1 2 1.
           // It is thrown away with the rest. Were it kept as a first press, the third 1 would be
           // judged against the 2 and come out Wrong.
           Case{"met",
                {{1, true}, {2, true}, {1, true}},
                {Press::Right, Press::Right, Press::Met},
                {1, 2, 1}},
           Case{"a wrong press begins no new try",
                {{1, true}, {1, true}, {1, true}},
                {Press::Right, Press::Wrong, Press::Right},
                {1}},
           Case{"a wrong last press empties all",
                {{1, true}, {2, true}, {2, true}, {2, true}},
                {Press::Right, Press::Right, Press::Wrong, Press::Wrong},
                {}},
           Case{"refused, and the press after it has no place",
                {{1, false}, {2, false}, {1, false}, {1, true}},
                {Press::Right, Press::Right, Press::Refused, Press::Wrong},
                {}},
       }) {
    Sequence sequence(answer);
    std::vector<Press> results;
    for (const auto& [button, accepted] : c.presses)
      results.push_back(sequence.press(button, accepted));
    EXPECT_EQ(results, c.results) << c.what;
    EXPECT_EQ(sequence.presses(), c.left) << c.what;
    EXPECT_EQ(sequence.met(), c.results.back() == Press::Met) << c.what;
  }
}

// An answer of one button is met by its first press. The press after it is Wrong, yet it does not
// undo the met state.
TEST(Sequence, IsDeafOnceMet) {
  Sequence sequence({3});
  EXPECT_EQ(sequence.press(3), Press::Met);
  EXPECT_EQ(sequence.press(3), Press::Wrong);
  EXPECT_TRUE(sequence.met());
}

// A pad that either of two orders meets, the second the first reversed: each press follows the
// first order that the presses so far begin.
TEST(Sequence, FollowsTheFirstOfSeveralAnswersThatThePressesBegin) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    std::vector<Press> results;
    // Wrong presses add no entry here, so this list can be shorter than the results: the case with
    // seven presses and one wrong has six.
    std::vector<std::size_t> following;  // after each press that is not wrong
  };
  const Press R = Press::Right;
  // In the case with a wrong fifth press, 5 4 3 2 follows the second order, where 1 is due, so 3
  // is Wrong and empties the entry. The 1 and 2 after it are matched against both orders again and
  // follow the first.
  for (const Case& c : {
           Case{"the first order", {1, 2, 3, 4, 5}, {R, R, R, R, Press::Met}, {0, 0, 0, 0, 0}},
           Case{"the second order", {5, 4, 3, 2, 1}, {R, R, R, R, Press::Met}, {1, 1, 1, 1, 1}},
           Case{"a beginning of the first", {1, 2}, {R, R}, {0, 0}},
           Case{"a beginning of the second", {5, 4, 3}, {R, R, R}, {1, 1, 1}},
           Case{"wrong after four right, then judged afresh against both",
                {5, 4, 3, 2, 3, 1, 2},
                {R, R, R, R, Press::Wrong, R, R},
                {1, 1, 1, 1, 0, 0}},
           Case{"a change of order halfway is wrong", {1, 2, 4}, {R, R, Press::Wrong}, {0, 0}},
       }) {
    Sequence sequence = Sequence::anyOf({{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}});
    std::vector<Press> results;
    std::vector<std::size_t> following;
    for (const int button : c.presses) {
      results.push_back(sequence.press(button));
      if (results.back() != Press::Wrong) following.push_back(sequence.following());
    }
    EXPECT_EQ(results, c.results) << c.what;
    EXPECT_EQ(following, c.following) << c.what;
  }

  // Where two answers begin alike, the earlier one is followed until they part.
  Sequence alike = Sequence::anyOf({{1, 2, 3}, {1, 3, 2}});
  EXPECT_EQ(alike.press(1), Press::Right);
  EXPECT_EQ(alike.following(), 0u);
  // After 1 both answers are still possible. The 3 rules out 1 2 3, so the sequence moves over to
  // the second answer and keeps the 1 already pressed. The 2 then completes it.
  EXPECT_EQ(alike.press(3), Press::Right);
  EXPECT_EQ(alike.following(), 1u);
  EXPECT_EQ(alike.press(2), Press::Met);
}

// What the pad has been told, and what it did.
bool clueSeen = false;
// Like clueSeen, this is read through a Condition while the pad is in use, so a test can change it
// in the middle of a visit.
bool heard = true;
// This flag, pressedStays and twoWays are handed over by value when padHandler runs. A test that
// changes one has to leave zoom2 and come back before the pad follows it.
bool wrongLocks = false;
bool pressedStays = false;
std::vector<int> wrongPresses;
bool twoWays = false;  // the pad takes 2 1 3 or 3 1 2, each lighting its row of lamps
int solutions = 0;

class PadLevel : public Room {
 public:
  using Room::Room;

 private:
  Rules rules() override {
    return {.scenes = {{"main1", [this] { enterRoom(); }}, {"zoom2", [this] { padHandler(); }}}};
  }

  // Runs on each visit to zoom2 and sets up a new pad from the flags as they stand at that moment.
  void padHandler() {
    enterCloseUp("main1");
    const std::vector<int> order = {2, 1, 3};
    // One of answer and answers is filled and the other left empty. Each SequenceAnswer pairs an
    // order with the letter its lamps begin with, so 2 1 3 lights l1 to l3 and 3 1 2 lights s1 to
    // s3.
    openSequencePad(
        *this, clip("pad"),
        {.buttons = 3,
         .answer = twoWays ? std::vector<int>{} : order,
         .answers = twoWays ? std::vector<SequenceAnswer>{{order, "l"}, {{3, 1, 2}, "s"}}
                            : std::vector<SequenceAnswer>{},
         .clue = Condition([] { return clueSeen; }),
         .heard = Condition([] { return heard; }),
         .meter = "meter",
         .wrongLocks = wrongLocks,
         .pressedStays = pressedStays,
         .wrongPress = [](int button) { wrongPresses.push_back(button); },
         .solved = [] { ++solutions; }});
  }
};

class Pad : public Bench {
 protected:
  // The flags and counters are globals that outlive a test, so they are put back before the level
  // loads. The visit to zoom2 here already builds a pad with these defaults.
  Pad() {
    clueSeen = false;
    heard = true;
    wrongLocks = false;
    pressedStays = false;
    wrongPresses.clear();
    twoWays = false;
    solutions = 0;
    load<PadLevel>();
    goTo("zoom2");
  }

  int frame(std::string_view path) const { return shown(path).currentFrame(); }

  // Taps follow each other with no wait, so these presses also land while earlier ones are still
  // showing.
  void enter(std::initializer_list<int> buttons) {
    for (const int button : buttons) tap("pad.n" + std::to_string(button));
  }
};

// A button's frames are 1 at rest, 2 pressed and 3 wrong. The answer is 2 1 3, so the second press
// of n2 is wrong because 1 is due.
TEST_F(Pad, ShowsEveryPressAndLosesNoneMadeWhileOneShows) {
  clueSeen = true;
  goTo("main1");
  goTo("zoom2");
  tap("pad.n2");
  EXPECT_EQ(frame("pad.n2"), 2);
  EXPECT_FALSE(level->locked());
  wait(50ms);
  tap("pad.n2");
  EXPECT_EQ(frame("pad.n2"), 3) << "the second press is judged, and wrong";
  wait(100ms);
  EXPECT_EQ(frame("pad.n2"), 3) << "a wrong press shows for longer than a press";
  wait(600ms);
  EXPECT_EQ(frame("pad.n2"), 1);
}

// With pressedStays a right press has no time limit: after a full second n2 and n1 are still in.
// Pressing n1 where 3 is due is wrong, which releases n2 and turns n1 from frame 2 to frame 3
// until its own time runs out.
TEST_F(Pad, KeepsRightPressesInUntilAWrongPressLetsThemAllOutWhenTheLevelSaysSo) {
  pressedStays = true;
  clueSeen = true;
  goTo("main1");
  goTo("zoom2");
  enter({2, 1});
  wait(1000ms);
  EXPECT_EQ(frame("pad.n2"), 2);
  EXPECT_EQ(frame("pad.n1"), 2);
  EXPECT_EQ(frame("pad.n3"), 1);
  EXPECT_TRUE(wrongPresses.empty());
  tap("pad.n1");
  EXPECT_EQ(wrongPresses, std::vector<int>{1}) << "the level hears which press was wrong";
  EXPECT_EQ(frame("pad.n2"), 1) << "let out by the wrong press";
  EXPECT_EQ(frame("pad.n1"), 3);
  wait(1000ms);
  EXPECT_EQ(frame("pad.n1"), 1);
  enter({2, 1, 3});
  EXPECT_EQ(solutions, 1);
  EXPECT_EQ(frame("pad.n3"), 2) << "the last press stays in too";
}

// The two waits bracket the hold: input is still locked 550 ms after the wrong press and free
// again by 650 ms, with the button back at rest.
TEST_F(Pad, AWrongPressHoldsInputWhileItShowsWhenTheLevelSaysSo) {
  wrongLocks = true;
  clueSeen = true;
  goTo("main1");
  goTo("zoom2");
  tap("pad.n2");
  EXPECT_FALSE(level->locked()) << "a right press holds nothing";
  tap("pad.n2");
  EXPECT_TRUE(level->locked());
  wait(550ms);
  EXPECT_TRUE(level->locked());
  wait(100ms);
  EXPECT_FALSE(level->locked());
  EXPECT_EQ(frame("pad.n2"), 1);
}

// Before the clue nothing on the pad may tell right from wrong: wrong presses show frame 2 instead
// of 3, and the meter stays at 1.
TEST_F(Pad, RefusesTheAnswerUntilTheClueWasSeenAndMeetsItOnceAfter) {
  enter({2, 2});
  EXPECT_EQ(frame("pad.n2"), 2) << "before its clue a wrong press shows as any press does";
  wait(1000ms);
  EXPECT_EQ(frame("pad.n2"), 1);
  enter({2, 1, 3});
  EXPECT_EQ(solutions, 0);
  EXPECT_EQ(frame("pad.meter"), 1) << "the meter waits for the clue";
  enter({2});
  EXPECT_EQ(frame("pad.n2"), 2) << "a refused answer is let go, and the next press begins anew";
  enter({1, 3});
  EXPECT_EQ(solutions, 0) << "and is refused again";

  // The clue takes effect without a new visit. That this 2 counts as a first right press also
  // shows that the pad dropped the refused entry, which a bare Sequence would still hold.
  clueSeen = true;
  enter({2});
  EXPECT_EQ(frame("pad.meter"), 2) << "the first right press lights the meter";
  enter({1});
  EXPECT_EQ(frame("pad.meter"), 3);
  enter({3});
  EXPECT_EQ(solutions, 1);
  // The meter stands one above the number of right presses, 2 and then 3, but a met answer takes
  // it to 5 and not to 4.
  EXPECT_EQ(frame("pad.meter"), 5);
  enter({2});
  EXPECT_EQ(solutions, 1) << "the buttons are disarmed";
}

TEST_F(Pad, LightsTheLampOfEachRightPressInTheRowOfTheOrderItFollows) {
  twoWays = true;
  clueSeen = true;
  goTo("main1");
  goTo("zoom2");
  // Joins the frames of a row's three lamps into one string, so "212" means that lamps 1 and 3 are
  // lit and lamp 2 is dark.
  const auto lamps = [this](char row) {
    std::string frames;
    for (int lamp = 1; lamp <= 3; ++lamp) {
      frames += std::to_string(frame(std::string("pad.") + row + std::to_string(lamp)));
    }
    return frames;
  };
  enter({3, 1});
  EXPECT_EQ(lamps('s'), "212") << "lamps go by the button's number";
  EXPECT_EQ(lamps('l'), "111");
  EXPECT_EQ(frame("pad.meter"), 3) << "the meter counts presses of either order";
  // After 3 1 the second order wants 2, so this 3 is wrong. It does not count as the start of a
  // new try either, since the meter falls back to 1.
  enter({3});
  EXPECT_EQ(lamps('s'), "111") << "a wrong press darkens every row";
  EXPECT_EQ(frame("pad.meter"), 1);
  enter({2, 1});
  EXPECT_EQ(lamps('l'), "221");
  enter({3});
  EXPECT_EQ(lamps('l'), "222");
  EXPECT_EQ(lamps('s'), "111");
  EXPECT_EQ(solutions, 1);

  goTo("main1");
  goTo("zoom2");
  EXPECT_EQ(lamps('l'), "111") << "a new visit starts dark";
  enter({3, 1, 2});
  EXPECT_EQ(lamps('s'), "222");
  // The count runs on across visits, so this is one solution for each order.
  EXPECT_EQ(solutions, 2);
}

TEST_F(Pad, UntilItHearsAPressChangesNothingAtAll) {
  heard = false;
  clueSeen = true;
  enter({2, 1});
  EXPECT_EQ(frame("pad.n2"), 1);
  EXPECT_EQ(frame("pad.meter"), 1);

  heard = true;
  enter({2, 1, 3});
  // Had the unheard 2 1 been kept, the next 2 would have been wrong and the answer never met.
  EXPECT_EQ(solutions, 1) << "the presses made before counted for nothing";
}

}  // namespace
}  // namespace engine
