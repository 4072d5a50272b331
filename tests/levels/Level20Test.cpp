// Level 20 in the running game: the stamp's print, the painted ball and its wax, the board of four
// discs and what leads out of it, and the hints of the summer house.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level20/Answers.h"
#include "levels/level20/Painting.h"
#include "levels/level20/Rotators.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

using level20::Painting;
using level20::Rotators;

const std::map<std::string, int> kSignOf = {
    {"#sun", level20::Sun},     {"#moon", level20::Moon},     {"#star", level20::Star},
    {"#heart", level20::Heart}, {"#clover", level20::Clover}, {"#bell", level20::Bell},
    {"#fish", level20::Fish},   {"#droplet", level20::Drop}};

// The signs drawn in the element `id` of an art file, in the order of the file.
std::vector<std::string> signsIn(const std::string& file, const std::string& id) {
  pugi::xml_document art;
  EXPECT_TRUE(art.load_file(file.c_str())) << file;
  std::vector<std::string> signs;
  const pugi::xml_node node =
      art.select_node(("//*[@id='" + id + "' or @name='" + id + "']").c_str()).node();
  for (const pugi::xpath_node& use : node.select_nodes(".//use")) {
    signs.push_back(use.node().attribute("href").value());
  }
  return signs;
}

std::vector<int> wheelSigns(const std::vector<std::string>& hrefs) {
  std::vector<int> signs;
  for (const std::string& href : hrefs) {
    if (kSignOf.contains(href)) signs.push_back(kSignOf.at(href));
  }
  return signs;
}

// The frames that the solution's taps leave the wheels of a lock on; every wheel starts on 1.
std::vector<int> wheelsSolvedBy(const std::string& lock, int wheels) {
  const std::string text = fileText("levels/level20/solution.txt");
  std::vector<int> frames(static_cast<std::size_t>(wheels), 1);
  const std::regex taps("(\\d+)x tap " + lock + "\\.n(\\d)");
  for (std::sregex_iterator each(text.begin(), text.end(), taps), end; each != end; ++each) {
    frames.at(std::stoul((*each)[2]) - 1) += std::stoi((*each)[1]);
  }
  return frames;
}

TEST(Level20Art, TheStampTheHintAndTheSolutionGiveTheChestsCode) {
  EXPECT_EQ(wheelSigns(signsIn("levels/level20/iner3.svg", "stampPrint")), level20::ansarr2);
  EXPECT_EQ(signsIn("levels/level20/hints.svg", "mcHintContainer"),
            (std::vector<std::string>{"#level-hint-box", "#ui-title", "#boardRulesPicture",
                                      "#level-hint-text", "#stampPrint", "#level-hint-text",
                                      "#arcadeCode"}));
  EXPECT_EQ(wheelsSolvedBy("mc6", 6), level20::ansarr2);
}

TEST(Level20Art, TheWaxTheHintAndTheSolutionGiveTheArcadeBoxsCode) {
  EXPECT_EQ(wheelSigns(signsIn("levels/level20/iner4.svg", "waxSigns")), level20::ansarr22);
  EXPECT_EQ(wheelSigns(signsIn("levels/level20/hints.svg", "arcadeCode")), level20::ansarr22);
  EXPECT_EQ(wheelsSolvedBy("imc5", 4), level20::ansarr22);
}

// Panel k of the note bears the colour and the sign of pot k, so that the order reads without
// the colours too; the solution paints in that order.
TEST(Level20Art, TheNoteShowsEachPanelsPot) {
  pugi::xml_document note, ball;
  ASSERT_TRUE(note.load_file("levels/level20/iner1.svg"));
  ASSERT_TRUE(ball.load_file("levels/level20/iner4.svg"));
  const pugi::xml_node drawing = note.select_node("//*[@id='noteBall']").node();
  const pugi::xpath_node_set panels = drawing.select_nodes("path[@opacity='.85']");
  const pugi::xpath_node_set signs = drawing.select_nodes("use");
  ASSERT_EQ(panels.size(), std::size_t{level20::kPanels});
  for (int k = 1; k <= level20::kPanels; ++k) {
    const pugi::xml_node pot =
        ball.select_node(fmt::format("//*[@name='n{}']/g[1]", k).c_str()).node();
    EXPECT_STREQ(panels[k - 1].node().attribute("fill").value(),
                 pot.child("circle").next_sibling("circle").attribute("fill").value());
    EXPECT_STREQ(signs[k - 1].node().attribute("href").value(),
                 pot.child("use").attribute("href").value());
  }
  std::vector<std::string> taps, order;
  const std::string text = fileText("levels/level20/solution.txt");
  const std::regex tap("tap imc4\\.(n+\\d+)");
  for (std::sregex_iterator each(text.begin(), text.end(), tap), end; each != end; ++each) {
    taps.push_back((*each)[1]);
  }
  for (int k = 1; k <= level20::kPanels; ++k) {
    order.push_back(fmt::format("n{}", k));
    order.push_back(fmt::format("nn{}", k));
  }
  EXPECT_EQ(taps, order);
}

