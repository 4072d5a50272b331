// The maze: its rules over a table with a one-way chute, and a board on the bare level that shows
// them.
#include <gtest/gtest.h>

#include "engine/mechanics/Maze.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

using enum Maze::Direction;
constexpr int W = Maze::kWall;

// Three cells in a row, and the goal below the third. From cell 3 a step left slides down a chute
// to cell 1, not back to cell 2.
Maze chuteMaze() { return Maze({{W, 2, W, W}, {W, 3, W, 1}, {W, W, 4, 1}, {3, W, W, W}}, 1, 4); }

TEST(Maze, StepsWhereTheTableLeadsAndRestsOnTheGoal) {
  struct Case {
    const char* what;
    std::vector<Maze::Direction> steps;
    std::vector<int> cells;  // after each step
  };
  for (const Case& c : {
           Case{"walls keep it in place", {Up, Left, Down}, {1, 1, 1}},
           Case{"there and back", {Right, Left}, {2, 1}},
           Case{"the chute leads past the cell it came from", {Right, Right, Left}, {2, 3, 1}},
           Case{"no step leaves the goal", {Right, Right, Down, Up, Left}, {2, 3, 4, 4, 4}},
       }) {
    Maze maze = chuteMaze();
    std::vector<int> cells;
    for (const Maze::Direction step : c.steps) {
      maze.step(step);
      cells.push_back(maze.cell());
    }
    EXPECT_EQ(cells, c.cells) << c.what;
    EXPECT_EQ(maze.solved(), cells.back() == 4) << c.what;
    maze.reset();
    EXPECT_EQ(maze.cell(), 1) << c.what;
  }
}

// The chute maze with its goal behind a gate that the middle cell opens: the way through the
// chute never passes it.
Maze gatedMaze() {
  return Maze({{W, 2, W, W}, {W, 3, W, 1}, {W, W, 4, 1}, {3, W, W, W}}, 1, 4, {{3, Down, 2}});
}

TEST(Maze, AGateStaysShutUntilItsCellHasBeenVisited) {
  Maze maze = gatedMaze();
  EXPECT_FALSE(maze.open(maze.gates()[0]));
  maze.step(Right);
  maze.step(Right);
  maze.step(Down);
  EXPECT_EQ(maze.cell(), 4) << "the way through cell 2 opened it";

  maze.reset();
  EXPECT_FALSE(maze.visited(2)) << "a reset shuts it again";
  EXPECT_TRUE(maze.visited(1));
  // The test table has no other way to cell 3, so build one that skips cell 2.
  Maze shortcut({{W, 3, W, W}, {W, W, W, W}, {W, W, 4, 1}, {W, W, W, W}}, 1, 4, {{3, Down, 2}});
  shortcut.step(Right);
  EXPECT_FALSE(shortcut.step(Down)) << "shut";
  EXPECT_EQ(shortcut.cell(), 3);
  EXPECT_FALSE(shortcut.step(Up)) << "a wall next to a gate is still a wall";
  EXPECT_TRUE(shortcut.step(Left));
}

// Three cells in a row with no goal: the points on cell 2 count two arrivals from the left, those
// on cell 3 one from anywhere, and the way from 2 to 3 opens at the first count of cell 2's.
Maze pointsMaze() {
  return Maze({{W, 2, W, W}, {W, 3, W, 1}, {W, W, W, 2}}, 1, Maze::kNoGoal, {{2, Right, 0, 1}},
              {{.cells = {2}, .by = Right, .target = 2}, {.cells = {3}, .target = 1}});
}

TEST(Maze, SwitchesCountTheirArrivalsUpToTheirTargetAndOpenTheirGates) {
  Maze maze = pointsMaze();
  EXPECT_FALSE(maze.open(maze.gates()[0]));
  ASSERT_TRUE(maze.step(Right));
  EXPECT_EQ(maze.facing(), Right);
  EXPECT_EQ(maze.count(0), 1);
  EXPECT_TRUE(maze.open(maze.gates()[0])) << "the first count opens the way on";
  maze.step(Right);
  maze.step(Left);
  EXPECT_EQ(maze.facing(), Left);
  EXPECT_EQ(maze.count(0), 1) << "an arrival from the right does not count";
  maze.step(Right);
  EXPECT_EQ(maze.count(1), 1) << "and one that counted stays at its target";
  EXPECT_FALSE(maze.solved());
  maze.step(Left);
  maze.step(Left);
  maze.step(Right);
  EXPECT_EQ(maze.count(0), 2);
  EXPECT_TRUE(maze.solved()) << "with no goal, the switches alone";
  EXPECT_FALSE(maze.step(Right)) << "nothing moves once it is solved";

  maze.reset();
  EXPECT_EQ(maze.count(0), 0);
  EXPECT_EQ(maze.facing(), Up);
  maze.step(Right);
  maze.step(Left);
  maze.step(Right);
  EXPECT_EQ(maze.count(0), 2);
  EXPECT_FALSE(maze.solved()) << "cell 3's points were reset too";
}

