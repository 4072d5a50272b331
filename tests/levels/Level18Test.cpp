// Level 18 in the running game: the File, the Book, the socket's lamps and the solution against
// the answers they are drawn from, the board behind the socket with its gates and its chute, the
// box whose refusal hangs a card that asks after the books and which stays locked to input until
// it stands open, the room's cupboard that shows its safe as the close-up left it, the reward that
// cannot be left, and the objective screen that leads to the ending whenever the iron door is open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "levels/level18/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level18;
using engine::Maze;

// The code that the solution's taps on a lock's buttons set, each wheel starting on frame 1.
std::vector<int> solutionCode(const std::string& clip, std::size_t wheels) {
  std::vector<int> code(wheels, 1);
  for (const int button : solutionTaps(18, clip, "n"))
    ++code.at(static_cast<std::size_t>(button - 1));
  return code;
}

// Every number that follows `#prefix` in a file, in order.
std::vector<int> drawnUses(const std::string& path, const std::string& prefix) {
  const std::string text = fileText(path);
  const std::regex use("href=\"#" + prefix + "(\\d)\"");
  std::vector<int> numbers;
  for (std::sregex_iterator each(text.begin(), text.end(), use), end; each != end; ++each) {
    numbers.push_back(std::stoi((*each)[1]));
  }
  return numbers;
}

TEST(Level18Art, TheFileTheBookTheLampsAndTheSolutionGiveTheAnswers) {
  // The File's shields, in their order, are the wheels' order.
  std::vector<int> fileShields;
  for (const Shield shield : kFileShields) fileShields.push_back(shield);
  EXPECT_EQ(drawnUses("levels/level18/iner1.svg", "shield"), fileShields);
  // Each shield of the Book carries its charge.
  const std::vector<int> shields = drawnUses("levels/level18/iner2.svg", "shield");
  const std::vector<int> charges = drawnUses("levels/level18/iner2.svg", "charge");
  ASSERT_EQ(shields.size(), 6u);
  ASSERT_EQ(charges.size(), 6u);
  for (std::size_t each = 0; each < shields.size(); ++each) {
    EXPECT_EQ(charges[each], kArmsOf[static_cast<std::size_t>(shields[each])]) << each;
  }
  EXPECT_EQ(std::set<int>(shields.begin(), shields.end()).size(), 6u) << "every shape once";

  // The lamps of the finished socket and the hint picture show the cupboard's code.
  EXPECT_EQ(drawnUses("levels/level18/zoom4.svg", "sign"), ansarr3);
  const std::vector<int> hinted = drawnUses("levels/level18/hints.svg", "sign");
  EXPECT_EQ(hinted, ansarr3);

  EXPECT_EQ(solutionCode("mc3", 4), ansarr2);
  EXPECT_EQ(solutionCode("mc5", 8), ansarr3);
  // No code is the start position of its wheels, nor uses their spare frame.
  EXPECT_NE(ansarr2, std::vector<int>(4, 1));
  EXPECT_NE(ansarr3, std::vector<int>(8, 1));
  for (const int charge : ansarr2) EXPECT_LT(charge, kBoxWheelFrames);
  for (const int sign : ansarr3) EXPECT_LT(sign, kCupboardWheelFrames);
}

