// Level 24 in the running game: the change box's code split between the staff card and the
// notepad, the ring board of the arcade box and what becomes of its view once the box is open, the
// reward that holds input, and the hints and pointers of the arcade.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "levels/level24/Answers.h"
#include "levels/level24/Rings.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level24;

const std::map<std::string, int> kSignOf = {{"#paCherry", Cherry}, {"#paBell", Bell},
                                            {"#paLemon", Lemon},   {"#paSeven", Seven},
                                            {"#paStar", Star},     {"#paHorseshoe", Horseshoe}};

// The signs drawn in an element of an art file, each with the box it stands in: its `x` is the
// centre of box 1 to 4 at -146, -46, 54 and 154.
std::map<int, int> signsIn(const std::string& file, const std::string& id) {
  pugi::xml_document art;
  EXPECT_TRUE(art.load_file(file.c_str())) << file;
  const pugi::xml_node node = art.select_node(("//*[@id='" + id + "']").c_str()).node();
  EXPECT_TRUE(node) << id;
  std::map<int, int> signs;
  for (const pugi::xpath_node& use : node.select_nodes(".//use")) {
    const std::string href = use.node().attribute("href").value();
    if (!kSignOf.contains(href)) continue;
    const int box = (use.node().attribute("x").as_int() + 146) / 100 + 1;
    signs[box] = kSignOf.at(href);
  }
  return signs;
}

// The card gives the first two signs and the notepad the last two, each in its box; the hint
// picture and the solution's taps give all four.
TEST(Level24Art, TheCardAndTheNotepadShareTheCodeOfTheChangeBox) {
  std::map<int, int> code = signsIn("levels/level24/things.svg", "paCard");
  EXPECT_EQ(code.size(), kOnCard);
  const std::map<int, int> rest = signsIn("levels/level24/things.svg", "paNotepadOpen");
  EXPECT_EQ(rest.size(), ansarr7.size() - kOnCard);
  code.insert(rest.begin(), rest.end());
  std::vector<int> signs;
  for (const auto& [box, sign] : code) signs.push_back(sign);
  EXPECT_EQ(signs, ansarr7);

  pugi::xml_document hints;
  ASSERT_TRUE(hints.load_file("levels/level24/hints.svg"));
  std::vector<int> hinted;
  for (const pugi::xpath_node& use :
       hints.select_nodes("//*[@name='mcHintContainer']/*[@at='11']/use")) {
    const std::string href = use.node().attribute("href").value();
    if (kSignOf.contains(href)) hinted.push_back(kSignOf.at(href));
  }
  EXPECT_EQ(hinted, ansarr7);

  EXPECT_EQ(wheelsSetBySolution(24, "mc3", "n", ansarr7.size(), Cherry), ansarr7);
  for (const int sign : ansarr7) EXPECT_LT(sign, kWheelFrames);
}

// A block's four turns bring it back; neighbouring blocks share two pieces; the solution's turns,
// and the hint picture's, make the postcard from the start, which is not already the postcard.
TEST(Level24Rings, TheSolutionsTurnsMakeThePostcard) {
  Rings rings(final_array1);
  for (int turn = 0; turn < 4; ++turn) rings.turn(2);
  EXPECT_TRUE(rings.shows(final_array1));
  rings.turn(1);
  EXPECT_TRUE(rings.shows({5, 1, 3, 4, 6, 2, 7, 8}));
  rings.turn(2);  // moves on the pictures that the first turn brought to a2 and a6
  EXPECT_TRUE(rings.shows({5, 2, 1, 4, 6, 7, 3, 8}));

  EXPECT_NE(array6, final_array1);
  Rings board(array6);
  for (const int button : solutionTaps(24, "puz41", "n")) board.turn(button);
  EXPECT_TRUE(board.shows(final_array1));
  EXPECT_EQ(solutionTaps(24, "puz41", "n"), (std::vector<int>{2, 1, 3, 2}));
}

class Level24 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 24\nexpect scene zoom45\ntap downbtn1\nsettle"); }

  void openBoard() { driver.run("tap item:5\nsettle\ntap imc3.zoom41\nsettle\ntap start_btn"); }
};

// The prize counter opens from anywhere on it: the spool on its top, its glass case of toys, its
// red front.
TEST_F(Level24, TheWholePrizeCounterOpensItsCloseUp) {
  for (const char* place : {"992,322", "1060,421", "1000,530"}) {
    driver.run(fmt::format("tap {}\nsettle\nexpect scene zoom1\ntap downbtn\nsettle", place));
  }
}