TEST(Maze, RefusesATableThatLeadsOffIt) {
  EXPECT_THROW(Maze({{W, 2, W, W}}, 1, 1), std::invalid_argument);
  EXPECT_THROW(Maze({{W, W, W, W}}, 2, 1), std::invalid_argument);
  EXPECT_THROW(Maze({{W, W, W, W}}, 1, 0), std::invalid_argument);
  EXPECT_NO_THROW(Maze({{W, 2, W, W}, {W, W, W, 1}}, 1, 2));
  EXPECT_THROW(Maze({{W, 2, W, W}, {W, W, W, 1}}, 1, 2, {{3, Up, 1}}), std::invalid_argument);
  EXPECT_THROW(Maze({{W, 2, W, W}, {W, W, W, 1}}, 1, 2, {{1, Up, 0}}), std::invalid_argument);
  EXPECT_THROW(Maze({{W, W, W, W}}, 1, Maze::kNoGoal), std::invalid_argument) << "no goal at all";
  EXPECT_THROW(Maze({{W, W, W, W}}, 1, 1, {{1, Up, 0, 2}}, {{.cells = {1}}}), std::invalid_argument)
      << "a gate opened by a switch that is not there";
  EXPECT_THROW(Maze({{W, W, W, W}}, 1, 1, {}, {{.cells = {2}}}), std::invalid_argument);
}

int solutions = 0;
const stage::Glow kWake{.colour = 0xFF00FF, .blur = 12};

class MazeLevel : public Room {
 public:
  using Room::Room;

 private:
  Rules rules() override {
    return {.scenes = {{"main1", [this] { enterRoom(); }},
                       {"zoom4", [this] { mazeHandler(); }},
                       {"zoom5", [this] { gatedHandler(); }}}};
  }

  // The gated maze, steered at once, with a marker on the cell that opens the gate.
  void gatedHandler() {
    enterCloseUp("main1");
    openMaze(*this, clip("maze"),
             {.maze = gatedMaze(),
              .tokenFirst = false,
              .buttonGlow = stage::Glow{.colour = 0x0000FF},
              .markers = {{"r1", 2}},
              .gateClips = {"g1"},
              .solved = [] { ++solutions; }});
  }

  void mazeHandler() {
    enterCloseUp("main1");
    openMaze(*this, clip("maze"),
             {.maze = chuteMaze(),
              .pressedGlow = stage::Glow{.colour = 0x00FFFF},
              .wakeGlow = kWake,
              .solved = [] { ++solutions; }});
  }
};

class MazeView : public Bench {
 protected:
  MazeView() {
    solutions = 0;
    load<MazeLevel>();
    goTo("zoom4");
  }

  int frame(const std::string& path) const { return shown("maze." + path).currentFrame(); }
  std::vector<int> cells() const {
    std::vector<int> frames;
    for (int cell = 1; cell <= 4; ++cell) frames.push_back(frame("q" + std::to_string(cell)));
    return frames;
  }
  void steer(std::initializer_list<int> buttons) {
    for (const int button : buttons) tap("maze.n" + std::to_string(button));
  }
};

TEST_F(MazeView, TheButtonsAreDeadUntilTheTokenIsPressed) {
  EXPECT_EQ(cells(), (std::vector{1, 2, 2, 2}));
  steer({Right});
  EXPECT_EQ(shown("maze.q1").glow(), kWake) << "a dead button points at the token";
  wait(stage::Millis{700});
  EXPECT_EQ(shown("maze.q1").glow(), std::nullopt);
  tap("maze.q2");  // an empty cell only glows
  steer({Right});
  EXPECT_EQ(cells(), (std::vector{1, 2, 2, 2}));
  EXPECT_EQ(frame("n2"), 1);

  tap("maze.q1");
  EXPECT_EQ(cells(), (std::vector{3, 2, 2, 2})) << "the token is taken in hand";
  EXPECT_EQ(frame("n2"), 2) << "and the buttons light";
  steer({Right});
  EXPECT_EQ(cells(), (std::vector{2, 3, 2, 2})) << "it moves without being pressed again";
  steer({Up, Right, Left});
  EXPECT_EQ(cells(), (std::vector{3, 2, 2, 2})) << "a wall, a step and the chute";
  EXPECT_EQ(solutions, 0);
}

TEST_F(MazeView, OnTheGoalItIsSolvedOnceAndStartsAfreshOnTheNextVisit) {
  tap("maze.q1");
  steer({Right, Right, Down});
  EXPECT_EQ(cells(), (std::vector{2, 2, 2, 3}));
  EXPECT_EQ(solutions, 1);
  EXPECT_EQ(frame("n1"), 1) << "the buttons go dark";
  steer({Up});
  tap("maze.q4");
  steer({Up});
  EXPECT_EQ(solutions, 1);
  EXPECT_EQ(cells(), (std::vector{2, 2, 2, 3}));

  goTo("main1");
  goTo("zoom4");
  EXPECT_EQ(cells(), (std::vector{1, 2, 2, 2}));
  steer({Right});
  EXPECT_EQ(cells(), (std::vector{1, 2, 2, 2})) << "dead again until the token is pressed";
}

TEST_F(MazeView, WithoutTheTokenFirstTheButtonsSteerAtOnceAndTheMarkerOpensItsGate) {
  goTo("zoom5");
  EXPECT_EQ(frame("n2"), 2) << "live from the start";
  EXPECT_TRUE(shown("maze.r1"));
  EXPECT_EQ(frame("g1"), 1);
  steer({Right});
  EXPECT_EQ(cells(), (std::vector{2, 1, 2, 2})) << "no token to press first";
  EXPECT_FALSE(shown("maze.r1")) << "picked up";
  EXPECT_EQ(frame("g1"), 2) << "and its gate stands open";
  wait(300ms);
  steer({Right, Down});
  EXPECT_EQ(solutions, 1);

  goTo("main1");
  goTo("zoom5");
  EXPECT_TRUE(shown("maze.r1")) << "a fresh board";
  EXPECT_EQ(frame("g1"), 1);
}

}  // namespace
}  // namespace engine