// The board keeps the given rows, is symmetric but for the chute and the goal's gate, and from
// every position that play can reach the goal can still be reached; the solution reaches it.
TEST(Level18Art, TheBoardKeepsItsRulesAndTheSolutionCrossesIt) {
  const Maze board = socketBoard();
  ASSERT_EQ(board.cells(), 63);
  const std::map<int, Maze::Row> given = {
      {1, {0, 2, 0, 0}},      {4, {5, 9, 7, 3}},   {6, {0, 0, 5, 0}},      {9, {0, 10, 0, 4}},
      {14, {15, 0, 10, 9}},   {22, {0, 0, 0, 21}}, {30, {29, 32, 31, 33}}, {32, {0, 36, 0, 30}},
      {58, {57, 59, 61, 60}}, {59, {0, 0, 0, 0}},  {62, {61, 0, 0, 0}}};
  const auto step = [&](int cell, int direction) {
    return board.next(cell, static_cast<Maze::Direction>(direction));
  };
  for (const auto& [cell, row] : given) {
    for (int direction = 1; direction <= 4; ++direction) {
      EXPECT_EQ(step(cell, direction), row[direction - 1]) << cell << " " << direction;
    }
  }
  for (int cell = 1; cell <= 63; ++cell) {
    for (int direction = 1; direction <= 4; ++direction) {
      const int to = step(cell, direction);
      const bool oneWay = (cell == 14 && direction == 4) || (cell == 58 && direction == 2);
      if (to == 0 || oneWay) continue;
      EXPECT_EQ(step(to, (direction + 1) % 4 + 1), cell) << cell << " " << direction;
    }
  }

  // A state is the cell and the gates open; play moves through them as the board does.
  using State = std::pair<int, unsigned>;
  const auto moves = [&](const State& state) {
    std::vector<State> next;
    for (int direction = 1; direction <= 4; ++direction) {
      int to = step(state.first, direction);
      for (std::size_t gate = 0; gate < kBoardGates.size(); ++gate) {
        const Maze::Gate& each = kBoardGates[gate];
        if (each.cell == state.first && each.direction == direction && !(state.second >> gate & 1))
          to = 0;
      }
      if (to == 0 || state.first == kBoardGoal) continue;
      unsigned open = state.second;
      for (std::size_t gate = 0; gate < kBoardGates.size(); ++gate) {
        if (kBoardGates[gate].opensOn == to) open |= 1u << gate;
      }
      next.push_back({to, open});
    }
    return next;
  };
  std::set<State> reached = {{kBoardStart, 0}};
  std::vector<State> frontier(reached.begin(), reached.end());
  while (!frontier.empty()) {
    const State state = frontier.back();
    frontier.pop_back();
    for (const State& next : moves(state)) {
      if (reached.insert(next).second) frontier.push_back(next);
    }
  }
  std::set<int> cells;
  for (const State& state : reached) cells.insert(state.first);
  EXPECT_EQ(cells.size(), 63u) << "every cell can be reached";
  for (const State& from : reached) {
    std::set<State> seen = {from};
    std::vector<State> todo = {from};
    bool goal = false;
    while (!todo.empty() && !goal) {
      const State state = todo.back();
      todo.pop_back();
      goal = state.first == kBoardGoal;
      for (const State& next : moves(state)) {
        if (seen.insert(next).second) todo.push_back(next);
      }
    }
    EXPECT_TRUE(goal) << "stuck on " << from.first;
  }

  Maze played = socketBoard();
  std::set<int> visited = {kBoardStart};
  for (const int arrow : solutionTaps(18, "puz41", "n")) {
    EXPECT_TRUE(played.step(static_cast<Maze::Direction>(arrow)));
    visited.insert(played.cell());
  }
  EXPECT_TRUE(played.solved());
  for (const int marker : kMarkerCells) EXPECT_TRUE(visited.contains(marker)) << marker;
}

