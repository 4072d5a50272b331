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
#include "shell/Shell.h"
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
  driver.run("expect level.puzzle2 1\nexpect level.puzzle41 undefined");
  driver.run("tap zoom6\ndrag item:4 mc6\nsettle");
  const auto enterCode = [&] {
    for (std::size_t wheel = 0; wheel < level11::ansarr7.size(); ++wheel) {
      for (int step = 1; step < level11::ansarr7[wheel]; ++step) {
        driver.tap(fmt::format("mc6.n{}", wheel + 1));
      }
    }
  };
  driver.run("expect shown.mc6.card false");
  enterCode();
  // The right code before its clue brings the card that asks after the cupboard and the desk, by
  // the door and in the room.
  driver.run(R"(
    wait 1000
    expect scene zoom6
    expect label.mc6 a2
    expect level.doorAsked true
    expect shown.mc6.card.cupboardCopy true
    expect shown.mc6.card.deskAsk true
    tap downbtn
    expect shown.doorCard true
    expect shown.doorCard.deskAsk true
    tap zoom5
    tap mc5
    settle
    expect level.puzzle41 1
    tap downbtn
    tap zoom6
    settle
    expect shown.mc6.card.deskCopy true
  )");
  // A game closed while the door swings open finds it shut again: the right code leaves the door
  // with its key turned until it stands open.
  enterCode();
  driver.run("expect level.puzzle6 1\nwait 150\nrestart\nlevel 11\nsettle\nexpect scene zoom6");
  driver.run("expect label.mc6 a2\nexpect level.puzzle6 1");
  enterCode();
  driver.run("until level.puzzle6 3\nexpect scene main1\nexpect shown.doorCard false");
  driver.run("wait 600\nsettle\nexpect scene zoom45");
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
  driver.run(fmt::format("tap {0}btnRight\nexpect frame.mc5.book 2\nexpect sounds none", control));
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

