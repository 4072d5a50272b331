// A token steered through a maze by four direction buttons, over a fixed table of where each step
// from each cell leads: an arcade maze, a marble labyrinth, a way through a hedge.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/DisplayList.h"

namespace engine {

class Room;

// The rules and the state. Cells count from 1. The table need not be symmetric: a step may lead
// one way only, as a chute does, and the way back from a cell need not be the opposite button.
// A gate shuts one step until the token has stood on the cell that opens it, or until a switch
// has counted once. A switch counts the token's arrivals on its cells up to its target and stays
// there, as a set of points thrown over notch by notch; with switches the maze is solved once each
// stands on its target (and the token on the goal, if there is one).
class Maze {
 public:
  enum Direction { Up = 1, Right, Down, Left };
  static constexpr int kWall = 0;
  static constexpr int kNoGoal = 0;  // with switches only
  // Where a step up, right, down and left leads; `kWall` where there is no way.
  using Row = std::array<int, 4>;
  struct Gate {
    int cell;
    Direction direction;
    int opensOn;       // the cell whose visit opens it
    int openedBy = 0;  // in its place, the switch (from 1) whose first count opens it
  };
  struct Switch {
    std::vector<int> cells;
    std::optional<Direction> by;  // only arrivals by this step count, or any
    int target = 1;
  };

  // Row k - 1 is cell k. Throws `std::invalid_argument` for a step, start, goal, gate or switch
  // off the table.
  Maze(std::vector<Row> table, int start, int goal, std::vector<Gate> gates = {},
       std::vector<Switch> switches = {});

  int cells() const { return static_cast<int>(table_.size()); }
  int cell() const { return cell_; }  // where the token stands
  int goal() const { return goal_; }
  int next(int cell, Direction direction) const;  // `kWall` if there is no way
  const std::vector<Gate>& gates() const { return gates_; }
  bool open(const Gate& gate) const;
  bool visited(int cell) const;  // since the last reset, the start among them
  const std::vector<Switch>& switches() const { return switches_; }
  int count(std::size_t swtch) const { return counts_.at(swtch); }  // of switch 0, 1, ...
  // The step that brought the token where it stands; up before the first.
  Direction facing() const { return facing_; }
  // Moves the token one step; nothing moves at a wall or a shut gate, nor once the goal is reached.
  bool step(Direction direction);
  bool solved() const;
  void reset();

 private:
  std::vector<Row> table_;
  int start_;
  int goal_;
  std::vector<Gate> gates_;
  std::vector<Switch> switches_;
  int cell_;
  Direction facing_ = Up;
  std::vector<bool> visited_;
  std::vector<int> counts_;
};

// The clip holds the cells `q1`, `q2`, ... (frame 1 holds the token, frame 2 is empty, and a third
// frame, if drawn, shows the token taken in hand) and the buttons `n1` to `n4` in the order of
// `Maze::Direction` (frame 1 dead, and a second frame, if drawn, live).
struct MazeBoard {
  // Something lying on a cell, which the token picks up: the clip is hidden once it has been there.
  struct Marker {
    std::string clip;
    int cell;
  };

  Maze maze{{{}}, 1, 1};
  std::string cellPrefix = "q";
  std::string buttonPrefix = "n";
  // Otherwise the buttons steer from the start, and the cells take no presses.
  bool tokenFirst = true;
  // A pressed cell glows until the next direction press.
  std::optional<stage::Glow> pressedGlow;
  // With `tokenFirst`, a direction pressed before the token is taken makes the token glow so for
  // a moment, to say where play begins.
  std::optional<stage::Glow> wakeGlow;
  // A pressed button glows for a moment.
  std::optional<stage::Glow> buttonGlow;
  // Every cell the token has stood on glows, and goes on glowing when the board is laid afresh
  // within the same visit, until it is solved.
  std::optional<stage::Glow> trailGlow;
  // The child of each cell that shows which way the token came, on the frame of that direction.
  std::string facingClip;
  // A clip for each switch of the maze, in its order, on frame 1 plus its count.
  std::vector<std::string> switchClips;
  std::vector<Marker> markers;
  // A clip for each gate of the maze, in its order, on frame 1 shut and on frame 2 open.
  std::vector<std::string> gateClips;
  std::string sound;     // with every press
  stage::Action solved;  // once the token reaches the goal, with the board disarmed
};

// Lays the token on its start, shows the markers and shuts the gates. With `tokenFirst` the
// buttons stay dead until the token is pressed, and then steer it from wherever it stands.
void openMaze(Room& room, const stage::Clip& clip, const MazeBoard& board);

}  // namespace engine
