// Level 11 in the running game: the cards on the tin box, the door's code against its clues, and
// the ways out of the cards once the box is open.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level11/Answers.h"
#include "levels/level11/MemoryCards.h"
#include "tests/levels/LevelTest.h"

namespace {

using level11::Card;
using level11::MemoryCards;

pugi::xml_document art(const std::string& file) {
  pugi::xml_document document;
  document.load_file(("levels/level11/" + file).c_str());
  return document;
}

// The code that the halves on the cards give: a half names its first wheel by dots, and the signs
// of that wheel and the next.
std::vector<int> codeOnCards(const std::string& file) {
  std::vector<int> code(4, 0);
  const pugi::xml_document document = art(file);
  for (const auto& use : document.select_nodes("//*[@href='#codeHalf']")) {
    std::map<std::string, int> values;
    std::istringstream with(use.node().attribute("with").value());
    for (std::string pair; with >> pair;) {
      values[pair.substr(0, pair.find('='))] = std::stoi(pair.substr(pair.find('=') + 1));
    }
    code.at(values["first"] - 1) = values["one"];
    code.at(values["first"]) = values["two"];
  }
  return code;
}

TEST(Level11Art, TheCupboardTheBookAndTheHintGiveTheDoorsCodeOnItsWheels) {
  EXPECT_EQ(codeOnCards("places.svg"), level11::ansarr7);
  EXPECT_EQ(codeOnCards("hints.svg"), level11::ansarr7);

  // The cards draw the signs in the order of the wheels' drums, which the answer counts in.
  const pugi::xml_document things = art("things.svg");
  std::vector<std::string> wheel;
  std::vector<std::string> signs;
  for (const auto& use : things.select_nodes("//*[@id='wheel']/*[@href]")) {
    wheel.push_back(use.node().attribute("href").value());
  }
  for (const auto& use : things.select_nodes("//*[@id='signs']/*[@href]")) {
    signs.push_back(use.node().attribute("href").value());
  }
  EXPECT_EQ(wheel, signs);
  EXPECT_EQ(std::ssize(wheel), level11::kSigns);
  EXPECT_EQ(wheel.at(level11::Clover - 1), "#clover");
  for (const int sign : level11::ansarr7) EXPECT_NE(sign, 1) << "a wheel starts on its first sign";
}

TEST(Level11Art, EachPairOfCardsShowsOneFaceOfItsOwn) {
  const pugi::xml_document things = art("things.svg");
  std::map<std::string, std::string> faces;
  for (const auto& use : things.select_nodes("//*[@id='cardBoard']/*[@name]")) {
    std::string with = use.node().attribute("with").value();
    faces[use.node().attribute("name").value()] = with.substr(0, with.find(' '));
  }
  std::set<std::string> distinct;
  for (int pair = 1; pair <= MemoryCards::kPairs; ++pair) {
    EXPECT_EQ(faces[fmt::format("N{}", pair)], faces[fmt::format("S{}", pair)]);
    distinct.insert(faces[fmt::format("N{}", pair)]);
  }
  EXPECT_EQ(std::ssize(distinct), MemoryCards::kPairs);
}

// Open, the pencil case shows what the magnet is for: the stuck pencil's end in the hollow is a
// steel ferrule that glints. No outline of the magnet gives the step away, and the cap says by its
// look that it comes off, so no drawn hand stands on the case at any frame.
TEST(Level11Art, TheOpenCaseShowsASteelEndForTheMagnetAndDrawsNoHand) {
  const pugi::xml_document document = art("iner2.svg");
  const pugi::xml_node view = document.select_node("//*[@name='imc2']").node();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view.select_node(".//*[@href='#level-tap-cue']"));
  EXPECT_FALSE(document.select_node("//*[@stroke-dasharray]")) << "no outline waits for the magnet";
  const pugi::xml_node ferrule = view.select_node(".//*[@name='ferrule']").node();
  ASSERT_TRUE(ferrule);
  EXPECT_STREQ(ferrule.attribute("at").value(), "a2");
  EXPECT_TRUE(ferrule.select_node(".//*[@fill='url(#silver)']")) << "the end is steel";
  EXPECT_TRUE(ferrule.select_node(".//*[@href='#sparkle']")) << "and it glints";
}