// Every sound that the walk through the schoolroom makes, command by command; "none" where a step
// is silent: the hot spots, the close-ups' opening and every card. The box is heard as its
// close-up shows it open, after the reward and again after the star's count.
TEST_F(Level11, EachStepSoundsAsTheSchoolroomAsksAndTheRestIsSilent) {
  std::vector<Heard> walk = {
      {"tap zoom1", "none"},
      {"tap mc1", "clicknew"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "boxopen"},
      {"settle", "none"},
      {"tap mc1.obj1", "collectobj"},
      {"settle", "none"},
      {"tap Bg_hint", "hintsnd"},
      {"tap downbtn", "clicknew"},
      {"tap item:1", "none"},
      {"tap zoom41", "none"},
      {"settle", "none"},
      {"tap puz41.N1", "none"},
      {"settle", "none"},
      {"tap puz41.S1", "none"},
      {"settle", "none"},
      {"tap puz41.N2", "none"},
      {"settle", "none"},
      {"tap puz41.S3", "none"},  // a wrong pair
      {"wait 150", "none"},
      {"tap puz41.N4", "none"},  // passed over while the pair is tested
      {"settle", "none"},
      {"tap puz41.N1", "none"},
      {"settle", "none"},
      {"tap puz41.N1", "none"},  // the first card again turns every card down
      {"settle", "none"},
      {"tap scont.skippanels.resetbtn", "clicknew"},
      {"settle", "none"},
  };
  for (int pair = 1; pair <= MemoryCards::kPairs; ++pair) {
    for (const char* card : {"N", "S"}) {
      walk.push_back({fmt::format("tap puz41.{}{}", card, pair), "none"});
      walk.push_back({"settle", pair < MemoryCards::kPairs || card[0] == 'N'
                                    ? "none"
                                    : "art,boxopen,minis,soundBg,boxopen"});
    }
  }
  const std::vector<Heard> rest = {
      {"tap imc1.iobj1", "collectobj"},
      {"settle", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap zoom3", "none"},
      {"tap mc3", "clicknew"},
      {"settle", "none"},
      {"tap mc3.obj3", "collectobj"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap item:3", "none"},
      {"tap imc2", "clicknew"},
      {"settle", "none"},
      {"drag item:2 imc2.drop", "hintsnd"},
      {"settle", "none"},
      {"tap imc2.obj5", "collectobj"},
      {"settle", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap zoom4", "none"},
      {"drag item:5 mc4.drop1", "hintsnd"},
      {"settle", "none"},
      {"tap mc4", "clicknew"},
      {"settle", "none"},
      {"tap mc4.obj4", "collectobj"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom5", "none"},
      {"tap mc5", "clicknew"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom6", "none"},
      {"drag item:4 mc6", "boxopen"},
      {"settle", "none"},  // both halves seen: the right code opens the door
      {"tap mc6.n1", "clicknew"},
      {"tap mc6.n1", "clicknew"},
      {"tap mc6.n2", "clicknew"},
      {"tap mc6.n2", "clicknew"},
      {"tap mc6.n2", "clicknew"},
      {"tap mc6.n2", "clicknew"},
      {"tap mc6.n3", "clicknew"},
      {"tap mc6.n4", "clicknew"},
      {"tap mc6.n4", "clicknew"},
      {"tap mc6.n4", "clicknew,boxopen"},
      {"wait 300", "none"},
      {"until scene main1", "dooropen"},
      {"wait 500", "objective_snd"},
      {"settle", "none"},
      {"tap downbtn1", "clicknew,levels"},
      {"until scene cong", "congg_1"},
  };
  walk.insert(walk.end(), rest.begin(), rest.end());
  expectHeard(walk);
}

// On the sharpener with its drawer open and the key taken, the hint points at the drawer and at the
// way back together.
TEST_F(Level11, TheEmptiedSharpenerPointsAtItsDrawerAndTheWayBack) {
  playUntil("puzzle4", 4);
  driver.run(R"(
    expect scene zoom45
    restart
    level 11
    expect scene zoom4
    settle
    expect label.mc4 a3
    tap Bg_hint
    expect frame.FreeZoomHintpath_mc 10
    expect shown.FreeZoomHintpath_mc.mcHintVis.hintGlow true
    expect shown.DownHintpath_mc.hintGlow true
    tap Bg_hint
    expect shown.DownHintpath_mc.hintGlow true
    tap downbtn
    expect shown.DownHintpath_mc false
  )");
}

// Once the wheels stand on the code, the door is opening: a hint asked for then does not sell
// the code again.
TEST_F(Level11, TheDoorsCodeIsNotSoldOnceItStands) {
  playUntil("puzzle6", 1);
  driver.run("tap zoom6\nsettle");
  for (const auto& [button, taps] : {std::pair{1, 2}, {2, 4}, {3, 1}, {4, 2}}) {
    for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("mc6.n{}", button));
  }
  const int coins = driver.shell().state.totalCoins;
  driver.run("tap mc6.n4\nwait 150\ntap Bg_hint");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
  driver.settle();
  EXPECT_EQ(driver.shell().state.totalCoins, coins);
}

// The card game's free text hint sounds as every hint does.
TEST_F(Level11, TheCardGamesFreeTextHintSounds) {
  playUntil("puzzle1", 2);
  driver.run("tap item:1\nsettle\ntap zoom41\nsettle");
  if (driver.canReach("start_btn")) driver.tap("start_btn");
  driver.run("tap hintbtn\nexpect sounds hintsnd");
}

// The settings opened in the moment before the open door leads to the objective screen are
// closed as it shows, so that the clock they held runs again.
TEST_F(Level11, TheObjectiveScreenClosesTheSettingsAndTheClockRunsOn) {
  playUntil("puzzle6", 1);
  driver.run("tap zoom6\nsettle");
  for (const auto& [button, taps] : {std::pair{1, 2}, {2, 4}, {3, 1}, {4, 3}}) {
    for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("mc6.n{}", button));
  }
  driver.run("until scene main1\ntap settings_btn\nuntil scene zoom45\nsettle");
  const int before = std::stoi(driver.get("level.timeCount"));
  driver.run("wait 3000");
  EXPECT_GE(std::stoi(driver.get("level.timeCount")), before + 2);
}

}  // namespace