// The board as drawn: a corridor between every two neighbouring cells that a step joins, a wall
// between every two that none does, and each marker on its cell, small enough to sit inside its
// corridor, so that a corridor is seen to run into it or to stop short of it.
TEST(Level18Art, TheBoardsCorridorsAndMarkersAreDrawnAsItsStepsRun) {
  pugi::xml_document art;
  ASSERT_TRUE(art.load_file("levels/level18/zoom41.svg"));
  std::map<int, std::pair<double, double>> cells;
  for (const pugi::xpath_node& cell : art.select_nodes("//*[starts-with(@name, 'q')]")) {
    cells[std::stoi(cell.node().attribute("name").value() + 1)] = {
        cell.node().attribute("x").as_double(), cell.node().attribute("y").as_double()};
  }
  ASSERT_EQ(cells.size(), 63u);
  struct Corridor {
    double x, y, width, height;
  };
  std::vector<Corridor> corridors;
  for (const pugi::xpath_node& rect : art.select_nodes("//*[@fill='#0c0a16']/rect")) {
    const pugi::xml_node node = rect.node();
    corridors.push_back({node.attribute("x").as_double(), node.attribute("y").as_double(),
                         node.attribute("width").as_double(),
                         node.attribute("height").as_double()});
  }
  const auto open = [&](int a, int b) {
    const double x = (cells[a].first + cells[b].first) / 2;
    const double y = (cells[a].second + cells[b].second) / 2;
    return std::ranges::any_of(corridors, [&](const Corridor& c) {
      return x >= c.x && x <= c.x + c.width && y >= c.y && y <= c.y + c.height;
    });
  };
  const Maze board = socketBoard();
  for (int a = 1; a <= 63; ++a) {
    for (int b = a + 1; b <= 63; ++b) {
      const double apart =
          std::abs(cells[a].first - cells[b].first) + std::abs(cells[a].second - cells[b].second);
      if (apart != 52) continue;
      bool joined = false;
      for (int direction = 1; direction <= 4; ++direction) {
        const auto way = static_cast<Maze::Direction>(direction);
        joined = joined || board.next(a, way) == b || board.next(b, way) == a;
      }
      EXPECT_EQ(open(a, b), joined) << a << " and " << b;
    }
  }
  double narrowest = 1e9;
  for (const Corridor& c : corridors) narrowest = std::min({narrowest, c.width, c.height});
  for (std::size_t marker = 0; marker < kMarkerCells.size(); ++marker) {
    const std::string name = fmt::format("r{}", marker + 1);
    const pugi::xml_node drawn = art.select_node(("//*[@name='" + name + "']").c_str()).node();
    double x = 0, y = 0;
    std::sscanf(drawn.attribute("transform").value(), "translate(%lf %lf)", &x, &y);
    EXPECT_EQ(std::make_pair(x, y), cells[kMarkerCells[marker]]) << name;
    EXPECT_LE(drawn.child("circle").attribute("r").as_double(), narrowest / 2) << name;
  }
}

class Level18 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 18\nexpect scene zoom45\ntap downbtn1"); }

  // Whatever the solution's last step left open, back to the room.
  void backToRoom() {
    for (int tries = 0; tries < 5 && driver.get("scene") != "main1"; ++tries) {
      for (const char* wayOut : {"downbtn1", "closeBtn", "downbtn"}) {
        if (!driver.canReach(wayOut)) continue;
        driver.tap(wayOut);
        break;
      }
      driver.settle();
    }
  }
  void switchOn() {
    playUntil("puzzle4", 1);
    backToRoom();
    driver.run("tap zoom4\nsettle\ntap mc4.btn1\nsettle\nexpect scene zoom41");
  }
  void steer(const std::vector<int>& arrows) {
    for (const int arrow : arrows) driver.tap(fmt::format("puz41.n{}", arrow));
  }
  void setWheels(const std::string& clip, const std::vector<int>& code) {
    for (std::size_t wheel = 0; wheel < code.size(); ++wheel) {
      for (int step = 1; step < code[wheel]; ++step)
        driver.tap(fmt::format("{}.n{}", clip, wheel + 1));
    }
  }
};

// The right charges do nothing until both the File and the Book have been opened; then the box
// opens, and input stays locked from the last wheel until the box stands open.
TEST_F(Level18, TheBoxWaitsForBothPagesAndLocksInputUntilItStandsOpen) {
  playUntil("ipuzzle1", 1);
  backToRoom();
  driver.run("tap zoom3\ntap mc3\nsettle\nexpect label.mc3 a2");
  setWheels("mc3", ansarr2);
  driver.run("settle\nexpect level.puzzle3 1\nexpect label.mc3 a2\nexpect shown.Mtxt false");

  playUntil("ipuzzle2", 1);
  backToRoom();
  driver.run("tap zoom3\nsettle\nexpect label.mc3 a2");
  setWheels("mc3", ansarr2);  // the wheels start afresh on every visit
  driver.run("expect level.puzzle3 2\nexpect locked true\nwait 400\nexpect locked true");
  EXPECT_FALSE(driver.canReach("downbtn")) << "the box plays open";
  driver.run("settle\nexpect label.mc3 a3\nexpect locked false\nexpect items none");
}

