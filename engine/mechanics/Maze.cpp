// The maze's rules and the view that shows them.
#include "engine/mechanics/Maze.h"

#include <memory>
#include <stdexcept>

#include "engine/Room.h"

namespace engine {

Maze::Maze(std::vector<Row> table, int start, int goal)
    : table_(std::move(table)), start_(start), goal_(goal), cell_(start) {
  const auto onTable = [this](int cell) { return cell >= 1 && cell <= cells(); };
  if (!onTable(start_) || !onTable(goal_)) {
    throw std::invalid_argument("a maze starts and ends on one of its cells");
  }
  for (const Row& row : table_) {
    for (const int to : row) {
      if (to != kWall && !onTable(to)) throw std::invalid_argument("a maze's step leads nowhere");
    }
  }
}

int Maze::next(int cell, Direction direction) const {
  return table_.at(cell - 1).at(direction - 1);
}

bool Maze::step(Direction direction) {
  const int to = next(cell_, direction);
  if (solved() || to == kWall) return false;
  cell_ = to;
  return true;
}

namespace {

enum CellFrame { Token = 1, Empty, TokenInHand };
enum ButtonFrame { Dead = 1, Live };
constexpr stage::Millis kWakeGlow{600};
constexpr std::array kDirections = {Maze::Up, Maze::Right, Maze::Down, Maze::Left};

class MazeView : public std::enable_shared_from_this<MazeView> {
 public:
  MazeView(Room& room, stage::Clip clip, const MazeBoard& board)
      : room_(room), clip_(std::move(clip)), board_(board) {}

  void arm() {
    board_.maze.reset();
    for (int number = 1; number <= board_.maze.cells(); ++number) {
      cell(number).setGlow({});
      room_.onPress(cell(number), [self = shared_from_this(), number] { self->pressCell(number); });
    }
    for (const Maze::Direction direction : kDirections) {
      button(direction).gotoAndStop(Dead);
      if (board_.wakeGlow) {
        room_.onPress(button(direction), [self = shared_from_this()] { self->wakeToken(); });
      }
    }
    show();
  }

 private:
  stage::Clip cell(int number) const { return clip_[board_.cellPrefix + std::to_string(number)]; }
  stage::Clip button(Maze::Direction direction) const {
    return clip_[board_.buttonPrefix + std::to_string(direction)];
  }

  void show() const {
    for (int number = 1; number <= board_.maze.cells(); ++number) {
      const stage::Clip each = cell(number);
      const bool here = number == board_.maze.cell();
      each.gotoAndStop(!here                                          ? Empty
                       : inHand_ && each.totalFrames() >= TokenInHand ? TokenInHand
                                                                      : Token);
    }
  }

  void pressCell(int number) {
    room_.playsound(board_.sound);
    if (board_.pressedGlow) cell(number).setGlow(board_.pressedGlow);
    if (number != board_.maze.cell() || inHand_) return;
    inHand_ = true;
    for (const Maze::Direction direction : kDirections) {
      const stage::Clip each = button(direction);
      if (each.totalFrames() >= Live) each.gotoAndStop(Live);
      room_.onPress(each, [self = shared_from_this(), direction] { self->steer(direction); });
    }
    show();
  }

  // A dead button points at the token, which has to be taken first.
  void wakeToken() {
    room_.playsound(board_.sound);
    const stage::Clip token = cell(board_.maze.cell());
    token.setGlow(board_.wakeGlow);
    room_.after(kWakeGlow, [self = shared_from_this(), token] {
      if (!self->inHand_) token.setGlow({});
    });
  }

  void steer(Maze::Direction direction) {
    room_.playsound(board_.sound);
    for (int number = 1; number <= board_.maze.cells(); ++number) cell(number).setGlow({});
    if (!board_.maze.step(direction)) return;
    show();
    if (!board_.maze.solved()) return;
    for (int number = 1; number <= board_.maze.cells(); ++number) room_.disarm(cell(number));
    for (const Maze::Direction each : kDirections) {
      room_.disarm(button(each));
      button(each).gotoAndStop(Dead);
    }
    if (board_.solved) board_.solved();
  }

  Room& room_;
  stage::Clip clip_;
  MazeBoard board_;
  bool inHand_ = false;
};

}  // namespace

void openMaze(Room& room, const stage::Clip& clip, const MazeBoard& board) {
  std::make_shared<MazeView>(room, clip, board)->arm();
}

}  // namespace engine