TEST(MemoryCardsRules, SevenPairsInOneRunWinAndAnySlipStartsAgain) {
  MemoryCards cards;
  for (int pair = 1; pair <= 5; ++pair) {
    EXPECT_EQ(cards.tap({pair, false}), MemoryCards::Tap::First);
    EXPECT_EQ(cards.tap({pair, true}), MemoryCards::Tap::Second);
    EXPECT_EQ(cards.tap({7, false}), MemoryCards::Tap::Ignored) << "while the test is pending";
    EXPECT_EQ(cards.test(), MemoryCards::Test::Pair);
  }
  // A wrong pair after five found turns every card down.
  cards.tap({7, false});
  cards.tap({6, true});
  EXPECT_EQ(cards.test(), MemoryCards::Test::Mismatch);
  EXPECT_EQ(cards.count(), 0);
  EXPECT_FALSE(cards.faceUp({1, false}));

  for (int pair = 1; pair <= MemoryCards::kPairs; ++pair) {
    cards.tap({pair, true});
    cards.tap({pair, false});
    EXPECT_EQ(cards.test(),
              pair < MemoryCards::kPairs ? MemoryCards::Test::Pair : MemoryCards::Test::Won);
  }
}

TEST(MemoryCardsRules, TouchingACardThatShowsItsFaceTurnsEveryCardDown) {
  struct Case {
    const char* what;
    std::vector<Card> before;  // a test follows the first two
    Card touched;
  };
  for (const Case& c : std::vector<Case>{
           {"a found pair", {{2, false}, {2, true}}, {2, true}},
           {"the first card again", {{3, false}}, {3, false}},
           {"a found pair while a test is pending",
            {{2, false}, {2, true}, {4, false}, {5, true}},
            {2, false}},
       }) {
    MemoryCards cards;
    for (const Card card : c.before) {
      cards.tap(card);
      if (cards.count() == 0 && cards.waitingForTest() && card == c.before[1]) cards.test();
    }
    EXPECT_EQ(cards.tap(c.touched), MemoryCards::Tap::Reset) << c.what;
    EXPECT_EQ(cards.count(), 0) << c.what;
    EXPECT_FALSE(cards.waitingForTest()) << c.what;
    EXPECT_FALSE(cards.test()) << c.what << ": no test is left over";
    EXPECT_EQ(cards.tap({6, false}), MemoryCards::Tap::First) << c.what;
  }
}

class Level11 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 11\nexpect scene zoom45\ntap downbtn1"); }

  // Settles after the last pair too, unless told not to.
  void findAllPairs(bool settleAtTheEnd = true) {
    for (int pair = 1; pair <= MemoryCards::kPairs; ++pair) {
      driver.run(fmt::format("tap puz41.N{0}\nsettle\ntap puz41.S{0}", pair));
      if (settleAtTheEnd || pair < MemoryCards::kPairs) driver.settle();
    }
  }
};

TEST_F(Level11, TheDoorTakesItsCodeOnlyOnceBothHalvesWereSeen) {
  playUntil("puzzle4", 5);
  driver.run("expect level.puzzle41 undefined\ntap zoom6\ndrag item:4 mc6\nsettle");
  const auto enterCode = [&] {
    for (std::size_t wheel = 0; wheel < level11::ansarr7.size(); ++wheel) {
      for (int step = 1; step < level11::ansarr7[wheel]; ++step) {
        driver.tap(fmt::format("mc6.n{}", wheel + 1));
      }
    }
  };
  enterCode();
  driver.run("wait 1000\nexpect scene zoom6\nexpect label.mc6 a2\ntap downbtn");
  driver.run("tap zoom2\ntap mc2\nsettle\ntap downbtn\ntap zoom5\ntap mc5\nsettle");
  driver.run("expect level.puzzle41 1\ntap downbtn\ntap zoom6\nsettle");
  // A game closed while the door swings open finds it shut again.
  enterCode();
  driver.run("wait 150\nrestart\nlevel 11\nsettle\nexpect scene zoom6");
  driver.run("expect label.mc6 a2\nexpect level.puzzle6 1");
  enterCode();
  driver.run("settle\nexpect level.puzzle6 3\nwait 600\nsettle\nexpect scene zoom45");
}