// The right code does nothing before both halves were seen; the card alone, or the notepad alone,
// leaves the message that half is missing.
TEST_F(Level24, TheChangeBoxWaitsForBothHalvesOfItsCode) {
  playUntil("ipuzzle1", 1);
  driver.run("tap zoom3\ntap mc3\nuntil label.mc3 a2\nexpect shown.Mtxt true");
  for (const int wheel : solutionTaps(24, "mc3", "n")) {
    driver.run(fmt::format("tap mc3.n{}", wheel));
  }
  driver.run("settle\nexpect label.mc3 a2\nexpect level.puzzle3 1");
  driver.run("tap downbtn\nsettle\ntap item:3\ntap imc2\nsettle\nexpect level.puzzle25 2");
  driver.run("tap closeBtn\nsettle\ntap zoom3\nsettle\nexpect shown.Mtxt false");
  // The code again, now both halves were seen: the box opens, and the opening holds input, so the
  // back button does nothing until the lid is up.
  for (const int wheel : solutionTaps(24, "mc3", "n")) {
    driver.run(fmt::format("tap mc3.n{}", wheel));
  }
  driver.run("expect level.puzzle3 2\nexpect locked true\nexpect scene zoom3");
  driver.run("settle\nexpect scene zoom45\nexpect frame.obj1e 2\ntap downbtn1\nsettle");
  driver.run("expect scene zoom3\nexpect label.mc3 a3\nexpect frame.mc3.a1 2");
}

// Solved, the board gives way to three and a half seconds of reward that take no taps, then the
// open box. After that the board's view, reached by a resume or the objective button, gives way
// to the room, and no second key is offered.
TEST_F(Level24, TheSolvedBoardIsNeverOfferedAgain) {
  playUntil("puzzle3", 3);
  openBoard();
  for (const int button : solutionTaps(24, "puz41", "n")) {
    driver.run(fmt::format("tap puz41.n{}\nwait 400", button));
  }
  driver.run("expect scene zoom14\nexpect level.ipuzzle3 1\nexpect locked true");
  driver.run("wait 3000\nexpect scene zoom14\nexpect locked true");
  driver.run("wait 600\nexpect scene iner3\nexpect label.imc3 a2\ntap imc3.iobj3\nsettle");
  driver.run("expect level.ipuzzle3 2\nexpect items 4\nexpect level.labelname zoom41");
  driver.run("restart\nlevel 24\nsettle\nexpect scene main1\nexpect level.ipuzzle3 2");
  driver.run("tap levelobj\ntap downbtn1\nsettle\nexpect scene main1\nexpect items 4");
}

// A turn is seen, not heard: the pieces slide and nothing sounds.
TEST_F(Level24, TheRingsTurnInSilence) {
  playUntil("puzzle3", 3);
  openBoard();
  driver.run("settle");
  driver.audio().takeStarted();
  driver.run("tap puz41.n1\nsettle\nexpect scene zoom41");
  EXPECT_THAT(driver.audio().takeStarted(), testing::IsEmpty());
}

// Resumed in the board's view, a skip opens the box, and its close button leads to the room
// rather than back to the board.
TEST_F(Level24, TheBoxOpenedAfterAResumeClosesToTheRoom) {
  playUntil("puzzle3", 3);
  openBoard();
  driver.run("restart\nlevel 24\nsettle\nexpect scene zoom41\ntap start_btn\ntap skipbtn");
  if (driver.canReach("btn1")) driver.run("tap btn1");
  driver.run("settle\nexpect scene iner3\nexpect level.ipuzzle3 1");
  EXPECT_NE(driver.get("level.puzzle26"), "1") << "a skipped board plays no reward";
  driver.run("tap closeBtn\nsettle\nexpect scene main1");
}

// Once the key has turned, the doors' hint is the free back arrow, also after a resume there,
// where only the objective button leads on to the ending. A pointer goes as soon as the player
// presses anywhere.
TEST_F(Level24, TheDoorsHintCostsNothingOnceTheKeyIsUsed) {
  driver.run("tap zoom1\nsettle\ntap Bg_hint\nsettle\nexpect shown.FreeZoomHintpath_mc true");
  driver.run("press 300,300\nexpect shown.FreeZoomHintpath_mc false\nrelease");

  playUntil("puzzle4", 2);
  driver.run("restart\nlevel 24\nsettle\nexpect scene zoom4\nexpect label.mc4 a2");
  const int coins = driver.shell().state.totalCoins;
  driver.run(
      "tap Bg_hint\nsettle\nexpect shown.DownHintpath_mc true\nexpect shown.btnConfirm false");
  EXPECT_EQ(driver.shell().state.totalCoins, coins);
  driver.run(
      "wait 1000\nexpect scene zoom4\ntap levelobj\ntap downbtn1\nsettle\nexpect scene cong");
}