TEST(Level20Painting, PicksAndStrokesFollowTheOrder) {
  using Stroke = Painting::Stroke;
  struct Case {
    const char* what;
    std::vector<int> picks;  // pots, or panels as negative numbers
    std::vector<Stroke> strokes;
    int painted;
  };
  const std::vector<Case> cases = {
      {"in order", {1, -1, 2, -2}, {Stroke::Paints, Stroke::Paints}, 2},
      {"colours picked ahead", {1, 2, -2, -2}, {Stroke::ShowsBefore, Stroke::Paints}, 2},
      {"the first panel again", {1, -1, -1}, {Stroke::Paints, Stroke::StartsAgain}, 0},
      {"a panel before any colour", {-1}, {Stroke::Wrong}, 0},
      {"the panel of another colour", {1, -2}, {Stroke::Wrong}, 0},
      {"an older colour's panel", {1, 2, -1}, {Stroke::Wrong}, 0},
  };
  for (const Case& each : cases) {
    Painting painting;
    std::vector<Stroke> strokes;
    for (const int pick : each.picks) {
      if (pick > 0) {
        EXPECT_TRUE(painting.pick(pick)) << each.what;
      } else {
        strokes.push_back(painting.paint(-pick));
      }
    }
    EXPECT_EQ(strokes, each.strokes) << each.what;
    EXPECT_EQ(painting.painted(), each.painted) << each.what;
  }

  for (const std::vector<int>& wrong :
       std::vector<std::vector<int>>{{1, 1}, {3}, {9}, {12}, {1, 3}}) {
    Painting painting;
    bool all = true;
    for (const int pot : wrong) all = painting.pick(pot) && all;
    EXPECT_FALSE(all) << wrong.size();
  }

  Painting painting;
  for (int k = 1; k <= level20::kPanels; ++k) painting.pick(k);
  EXPECT_EQ(painting.paint(8), Stroke::ShowsBefore);
  EXPECT_EQ(painting.paint(8), Stroke::Paints);
  EXPECT_TRUE(painting.finished());
}

// Six steps give 180 and the seventh -150. Of every setting of the four discs exactly two let
// every tile into a gap: 0, 90, -90, 0 and 180, -90, 90, 180.
TEST(Level20Board, TwoSettingsTakeEveryTile) {
  int angle = 0;
  for (int step = 0; step < 6; ++step) angle = Rotators::turned(angle);
  EXPECT_EQ(angle, 180);
  EXPECT_EQ(Rotators::turned(angle), -150);

  std::vector<std::vector<int>> solutions;
  const auto angles = [] {
    std::vector<int> all;
    for (int angle = -150; angle <= 180; angle += level20::kStep) all.push_back(angle);
    return all;
  }();
  std::vector<std::vector<int>> settings = {{}};
  for (int disc = 0; disc < level20::kDiscs; ++disc) {
    std::vector<std::vector<int>> longer;
    for (const std::vector<int>& start : settings) {
      for (const int each : angles) {
        longer.push_back(start);
        longer.back().push_back(each);
      }
    }
    settings = longer;
  }
  for (const std::vector<int>& setting : settings) {
    bool everyTile = true;
    for (int tile = 1; tile <= 4; ++tile) {
      bool fits = false;
      for (const level20::Move& move : level20::kMoves) {
        fits = fits || (move.tile == tile && setting[move.disc1 - 1] == move.angle1 &&
                        setting[move.disc2 - 1] == move.angle2);
      }
      everyTile = everyTile && fits;
    }
    if (everyTile) solutions.push_back(setting);
  }
  EXPECT_EQ(solutions, (std::vector<std::vector<int>>{{0, 90, -90, 0}, {180, -90, 90, 180}}));

  Rotators board;
  EXPECT_FALSE(board.place(2, 1)) << "the discs stand wrong";
  for (int step = 0; step < 6; ++step) board.turn(1);
  for (int step = 0; step < 3; ++step) board.turn(3);
  ASSERT_TRUE(board.place(2, 1));
  EXPECT_TRUE(board.pinned(1) && board.pinned(3) && !board.pinned(2));
  EXPECT_FALSE(board.turn(1));
  EXPECT_EQ(board.angle(1), 180);
}