// The right charges refused before the pages were read bring a little card to the box's band, up
// close and in the room, which rocks on its nail and is left askew, and stays until the box opens;
// nothing points at the books before that. Whenever its view opens it hangs askew.
// It asks after each of the File and the Book until that has been opened, then shows its copy.
TEST_F(Level18, TheBoxsRefusalHangsACardThatAsksAfterTheBooks) {
  playUntil("ipuzzle1", 1);
  backToRoom();
  driver.run("expect shown.booksCard false");
  driver.run("tap zoom3\ntap mc3\nsettle\nexpect label.mc3 a2\nexpect shown.mc3.card false");
  std::vector<int> wrong = ansarr2;
  wrong.front() = wrong.front() == 1 ? 2 : 1;
  setWheels("mc3", wrong);
  driver.run("settle\nexpect shown.mc3.card false");
  driver.run("tap downbtn\ntap zoom3\nsettle");
  setWheels("mc3", ansarr2);
  driver.run("expect level.puzzle3 1\nexpect shown.mc3.card true\nexpect label.mc3.card wobble");
  driver.run("settle\nexpect label.mc3.card askew\nexpect shown.mc3.card.ask true");
  driver.run("expect shown.mc3.card.ask1 false\nexpect shown.mc3.card.copy1 true");
  driver.run("expect shown.mc3.card.ask2 true\nexpect shown.mc3.card.copy2 false");
  driver.run("tap downbtn\nsettle\nexpect shown.booksCard true\nexpect shown.booksCard.ask2 true");
  driver.run("tap zoom3\nsettle");

  driver.run("restart\nlevel 18\nsettle\nexpect scene zoom3\nexpect shown.mc3.card true");
  playUntil("ipuzzle2", 1);
  backToRoom();
  driver.run("tap zoom3\nsettle\nexpect shown.mc3.card true\nexpect shown.mc3.card.ask false");
  driver.run("expect shown.mc3.card.ask2 false\nexpect shown.mc3.card.copy2 true");
  setWheels("mc3", ansarr2);
  driver.run("expect level.puzzle3 2\nexpect label.mc3.card askew");
  driver.run("settle\ntap downbtn\nsettle\nexpect shown.booksCard false");
}

// The pillow rolls aside and the Book is taken in the room as on the bed up close; the pillow
// rolled aside lets a tap through to the bed, and the Book taken leaves no bed to look at closer.
TEST_F(Level18, ThePillowAndTheBookAreUsedInTheRoom) {
  driver.run("tap mc2\nexpect locked true\nsettle\nexpect scene main1\nexpect level.puzzle2 1");
  driver.run("expect label.mc2 a2\ntap 330,390\nexpect scene zoom2\ntap downbtn\nsettle");
  driver.run("tap mc2.obj2\nsettle\nexpect scene main1\nexpect level.puzzle2 2\nexpect items 2");
  driver.run("expect shown.zoom2 false");
}

// With the switch on, the socket leads straight to a fresh board: nothing of a board is kept, and
// the rose's gate refuses the flame until the rose is fetched.
TEST_F(Level18, TheSwitchedSocketLeadsToAFreshBoardWhoseGatesWaitForTheirMarkers) {
  switchOn();
  driver.run("expect frame.puz41.q1 1\nexpect frame.puz41.ga 1\nexpect level.ans4 true");
  steer({2, 1, 1});
  driver.run("expect frame.puz41.q4 1");
  steer({2});
  driver.run("expect frame.puz41.q4 1\nexpect frame.puz41.q9 2");
  steer({1, 1});
  driver.run("expect frame.puz41.q6 1\nexpect shown.puz41.r1 false\nexpect frame.puz41.ga 2");
  steer({3, 3, 2});
  driver.run("expect frame.puz41.q9 1\nexpect shown.puz41.r3 false");
  // The chute: from the tower room above cell 10 a step left slides down to cell 9.
  steer({2, 1});
  driver.run("expect frame.puz41.q14 1");
  steer({4});
  driver.run("expect frame.puz41.q9 1");

  driver.run("tap downbtn\nexpect scene main1\ntap zoom4\nsettle\nexpect scene zoom41");
  driver.run("expect frame.puz41.q1 1\nexpect frame.puz41.q9 2\nexpect shown.puz41.r1 true");
  driver.run("expect frame.puz41.ga 1\nrestart\nlevel 18\nsettle\nexpect scene zoom41");
  driver.run("expect frame.puz41.q1 1\nexpect shown.puz41.r3 true");
}

