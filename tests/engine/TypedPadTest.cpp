// The typed pad: pads that judge as they are typed and pads that keep a refused entry.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/mechanics/TypedPad.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

// Typing 1 2 3 into two places gives 13 when the last character is replaced and 12 when a full
// text takes no more. Without a length the text keeps all three.
TEST(TypedText, OnceFullReplacesTheLastCharacterOrTypesNothing) {
  struct Case {
    TypedText text;
    const char* typed;
  };
  // Each case is taken by value because typing changes its text and the elements of the list are
  // const.
  for (Case c :
       {Case{TypedText(2), "13"}, Case{TypedText(2, true), "12"}, Case{TypedText(), "123"}}) {
    for (const char character : std::string_view("123")) c.text.type(character);
    EXPECT_EQ(c.text.text(), c.typed);
  }
}

// What the pads have been told, and what they did.
bool clueSeen = false;
int accepted = 0;
int refused = 0;

class PadsLevel : public Room {
 public:
  using Room::Room;

 private:
  Rules rules() override {
    return {.scenes = {{"main1", [this] { enterRoom(); }}, {"zoom3", [this] { padsHandler(); }}}};
  }

  // The three pads share one scene and one pair of counters, so a test that looks at accepted or
  // refused should type into one pad or allow for the others. The digits and letters pads wait for
  // the same clue, while the phone pad is given none.
  void padsHandler() {
    enterCloseUp("main1");
    const Condition clue([] { return clueSeen; });
    // Two places, no enter key: a full entry is judged at once.
    openPad(*this, clip("digits"),
            {.keys = numberedKeys("d", 1, "123"),
             .clearButton = "clear",
             .fields = {"t1", "t2"},
             .fullTakesNoMore = true,
             .keysStayDown = true,
             .answer = "21",
             .clue = clue,
             .beforeClue = TypedPad::BeforeClue::KeepsTheAnswer,
             .accepted = [] { ++accepted; },
             .refused = [] { ++refused; }});
    // One line of any length, shown clipped, judged by the enter button only once the clue holds.
    openPad(*this, clip("letters"),
            {.keys = numberedKeys("k", 1, "ABC"),
             .clearButton = "clear",
             .enterButton = "enter",
             .buttonsClick = true,
             .fields = {"line"},
             .shown = 4,
             .answer = "CAB",
             .clue = clue,
             .beforeClue = TypedPad::BeforeClue::JudgesNothing,
             .keepsRefused = true,
             .accepted = [] { ++accepted; },
             .refused = [] { ++refused; }});
    // One line that takes no more than the answer, judged by its call button.
    openPad(*this, clip("phone"),
            {.keys = numberedKeys("p", 1, "123"),
             .enterButton = "call",
             .fields = {"number"},
             .fullTakesNoMore = true,
             .answer = "12",
             .accepted = [] { ++accepted; },
             .refused = [] { ++refused; }});
  }
};

class Pads : public Bench {
 protected:
  Pads() {
    clueSeen = false;
    accepted = 0;
    refused = 0;
    load<PadsLevel>();
    goTo("zoom3");
  }

  // Turns characters into key clips by their place, so '3' on the digits pad taps digits.d3 and
  // 'C' on the letters pad taps letters.k3. The letters pad takes capitals from A on.
  void type(const std::string& pad, const std::string& keys) {
    const char* prefix = pad == "digits" ? ".d" : pad == "phone" ? ".p" : ".k";
    for (const char key : keys) {
      tap(pad + prefix + std::to_string(std::isdigit(key) ? key - '0' : key - 'A' + 1));
    }
  }
  std::string digits() const { return text("digits.t1") + text("digits.t2"); }
  std::string line() const { return text("letters.line"); }
  std::string text(std::string_view path) const { return shown(path).text(); }
};

TEST_F(Pads, WithoutAnEnterKeyJudgeTheFullEntryAndKeepTheAnswerUntilTheClue) {
  type("digits", "13");
  EXPECT_EQ(digits(), "") << "a wrong entry is blanked at once";
  EXPECT_EQ(refused, 1);

  // The 2 and 1 fill both places with the right answer, but the clue is unseen, so the entry stays
  // without being accepted or refused. The 3 finds no room and is ignored.
  type("digits", "213");
  EXPECT_EQ(digits(), "21") << "the answer stands, and a full display takes no more";
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(accepted, 0);
  tap("digits.clear");
  EXPECT_EQ(digits(), "");
  // Clearing blanks the fields but does not lift the keys. All three have been pressed by now, the
  // 3 as well, although it typed nothing the second time.
  for (const char* key : {"digits.d1", "digits.d2", "digits.d3"}) {
    EXPECT_EQ(shown(key).currentFrame(), 2) << key << " stays down";
  }

  // A full entry is judged as its last key goes in, so the answer has to be typed again once the
  // clue is seen.
  clueSeen = true;
  type("digits", "21");
  EXPECT_EQ(accepted, 1);
  type("digits", "1");
  EXPECT_EQ(accepted, 1) << "an accepted pad takes no more input";
  EXPECT_EQ(digits(), "21");
  goTo("main1");
  goTo("zoom3");
  EXPECT_EQ(shown("digits.d1").currentFrame(), 1) << "a new visit, keys up";
}

TEST_F(Pads, KeepARefusedEntryAndShowTheEndOfALongOne) {
  // Six characters in a line that shows four: the ellipsis takes one place and the last three
  // characters the rest.
  type("letters", "ABCABC");
  EXPECT_EQ(line(), "\u2026ABC");
  tap("letters.enter");
  EXPECT_EQ(refused, 0) << "nothing is judged before the clue";
  EXPECT_EQ(line(), "\u2026ABC");

  clueSeen = true;
  tap("letters.clear");
  // Four characters just fit, so no ellipsis appears. The whole entry is compared, and CCAB is
  // refused although its last three letters are the answer.
  type("letters", "CCAB");
  tap("letters.enter");
  EXPECT_EQ(line(), "CCAB") << "ending with the answer is not the answer, and stays shown";
  EXPECT_EQ(refused, 1);
  // A refused entry stays on this pad, so without clearing, the next keys would be added to it and
  // give CCABCAB.
  tap("letters.clear");
  EXPECT_EQ(line(), "");
  type("letters", "CAB");
  tap("letters.enter");
  EXPECT_EQ(accepted, 1);
}

TEST_F(Pads, ASingleFieldThatTakesNoMoreIgnoresKeysPastTheAnswersLength) {
  // The limit of two comes from the length of the answer, 12. If the 3 replaced the last character
  // instead of being ignored, the entry would be 13 and the call refused.
  type("phone", "123");
  EXPECT_EQ(text("phone.number"), "12");
  tap("phone.call");
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace engine