class Level20 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 20\nexpect scene zoom45\ntap downbtn1"); }

  void openBoard() {
    playUntil("ipuzzle5", 3);
    driver.run("tap item:9\nsettle\ntap imc5.zoom41\nsettle\nexpect scene zoom41");
  }
  void turn(int disc, int steps) {
    for (int step = 0; step < steps; ++step) driver.run(fmt::format("tap puz41.j{}\nsettle", disc));
  }
  void send(int tile, int gap) {
    driver.run(fmt::format("tap puz41.m{}\ntap puz41.f{}\nsettle", tile, gap));
  }
};

// The drawer slides out and the Box is taken in the room as up close; the drawer pulled out lets
// a tap through to the table, and the Box taken leaves no table to look at closer.
TEST_F(Level20, TheDrawerAndTheBoxAreUsedInTheRoom) {
  driver.run("tap mc2\nexpect locked true\nsettle\nexpect scene main1\nexpect level.puzzle2 1");
  driver.run("expect label.mc2 a2\ntap 880,500\nexpect scene zoom2\ntap downbtn\nsettle");
  driver.run("tap mc2.obj2\nsettle\nexpect scene main1\nexpect level.puzzle2 2\nexpect items 2");
  driver.run("expect shown.zoom2 false");
}

// A reset frees the pinned discs for good: a move refused after it pins nothing, and the discs
// turn on to the same move as before.
TEST_F(Level20, ResetFreesTheDiscs) {
  openBoard();
  turn(1, 6);
  turn(3, 3);
  send(2, 1);
  ASSERT_EQ(driver.get("frame.puz41.m2"), "2");
  EXPECT_EQ(driver.get("shown.puz41.p1"), "true");
  driver.run("tap resetbtn\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "1");
  EXPECT_EQ(driver.get("shown.puz41.p1"), "false");
  send(1, 3);  // refused
  EXPECT_EQ(driver.get("frame.puz41.m1"), "1");
  turn(1, 6);
  turn(3, 3);
  send(2, 1);
  EXPECT_EQ(driver.get("frame.puz41.m2"), "2");
}

// A disc counts every tap: those made while it turns are taken after the turn, in their order, so
// quick taps on two discs end where as many slow ones would. A tap on a pinned disc turns nothing.
TEST_F(Level20, ADiscCountsEveryTapMadeWhileItTurns) {
  openBoard();
  const auto tapQuickly = [this](int disc, int taps) {
    const stage::Rect area = driver.shown(fmt::format("puz41.j{}", disc)).bounds();
    const stage::Point middle = area.centre();
    for (int tap = 0; tap < taps; ++tap) {
      driver.run(fmt::format("tap {},{}\nwait 150", middle.x, middle.y));
    }
  };
  tapQuickly(1, 3);
  EXPECT_EQ(driver.get("locked"), "true") << "the first turn is still under way";
  driver.settle();
  EXPECT_EQ(driver.shown("puz41.a1").pose().rotation, 90);
  tapQuickly(1, 3);
  tapQuickly(3, 3);
  driver.settle();
  EXPECT_EQ(driver.shown("puz41.a1").pose().rotation, 180);
  EXPECT_EQ(driver.shown("puz41.a3").pose().rotation, 90);
  EXPECT_EQ(driver.get("frame.puz41.r1"), "2") << "the gap between them shows its sign whole";
  send(2, 1);
  ASSERT_EQ(driver.get("frame.puz41.m2"), "2");
  tapQuickly(1, 2);
  driver.settle();
  EXPECT_EQ(driver.shown("puz41.a1").pose().rotation, 180) << "a pinned disc stays";
}

// A picked tile stands lifted off the rack while the gaps light; put down, refused or taken, it
// rests again as it was: loose, or turned over once a gap has taken it.
TEST_F(Level20, APickedTileStandsLiftedUntilItRestsAgain) {
  openBoard();
  driver.run("tap puz41.m2\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "3");
  EXPECT_EQ(driver.get("shown.puz41.f1"), "true");
  driver.run("tap puz41.m1\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "1");
  EXPECT_EQ(driver.get("shown.puz41.f1"), "false");
  send(2, 1);  // refused: the discs stand wrong
  EXPECT_EQ(driver.get("frame.puz41.m2"), "1");
  turn(1, 6);
  turn(3, 3);
  send(2, 1);
  EXPECT_EQ(driver.get("frame.puz41.m2"), "2");
  driver.run("tap puz41.m2\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "3");
  driver.run("tap puz41.m2\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "2");
}

// A socket's rim lights once the two discs beside it make a whole sign there, and dulls again
// when either turns on; a reset dulls them all.
TEST_F(Level20, ASocketLightsWhenItsHalvesMakeAWholeSign) {
  openBoard();
  const auto lit = [this] {
    std::string frames;
    for (int gap = 1; gap <= 4; ++gap) frames += driver.get(fmt::format("frame.puz41.r{}", gap));
    return frames;
  };
  EXPECT_EQ(lit(), "1111");
  turn(1, 6);
  EXPECT_EQ(lit(), "1111") << "one disc alone makes no whole sign";
  turn(3, 3);
  EXPECT_EQ(lit(), "2111");
  turn(2, 9);
  EXPECT_EQ(lit(), "2211");
  turn(1, 1);
  EXPECT_EQ(lit(), "1111");
  turn(1, 11);
  turn(4, 6);
  EXPECT_EQ(lit(), "2222");
  driver.run("tap resetbtn\nsettle");
  EXPECT_EQ(lit(), "1111");
  turn(3, 9);
  turn(4, 12);
  EXPECT_EQ(lit(), "2112") << "the other setting, with the upper discs at rest";
}

// Once every gap shows a whole sign the loose tiles rise in turn on the rack, and stop while one is
// picked. A tile dragged onto the gap that takes it is laid there as a tap on the gap would lay
// it; dragged onto a gap that refuses it, or let go anywhere else, it goes home loose, and a tap
// still picks it up afterwards.
TEST_F(Level20, ALitBoardAsksForItsTilesAndTakesThemDragged) {
  openBoard();
  turn(1, 6);
  turn(3, 3);
  turn(2, 9);
  EXPECT_EQ(driver.get("frame.puz41.m1.lift"), "1") << "three gaps lit are not yet the board ready";
  turn(4, 6);
  EXPECT_EQ(driver.get("frame.puz41.r1"), "2");
  for (int tile = 1; tile <= 4; ++tile) {
    EXPECT_EQ(driver.get(fmt::format("frame.puz41.m{}.lift", tile)), "2") << tile;
  }
  driver.run("tap puz41.m3\nsettle\nexpect frame.puz41.m1.lift 1\ntap puz41.m3\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m1.lift"), "2");

  const stage::Point home = driver.shown("puz41.m3").position();
  for (const char* elsewhere : {"430,370", "800,600"}) {
    driver.run(fmt::format("drag puz41.m3 {}\nsettle", elsewhere));
    EXPECT_EQ(driver.get("frame.puz41.m3"), "1") << elsewhere;
    EXPECT_EQ(driver.shown("puz41.m3").position(), home) << elsewhere;
    EXPECT_EQ(driver.get("shown.puz41.s2"), "false") << elsewhere;
  }
  EXPECT_EQ(driver.get("frame.puz41.r1"), "2");
  driver.run("drag puz41.m2 430,370\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m2"), "2");
  EXPECT_EQ(driver.get("shown.puz41.s2"), "true");
  EXPECT_EQ(driver.get("frame.puz41.r1"), "3") << "the tile lies flush in the bed";
  EXPECT_EQ(driver.get("frame.puz41.m1.lift"), "2") << "the others still ask";
  driver.run("tap puz41.m3\nexpect frame.puz41.m3 3\ntap puz41.f3\nsettle");
  EXPECT_EQ(driver.get("frame.puz41.m3"), "2");
  EXPECT_EQ(driver.get("frame.puz41.r3"), "3");
}

// The solved board wins its gem at once, and its reward leads back to the arcade box, where the Key
// lies. The bar is covered on the board, so no close-up opens from it.
TEST_F(Level20, TheSolvedBoardPaysItsGemAndLeadsBackToTheKey) {
  openBoard();
  EXPECT_FALSE(driver.canReach("item:9"));
  const int coins = driver.shell().state.totalCoins;
  turn(1, 6);
  turn(2, 9);
  turn(3, 3);
  turn(4, 6);
  send(2, 1);
  send(1, 2);
  send(3, 3);
  driver.run("tap puz41.m4\ntap puz41.f4\nuntil scene zoom14");
  EXPECT_TRUE(driver.shell().state.minarr.contains(20));
  EXPECT_EQ(driver.shell().state.totalCoins, coins + 1);
  EXPECT_EQ(driver.get("level.ipuzzle5"), "4");
  EXPECT_EQ(driver.get("locked"), "true");
  driver.run("until scene iner5\nsettle\nexpect label.imc5 a5\nexpect shown.imc5.obji5 true");
}

// The ball takes no paint until the note has been read: a tapped pot rattles, and the card by the
// ball comes, asks after the note and rocks when a pot or a panel is tapped; nothing hangs there
// before. Once the note is read the card carries its copy and holds still. A wrong pot shows, holds
// the input for a moment, and the painting starts again.
TEST_F(Level20, TheBallWaitsForTheNoteAndAWrongPotStartsAgain) {
  playUntil("puzzle5", 1);
  driver.run(
      "tap item:6\nsettle\ndrag item:4 imc4\nsettle\ntap imc4\nsettle\ndrag item:3 imc4\nsettle");
  driver.run("expect shown.ballCard false");
  for (const char* refused : {"imc4.n1", "imc4.nn3"}) {
    driver.run(fmt::format("expect label.imc4 a4\ntap {}\nexpect frame.imc4.n1 1", refused));
    driver.run("expect shown.ballCard.noteAsk true\nexpect shown.ballCard.noteCopy false");
    EXPECT_EQ(driver.get("label.ballCard"), "wobble") << refused;
    driver.run("wait 40");
    const bool pot = std::string(refused) == "imc4.n1";
    EXPECT_EQ(driver.shown(refused).pose().rotation != 0, pot) << "only a pot rattles";
    driver.settle();
    EXPECT_EQ(driver.get("label.ballCard"), "askew") << "the card is left hanging askew";
    EXPECT_EQ(driver.shown(refused).pose().rotation, 0) << refused;
  }
  driver.run("tap closeBtn\nsettle\ntap item:1\ntap imc1\nsettle\ntap closeBtn\nsettle");
  driver.run(
      "tap item:6\nsettle\nexpect shown.ballCard.noteAsk false\nexpect shown.ballCard.noteCopy "
      "true");
  driver.run("expect label.ballCard askew");
  driver.run(
      "tap imc4.n1\nexpect label.ballCard askew\ntap imc4.nn1\nsettle\nexpect label.imc4 a5");
  driver.run("tap imc4.n9\nexpect frame.imc4.n9 2\nexpect locked true\nsettle");
  EXPECT_EQ(driver.get("label.imc4"), "a4");
  EXPECT_EQ(driver.get("frame.imc4.n9"), "1");
  EXPECT_EQ(driver.get("locked"), "false");
}

// The pots and panels tapped while the brush runs over a panel wait for its stroke and are taken
// in their order as it ends, so that the picture and the painting never part: a pot and then its
// panel paint on, the panel before its pot is a wrong pick, a wrong pot in the first stroke leaves
// the ball white to be painted afresh, and a pot in the last stroke leaves it finished.
TEST_F(Level20, TapsMadeWhileAStrokeRunsWaitForItInTheirOrder) {
  playUntil("puzzle5", 1);
  driver.run("tap item:1\ntap imc1\nsettle\ntap closeBtn\nsettle");
  driver.run(
      "tap item:6\nsettle\ndrag item:4 imc4\nsettle\ntap imc4\nsettle\ndrag item:3 imc4\nsettle");
  const auto stroke = [this](int panel, const std::string& meanwhile) {
    driver.run(fmt::format("tap imc4.n{0}\ntap imc4.nn{0}\nexpect locked false", panel));
    for (const char tap : meanwhile) {
      driver.run(tap == 'p'   ? fmt::format("tap imc4.n{}", panel + 1)
                 : tap == 'r' ? fmt::format("tap imc4.nn{}", panel + 1)
                              : std::string("tap imc4.n1"));
    }
    driver.settle();
  };
  struct Case {
    const char* meanwhile;  // p: the next pot, r: the next panel, 1: the first pot again
    const char* label;      // where the picture stands once everything has been taken
  };
  for (const Case& each : {Case{"pr", "a6"}, Case{"rp", "a4"}, Case{"1", "a4"}}) {
    stroke(1, each.meanwhile);
    EXPECT_EQ(driver.get("label.imc4"), each.label) << each.meanwhile;
    EXPECT_EQ(driver.get("level.ipuzzle4"), "3");
    if (std::string(each.label) == "a4") continue;
    driver.run("tap closeBtn\nsettle\ntap item:6\nsettle\nexpect label.imc4 a4");
  }
  driver.run("tap imc4.n1\ntap imc4.nn1\nsettle\nexpect label.imc4 a5");
  for (int panel = 2; panel < level20::kPanels; ++panel) stroke(panel, "");
  stroke(level20::kPanels, "1");
  EXPECT_EQ(driver.get("label.imc4"), "a12");
  EXPECT_EQ(driver.get("level.ipuzzle4"), "4");
}

// The Ball's card in the bar is white until the ball is painted, and painted from then on, as is
// the ball in hand.
TEST_F(Level20, TheBallsCardShowsItPainted) {
  playUntil("puzzle5", 1);
  const auto card = [this] {
    const std::string items = driver.get("items");
    std::istringstream held(items);
    int slot = 0;
    for (std::string item; std::getline(held, item, ',');) {
      ++slot;
      if (item == "6") return fmt::format("frame.mcContainer.i{}.look", slot);
    }
    ADD_FAILURE() << "the Ball is not in the bar: " << items;
    return std::string();
  };
  EXPECT_EQ(driver.get(card()), "1");
  playUntil("ipuzzle4", 4);
  driver.settle();
  EXPECT_EQ(driver.get(card()), "2");
  driver.run("settle\ntap item:6\nsettle\npress item:6");
  EXPECT_EQ(driver.get("frame.Invbox.look"), "2") << "the ball in hand is the painted one";
}

// The chest's code does nothing until the stamp has printed, and brings the card in its lid, which
// asks after the sheet, rocks and is left askew, up close and on the chest in the room; a wrong
// code brings nothing. Once the print is made the card carries its copy and the code opens the
// chest, no tap is taken while it opens, and the card is gone from then on.
TEST_F(Level20, TheChestWaitsForThePrint) {
  const auto enterCode = [this] {
    for (std::size_t wheel = 0; wheel < level20::ansarr2.size(); ++wheel) {
      for (int tap = 1; tap < level20::ansarr2[wheel]; ++tap) {
        driver.tap(fmt::format("mc6.n{}", wheel + 1));
      }
    }
  };
  playUntil("ipuzzle3", 5);
  driver.run("tap zoom6\ntap mc6\nsettle");
  driver.run("expect shown.mc6.card false");
  driver.run("tap mc6.n1\nsettle\nexpect shown.mc6.card false");
  driver.run("tap downbtn\nsettle\nexpect shown.chestCard false\ntap zoom6\nsettle");
  enterCode();
  driver.run("expect shown.mc6.card.sheetAsk true\nexpect shown.mc6.card.printCopy false");
  EXPECT_EQ(driver.get("label.mc6.card"), "wobble");
  driver.settle();
  EXPECT_EQ(driver.get("label.mc6.card"), "askew") << "the card is left hanging askew";
  EXPECT_EQ(driver.get("level.puzzle6"), "1");
  EXPECT_EQ(driver.get("label.mc6"), "a2");
  driver.run("tap downbtn\nsettle\nexpect shown.chestCard true\nexpect label.chestCard askew");
  driver.run("expect shown.chestCard.sheetAsk true");

  driver.run("tap item:5\ntap imc3\nsettle\nexpect label.imc3 a7");
  EXPECT_EQ(driver.get("level.ipuzzle7"), "1");
  driver.run("tap closeBtn\nsettle\ntap zoom6\nsettle");
  driver.run("expect shown.mc6.card.sheetAsk false\nexpect shown.mc6.card.printCopy true");
  driver.run("expect label.mc6.card askew");
  enterCode();
  EXPECT_EQ(driver.get("label.mc6.card"), "askew");
  EXPECT_EQ(driver.get("level.puzzle6"), "2");
  EXPECT_EQ(driver.get("locked"), "true");
  driver.run("settle\nexpect label.mc6 a3\nexpect locked false");
  driver.run("tap downbtn\nsettle\nexpect shown.chestCard false\ntap zoom6\nsettle");
  driver.run("expect shown.mc6.card false");
}

// With the ball painted and the blank sheet still on the blotter, the ball's hint sends the player
// to the blotter rather than selling a hint for a sheet that is not held.
TEST_F(Level20, TheBallsHintAsksForTheSheetOnlyOnceItIsHeld) {
  for (const char* find : {"zoom1\ntap obj1", "zoom2\ntap mc2\nsettle\ntap mc2.obj2",
                           "zoom3\ntap obj3\nsettle\ntap obj33", "zoom5\ntap obj5"}) {
    driver.run(fmt::format("tap {}\nsettle\ntap downbtn\nsettle", find));
  }
  driver.run(
      "tap item:2\ntap imc2\nsettle\ntap imc2.iobj1\nsettle\ntap imc2.iobj11\nsettle\ntap "
      "closeBtn\nsettle");
  driver.run("tap item:1\ntap imc1\nsettle\ntap closeBtn\nsettle");
  driver.run("tap item:6\nsettle\ndrag item:4 imc4\nsettle\ntap imc4\nsettle\ndrag item:3 imc4");
  driver.run("settle");
  for (int k = 1; k <= level20::kPanels; ++k) {
    driver.run(fmt::format("tap imc4.n{0}\ntap imc4.nn{0}\nsettle", k));
  }
  ASSERT_EQ(driver.get("level.ipuzzle4"), "4");
  ASSERT_NE(driver.get("level.puzzle4"), "1");
  driver.run("tap Bg_hint");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm");
  driver.run("settle\nexpect scene main1\nexpect frame.BGHintpath_mc 2");
}

// The bar stays at 83 from the last find of the room until the Key turns in the door.
TEST_F(Level20, TheBarRestsAt83UntilTheDoor) {
  playUntil("ipuzzle5", 5);
  driver.run("tap zoom7\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("text.ProgressMc.Txt"), "83");
  driver.run("tap zoom7\ndrag item:10 mc7\nuntil scene main1");
  EXPECT_EQ(driver.get("text.ProgressMc.Txt"), "100");
}

// What each thing sounds as it is done, from the first tap to the ending: taps, drops and dials
// click, the painting and the board's discs and tiles are silent, the opened locks and the inkpad
// sound "boxopen", and the board's reward chimes.
TEST_F(Level20, EachStepSoundsAsItShould) {
  // Every wheel but the last tap of the last one, which is heard.
  const auto setAllButOne = [this](const std::string& lock, const std::vector<int>& code) {
    for (std::size_t wheel = 0; wheel < code.size(); ++wheel) {
      const int taps = code[wheel] - 1 - (wheel + 1 == code.size() ? 1 : 0);
      for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("{}.n{}", lock, wheel + 1));
    }
    return fmt::format("tap {}.n{}", lock, code.size());
  };
  expectHeardThenSettled({{"tap zoom1", "none"},
                          {"tap obj1", "collect"},
                          {"tap Bg_hint", "hintsnd"},
                          {"tap downbtn", "clicknew"},
                          {"tap mc2", "clicknew"},
                          {"tap mc2.obj2", "collect"},
                          {"tap zoom3", "none"},
                          {"tap obj3", "collect"},
                          {"tap obj33", "collect"},
                          {"tap downbtn\nsettle\ntap zoom4\nsettle\ntap obj4", "collect"},
                          {"tap downbtn\nsettle\ntap zoom5\nsettle\ntap obj5", "collect"},
                          {"tap downbtn\nsettle\ntap item:2", "none"},
                          {"tap imc2", "clicknew"},
                          {"tap imc2.iobj1", "collect"},
                          {"tap imc2.iobj11", "collect"},
                          {"tap closeBtn", "clicknew"},
                          {"tap item:5", "none"},
                          {"tap imc3", "clicknew"},
                          {"drag item:8 imc3", "clicknew"},
                          {"tap imc3.st", "boxopen"},
                          {"drag item:7 imc3", "clicknew"},
                          {"tap imc3", "clicknew"},
                          {"tap imc3", "clicknew"},
                          {"tap closeBtn\nsettle\ntap item:1", "none"},
                          {"tap imc1", "clicknew"},
                          {"tap closeBtn\nsettle\ntap item:6", "none"},
                          {"drag item:4 imc4", "clicknew"},
                          {"tap imc4", "clicknew"},
                          {"drag item:3 imc4", "clicknew"}});
  for (int panel = 1; panel <= level20::kPanels; ++panel) {
    expectHeardThenSettled({{fmt::format("tap imc4.n{}", panel), "none"},
                            {fmt::format("tap imc4.nn{}", panel), "none"}});
  }
  expectHeardThenSettled({{"tap closeBtn\nsettle\ntap zoom6", "none"}, {"tap mc6", "clicknew"}});
  expectHeardThenSettled({{setAllButOne("mc6", level20::ansarr2), "clicknew,boxopen"},
                          {"tap mc6.obj6", "collect"},
                          {"tap downbtn\nsettle\ntap item:9", "none"},
                          {"tap imc5", "clicknew"},
                          {"tap imc5", "clicknew"}});
  expectHeardThenSettled({{setAllButOne("imc5", level20::ansarr22), "clicknew,boxopen"},
                          {"tap imc5.zoom41", "none"},
                          {"tap resetbtn", "clicknew"},
                          {"tap puz41.j1", "none"}});
  for (const auto& [disc, turns] : {std::pair{1, 5}, {2, 9}, {3, 3}, {4, 6}}) {
    for (int turn = 0; turn < turns; ++turn) driver.run(fmt::format("tap puz41.j{}\nsettle", disc));
  }
  expectHeardThenSettled(
      {{"tap puz41.m2", "none"},
       {"tap puz41.f1", "none"},
       {"tap puz41.m1\ntap puz41.f2\nsettle\ntap puz41.m3\ntap puz41.f3\nsettle\ntap puz41.m4",
        "none"},
       {"tap puz41.f4", "none", "art"},
       {"tap imc5.obji5", "collect"},
       {"tap closeBtn\nsettle\ntap zoom7", "none"},
       {"drag item:10 mc7", "clicknew", "objective_snd"},
       {"tap downbtn1", "clicknew,levels", "congg_1,Mainsound"}});
}

// The arcade box's right signs do nothing before the ball is painted but bring a card by the box
// that asks after the ball; painted, the ball opens them and the card is gone.
TEST_F(Level20, TheArcadeBoxWaitsForThePaintedBall) {
  const auto enterCode = [this] {
    for (std::size_t wheel = 0; wheel < level20::ansarr22.size(); ++wheel) {
      for (int tap = 1; tap < level20::ansarr22[wheel]; ++tap) {
        driver.tap(fmt::format("imc5.n{}", wheel + 1));
      }
    }
  };
  playUntil("ipuzzle3", 6);
  driver.run("tap zoom6\ntap mc6\nsettle");
  for (std::size_t wheel = 0; wheel < level20::ansarr2.size(); ++wheel) {
    for (int tap = 1; tap < level20::ansarr2[wheel]; ++tap) {
      driver.tap(fmt::format("mc6.n{}", wheel + 1));
    }
  }
  driver.run("settle\ntap mc6.obj6\nsettle\ntap downbtn\nsettle");
  ASSERT_NE(driver.get("level.ipuzzle4"), "4");
  driver.run("tap item:9\ntap imc5\nsettle\ntap imc5\nsettle\nexpect label.imc5 a3");
  driver.run("expect shown.imc5.card false");
  enterCode();
  driver.run("expect level.ipuzzle5 2\nexpect label.imc5.card wobble\nsettle");
  driver.run("expect shown.imc5.card.ask true\nexpect label.imc5.card askew\ntap closeBtn\nsettle");
  playUntil("ipuzzle4", 4);
  driver.run("tap item:9\nsettle\nexpect shown.imc5.card.copy true");
  enterCode();
  driver.run("expect level.ipuzzle5 3\nsettle\ntap closeBtn\nsettle\ntap item:9\nsettle");
  driver.run("expect shown.imc5.card false");
}

// An item that fits leaves input on while its target plays on.
TEST_F(Level20, ADropLeavesInputOn) {
  playUntil("ipuzzle3", 1);
  driver.run("tap item:5\nsettle\ndrag item:8 imc3\nexpect level.ipuzzle3 2\nexpect locked false");
  driver.run("settle\nexpect label.imc3 a3");
}

}  // namespace

// The bare stamp let go over the unfolded sheet goes back to the bar, and the violet mark where the
// tin stands darkens once and settles; nothing else answers so, and the sheet is left as it was.
// Once the tin stands on it, the mark is covered and the shut tin's stamp is refused quietly.
TEST_F(Level20, TheBareStampIsRefusedAndTheSheetShowsWhereTheTinGoes) {
  playUntil("ipuzzle3", 1);
  driver.run("tap item:5\nsettle\nexpect label.imc3 a2\nexpect label.imc3.mark rest");
  driver.run("drag item:7 imc3\nexpect label.imc3.mark pulse\nwait 200");
  EXPECT_GT(std::stoi(driver.get("frame.imc3.mark")), 2)
      << "the mark darkens while the stamp goes back";
  driver.settle();
  EXPECT_EQ(driver.get("label.imc3.mark"), "done");
  EXPECT_EQ(driver.get("label.imc3"), "a2");
  EXPECT_EQ(driver.get("level.ipuzzle3"), "1");
  EXPECT_NE(driver.get("items").find('7'), std::string::npos) << "the stamp is back in the bar";

  driver.run("drag item:1 imc3\nsettle\nexpect label.imc3.mark done\nexpect level.ipuzzle3 1");
  driver.run("drag item:8 imc3\nsettle\nexpect label.imc3 a3\nexpect level.ipuzzle3 2");
  driver.run("drag item:7 imc3\nexpect label.imc3.mark done\nsettle\nexpect level.ipuzzle3 2");
}

// The tin or the stamp let go over the still folded sheet goes back to the bar and lifts the
// sheet's dog-eared corner, which stays lifted until the tap that opens the sheet.
TEST_F(Level20, TheFoldedSheetLiftsItsCornerForWhatItCannotTakeYet) {
  playUntil("ipuzzle9", 1);
  driver.run("tap item:5\nsettle\nexpect label.imc3 a1\nexpect label.imc3.corner rest");
  for (const char* item : {"8", "7"}) {
    driver.run(fmt::format("drag item:{} imc3\nsettle", item));
    EXPECT_EQ(driver.get("label.imc3.corner"), "up") << "item " << item;
    EXPECT_EQ(driver.get("label.imc3"), "a1") << "item " << item;
    EXPECT_NE(driver.get("items").find(item), std::string::npos) << "item " << item;
  }
  driver.run("tap imc3\nsettle\nexpect label.imc3 a2\nexpect level.ipuzzle3 1");
}