// Winning the board gives the gem at once; its reward has no back button and leads to the
// finished socket, whose lamps then send the player to the objective screen.
TEST_F(Level18, TheWonBoardGivesItsGemAndItsRewardCannotBeLeft) {
  switchOn();
  const std::string before = driver.get("main.totalCoins");
  steer(solutionTaps(18, "puz41", "n"));
  driver.run("expect level.puzzle4 2\nwait 100\nexpect scene zoom14");
  EXPECT_NE(driver.get("main.minarr").find("18"), std::string::npos);
  EXPECT_EQ(std::stoi(driver.get("main.totalCoins")), std::stoi(before) + 1);
  EXPECT_FALSE(driver.canReach("downbtn"));
  driver.run("until scene zoom4\nexpect level.puzzle25 1\nexpect label.mc4 a3");
  driver.run("expect level.puzzle4 3\nsettle\nexpect scene zoom45");
  driver.run("expect frame.obj1e 2\nexpect frame.obj2e 1");
}

// A paid skip leads to the finished socket with neither the reward nor the gem.
TEST_F(Level18, ASkippedBoardGivesNoRewardAndNoGem) {
  switchOn();
  const int coins = std::stoi(driver.get("main.totalCoins"));
  driver.run("tap skipbtn\nsettle\ntap btn1\nuntil scene zoom4\nexpect label.mc4 a3");
  driver.run("settle\nexpect scene zoom45\nexpect level.puzzle4 3\nexpect frame.obj1e 2");
  EXPECT_NE(driver.get("level.puzzle25"), "1");
  EXPECT_EQ(driver.get("main.minarr").find("18"), std::string::npos);
  EXPECT_EQ(std::stoi(driver.get("main.totalCoins")), coins - 5);
}

// The cupboard's right code does nothing before the board is won but pin a card on the shelf, up
// close and in the room, that asks after the board; a wrong one says so and brings nothing. Once
// the board is won the card carries its copy, the code opens the safe, and the card is gone.
TEST_F(Level18, TheCupboardWaitsForTheBoardAndShowsAWrongCode) {
  driver.run("tap zoom5\ntap mc5\nsettle\ntap mc5.p1\nsettle\nexpect label.mc5 a2");
  driver.run("tap mc5.n1\ntap mc5.lock1\nexpect shown.Mtxt true\nexpect frame.Mtxt 4");
  driver.run("expect shown.mc5.card false\nsettle\ntap downbtn\nsettle\ntap zoom5\nsettle");
  setWheels("mc5", ansarr3);
  driver.run("tap mc5.lock1\nexpect shown.Mtxt false\nexpect label.mc5.card wobble");
  driver.run("settle\nexpect level.puzzle5 1\nexpect label.mc5.card askew");
  driver.run("expect shown.mc5.card.ask true\ntap downbtn\nsettle\nexpect shown.boardCard true");

  playUntil("puzzle4", 3);
  backToRoom();
  driver.run("tap zoom5\nsettle\nexpect label.mc5 a2\nexpect shown.mc5.card.copy true");
  setWheels("mc5", ansarr3);
  driver.run("tap mc5.lock1\nexpect level.puzzle5 2\nsettle\nexpect label.mc5 a3");
  driver.run("tap downbtn\nsettle\nexpect shown.boardCard false");
}

// The room's cupboard shows its safe as the close-up left it: the panel up, folded down on the
// wheels, open on the Key, and empty.
TEST_F(Level18, TheRoomsCupboardShowsItsSafeAsTheCloseUpLeftIt) {
  driver.run("expect frame.new_mc5 1\ntap zoom5\ntap mc5\nsettle");
  backToRoom();
  driver.run("expect frame.new_mc5 2\ntap zoom5\ntap mc5.p1\nsettle");
  backToRoom();
  driver.run("expect frame.new_mc5 3");
  playUntil("puzzle5", 2);
  backToRoom();
  driver.run("expect frame.new_mc5 4");
  playUntil("puzzle5", 3);
  backToRoom();
  driver.run("expect frame.new_mc5 5");
}