// The right signs set before the staff card and the notepad were both looked at leave the box shut
// and pin a card by its wheels, up close and in the room, that asks after each; one looked at
// shows its dab instead, and the card goes once the box has opened.
TEST_F(Level24, TheBoxsRefusalPinsACardThatAsksAfterTheStaffCardAndTheNotepad) {
  const auto setTheSigns = [this] {
    driver.run("tap zoom3\nsettle");
    if (driver.get("label.mc3") == "a1") driver.run("tap mc3\nsettle");
    for (const auto& [button, taps] : {std::pair{1, 1}, {2, 5}, {3, 3}, {4, 4}}) {
      for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("mc3.n{}", button));
    }
    driver.settle();
  };
  driver.run("tap zoom3\nsettle\nexpect shown.card false\ntap downbtn\nsettle");
  setTheSigns();
  driver.run(R"(
    expect level.puzzle3 1
    expect shown.card true
    expect label.card askew
    expect shown.card.ask1 true
    expect shown.card.ask2 true
    tap downbtn
    settle
    expect shown.boxCard true
  )");
  playUntil("ipuzzle1", 1);
  driver.run("tap zoom3\nsettle\nexpect shown.card.ask1 false\nexpect shown.card.copy1 true");
  driver.run("expect shown.card.ask2 true\ntap downbtn\nsettle");
  playUntil("puzzle3", 2);
  if (driver.get("scene") == "zoom45") driver.run("tap downbtn1\nsettle");
  if (driver.get("scene") != "zoom3") driver.run("tap zoom3\nsettle");
  driver.run("expect shown.card false\nsettle\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("shown.boxCard"), "false");
}

// Each event of the arcade sounds as it should: the clicks, the pick-ups, the string on the drawer,
// the star, the box and the doors; the message by the wheels, the ring board's free rules, its
// turns and its reset keep silent, and so does a drop that nothing takes.
TEST_F(Level24, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom1", "none"},
      {"tap Bg_hint", "hintsnd"},  // a free pointer at the spool
      {"tap mc1", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"drag item:2 mc4", "none"},  // the string is not for the doors
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom3", "none"},
      {"tap mc3", "clicknew"},  // the wheels, and the message that half of the code is missing
      {"settle", "none"},
      {"tap mc3.n1", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"drag item:2 mc2", "hintsnd"},
      {"settle", "none"},
      {"tap mc2", "clicknew"},
      {"settle", "minis,soundBg"},  // the star, then the music again after its count
      {"tap mc2.obj1", "collect"},
      {"settle", "none"},
      {"tap mc2.obj2", "collect"},
      {"settle", "none"},
      {"tap item:1", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap levelobj", "clicknew"},
      {"tap downbtn1", "clicknew"},
      {"settle", "none"},
  });
  playUntil("puzzle25", 2);  // both halves of the code seen
  driver.run("tap zoom3\nsettle");
  const std::vector<int> wheels = solutionTaps(24, "mc3", "n");
  for (std::size_t each = 0; each + 1 < wheels.size(); ++each) {
    driver.run(fmt::format("tap mc3.n{}", wheels[each]));
  }
  expectHeard({
      {fmt::format("tap mc3.n{}", wheels.back()), "clicknew,boxopen"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "clicknew"},
      {"settle", "none"},
      {"tap mc3.obj3", "collect"},
      {"settle", "none"},
      {"tap item:5", "none"},
      {"tap imc3.zoom41", "none"},
      {"settle", "none"},
      {"tap start_btn", "clicknew"},
      {"tap hintbtn", "none"},
      {"tap but", "clicknew"},
      {"tap skipbtn", "clicknew"},
      {"tap puzzleSkip1.btn2", "clicknew"},
      {"tap puz41.n1", "none"},
      {"settle", "none"},
      {"tap resetbtn", "none"},
  });
  // The turns slide in silence; the last opens the box on the payout bell.
  std::vector<Heard> turns;
  for (const int turn : solutionTaps(24, "puz41", "n")) {
    turns.push_back({fmt::format("tap puz41.n{}", turn), "none"});
    turns.push_back({"settle", "none"});
  }
  turns.back().sounds = "art";
  expectHeard(turns);
  expectHeard({
      {"tap imc3.iobj3", "collect"},
      {"settle", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"drag item:4 mc4", "dooropen"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

// The display's star counter opens the star popup.
TEST_F(Level24, TheDisplaysStarOpensTheStarPopup) {
  driver.run("tap art\nsettle\nexpect shown.Starpopup true");
}

}  // namespace