TEST_F(Level11, AnOpenBoxLeadsNoMoreIntoItsCards) {
  playUntil("puzzle1", 2);
  driver.run("tap item:1\ntap zoom41\nsettle\nexpect scene zoom41");
  findAllPairs(false);
  // Neither the reward nor the star's count lets the bar open a close-up over them, which would
  // close back onto them.
  driver.run("until scene zoom14\nexpect locked true\nuntil scene zoom13");
  EXPECT_FALSE(driver.canReach("item:1"));
  driver.run("settle\nexpect scene iner1\nexpect level.ipuzzle1 1\nexpect label.imc1 a2");
  EXPECT_FALSE(driver.canReach("zoom41"));
  driver.run("tap imc1.iobj1\nsettle\nexpect level.ipuzzle1 2\ntap closeBtn\nsettle");
  driver.run("expect scene main1\nexpect items 2");
}

// The pair test comes 400 ms after the second tap, so a card's turn must be short for the second
// face of a wrong pair to be read before every card goes down again.
TEST_F(Level11, AWrongPairsSecondFaceStandsAQuarterOfASecondBeforeTheCardsGoDown) {
  playUntil("puzzle1", 2);
  driver.run("tap item:1\ntap zoom41\nsettle\ntap puz41.N1\nsettle\ntap puz41.S2\nwait 140");
  const std::string face = driver.get("frame.puz41.N1");
  EXPECT_EQ(driver.get("frame.puz41.S2"), face) << "the second card has finished its turn";
  driver.run("wait 240");
  EXPECT_EQ(driver.get("frame.puz41.S2"), face) << "and still shows its face";
  driver.run("wait 40\nexpect frame.puz41.S2 1\nexpect frame.puz41.N1 1");
}

TEST_F(Level11, EveryPickUpPlaysItsOwnSound) {
  driver.audio().takeStarted();
  playUntil("puzzle1", 2);
  const std::vector<std::string> heard = driver.audio().takeStarted();
  EXPECT_THAT(heard, testing::Contains("collectobj"));
  EXPECT_THAT(heard, testing::Not(testing::Contains("collect")));
}

TEST_F(Level11, TheExerciseBookTurnsItsPagesByItsCorners) {
  driver.run("tap zoom5\ntap mc5\nsettle");
  const std::string control = "mc5.book.mcNavigationparentcopy_258.";
  driver.run(fmt::format("expect frame.mc5.book 1\nexpect shown.{0}btnLeft false", control));
  driver.run(fmt::format("tap {0}btnRight\nexpect frame.mc5.book 2", control));
  driver.run(fmt::format("expect shown.{0}btnRight false\nexpect shown.{0}btnLeft true", control));
  driver.run(fmt::format("tap {0}btnLeft\nexpect frame.mc5.book 1", control));
}

TEST_F(Level11, TheBellDealsOnlyWhileItsCardsAreShown) {
  playUntil("puzzle1", 2);
  driver.run("tap item:1\ntap zoom41\nsettle\ntap puz41.N1\nsettle\ntap puz41.m1");
  driver.run("expect frame.puz41.m1 2\nwait 100\ntap scont.skippanels.downbtn\nwait 500\nsettle");
  driver.run("expect scene main1");
  // On the board it does deal: the card turned before is down again.
  driver.run("tap item:1\ntap zoom41\nsettle\ntap puz41.N1\nsettle\ntap puz41.m1\nwait 400");
  driver.run("expect frame.puz41.N1 1\nexpect frame.puz41.m1 1");
}

}  // namespace