// Once the iron door is open, the objective screen always leads to the ending: also when the
// player goes back to the room from it, and after a restart.
TEST_F(Level18, WithTheDoorOpenTheObjectiveScreenAlwaysLeadsToTheEnding) {
  playUntil("puzzle6", 2);
  driver.run("settle\nexpect scene zoom45\nexpect frame.obj2e 2\nrestart\nlevel 18");
  driver.run("expect scene main1\nsettle\nexpect scene zoom45\ntap downbtn1\nexpect scene zoom12");
  EXPECT_EQ(driver.get("level.puzzlesolved20"), "true");
  driver.run("settle\nexpect scene cong");
}

// The iron door swings open in the room with input locked, and the objective screen follows once.
TEST_F(Level18, TheIronDoorSwingsWithInputLocked) {
  playUntil("puzzle5", 3);
  driver.run("tap zoom6\ndrag item:4 mc6\nuntil scene main1\nwait 200");
  driver.run("expect level.ans3 true\nexpect label.door a1\nexpect locked true");
  EXPECT_FALSE(driver.canReach("downbtn1")) << "the objectives wait for the door";
  driver.run("settle\nexpect scene zoom45\nexpect level.puzzle6 2\nwait 1000\nexpect scene zoom45");
}

// What each thing sounds as it is done, from the first tap to the ending.
TEST_F(Level18, EachStepSoundsAsItShould) {
  expectHeardThenSettled({{"tap zoom1", "none"},
                          {"tap obj1", "collect"},
                          {"tap Bg_hint", "hintsnd"},
                          {"tap downbtn", "clicknew"},
                          {"tap zoom2", "none"},
                          {"tap mc2", "pillow"},
                          {"tap mc2.obj2", "collect"},
                          {"tap item:1", "none"},
                          {"tap imc1", "paper"},
                          {"tap closeBtn", "clicknew"},
                          {"tap item:2\nsettle\ntap imc2", "paper"},
                          {"tap closeBtn\nsettle\ntap downbtn\nsettle\ntap zoom3", "none"},
                          {"tap mc3", "clicknew"}});
  setWheels("mc3", {ansarr2[0], ansarr2[1], ansarr2[2], 1});
  for (int step = 1; step < ansarr2[3] - 1; ++step) driver.tap("mc3.n4");
  expectHeardThenSettled({{"tap mc3.n4", "clicknew,irondoor"},
                          {"tap mc3", "clicknew"},
                          {"tap mc3.obj3", "collect"},
                          {"tap downbtn\nsettle\ntap zoom4", "none"},
                          {"drag item:3 mc4", "plug"},
                          {"tap mc4.btn1", "switch"}});
  const std::vector<int> arrows = solutionTaps(18, "puz41", "n");
  expectHeardThenSettled(
      {{"tap puz41.n3", "clicknew"}});  // a wall: the press clicks and moves nothing
  steer({arrows.begin(), arrows.end() - 1});
  expectHeardThenSettled(
      {{fmt::format("tap puz41.n{}", arrows.back()), "clicknew", "minis,objective_snd"},
       {"tap downbtn1\nsettle\ntap downbtn\nsettle\ntap zoom5", "none"},
       {"tap mc5", "cub"},
       {"tap mc5.p1", "clicknew"},
       {"tap mc5.lock1", "none"}});
  setWheels("mc5", ansarr3);
  expectHeardThenSettled({{"tap mc5.lock1", "irondoor"},
                          {"tap mc5.obj4", "collect"},
                          {"tap downbtn\nsettle\ntap zoom6", "none"},
                          {"drag item:4 mc6", "key", "door,objective_snd"},
                          {"tap downbtn1", "clicknew,levels", "congg_1,Mainsound"}});
}

}  // namespace
