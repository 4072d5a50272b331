// The maze's rules and the view that shows them.
#include "engine/mechanics/Maze.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/Room.h"

namespace engine {

// Steps a token through a checked table of cells and paints the outcome on clips. The constructor
// turns away numbers that lie off the table, so later lookups can index by cell minus 1. `step`
// moves the token and updates visits and switch counts, from which `open` and `solved` derive
// their answers. In `MazeView`, `steer` feeds it the direction presses and repaints only after a
// step that moved; with `tokenFirst`, `pressCell` must take the token before `armButtons` lets the
// buttons steer.
Maze::Maze(std::vector<Row> table, int start, int goal, std::vector<Gate> gates,
           std::vector<Switch> switches)
    : table_(std::move(table)),
      start_(start),
      goal_(goal),
      gates_(std::move(gates)),
      switches_(std::move(switches)),
      cell_(start) {
  const auto onTable = [this](int cell) { return cell >= 1 && cell <= cells(); };
  // No goal is allowed only along with switches: without either, `solved` would hold at once and
  // `step` would refuse every move.
  const bool goalless = goal_ == kNoGoal && !switches_.empty();
  if (!onTable(start_) || (!onTable(goal_) && !goalless)) {
    throw std::invalid_argument("a maze starts and ends on one of its cells");
  }
  for (const Row& row : table_) {
    for (const int to : row) {
      if (to != kWall && !onTable(to)) throw std::invalid_argument("a maze's step leads nowhere");
    }
  }
  for (const Gate& gate : gates_) {
    // `opensOn` is checked only if no switch is named, since `open` ignores it otherwise.
    const bool opener = gate.openedBy == 0
                            ? onTable(gate.opensOn)
                            : gate.openedBy >= 1 && gate.openedBy <= std::ssize(switches_);
    if (!onTable(gate.cell) || !opener) {
      throw std::invalid_argument("a maze's gate stands on one of its cells");
    }
  }
  for (const Switch& each : switches_) {
    if (each.target < 1 || !std::ranges::all_of(each.cells, onTable)) {
      throw std::invalid_argument("a maze's switch lies on its cells and counts to one or more");
    }
  }
  // Has to follow the checks: it indexes `visited_` by the start cell.
  reset();
}

bool Maze::open(const Gate& gate) const {
  // The first count is enough here, whatever the target: a switch with target 3 opens its gate at
  // 1.
  return gate.openedBy == 0 ? visited(gate.opensOn) : counts_.at(gate.openedBy - 1) >= 1;
}

bool Maze::solved() const {
  for (std::size_t each = 0; each < switches_.size(); ++each) {
    if (counts_[each] < switches_[each].target) return false;
  }
  return goal_ == kNoGoal || cell_ == goal_;
}

int Maze::next(int cell, Direction direction) const {
  // Cells and directions count from 1: cell 3 and `Right` (2) read row 2, column 1.
  return table_.at(cell - 1).at(direction - 1);
}

bool Maze::visited(int cell) const { return cell >= 1 && cell <= cells() && visited_[cell - 1]; }

bool Maze::step(Direction direction) {
  const int to = next(cell_, direction);
  if (solved() || to == kWall) return false;
  for (const Gate& gate : gates_) {
    // Shuts only this direction out of this cell, not a step that comes the other way. If several
    // gates stand on one step, all have to be open.
    if (gate.cell == cell_ && gate.direction == direction && !open(gate)) return false;
  }
  cell_ = to;
  facing_ = direction;
  visited_[to - 1] = true;
  for (std::size_t each = 0; each < switches_.size(); ++each) {
    const Switch& swtch = switches_[each];
    if (swtch.by && *swtch.by != direction) continue;
    if (std::ranges::find(swtch.cells, to) == swtch.cells.end()) continue;
    // Stops at the target: with target 2, a third arrival leaves the count at 2, so a switch once
    // thrown stays so until `reset`.
    counts_[each] = std::min(counts_[each] + 1, swtch.target);
  }
  return true;
}

void Maze::reset() {
  cell_ = start_;
  facing_ = Up;
  visited_.assign(table_.size(), false);
  // The start counts as visited, so a gate it opens is open at once; it is no arrival, so a switch
  // on it stays at 0.
  visited_[start_ - 1] = true;
  counts_.assign(switches_.size(), 0);
}

namespace {

enum CellFrame { Token = 1, Empty, TokenInHand };
enum ButtonFrame { Dead = 1, Live };
constexpr std::array kDirections = {Maze::Up, Maze::Right, Maze::Down, Maze::Left};
constexpr stage::Millis kButtonGlows{200};
constexpr stage::Millis kWakeGlow{600};
constexpr stage::Millis kHop{150};
constexpr double kHopScale = 1.35;

class MazeView : public std::enable_shared_from_this<MazeView> {
 public:
  MazeView(Room& room, stage::Clip clip, const MazeBoard& board)
      : room_(room), clip_(std::move(clip)), board_(board) {}

  void arm() {
    board_.maze.reset();
    for (int number = 1; number <= board_.maze.cells(); ++number) {
      // A trail laid earlier in this visit stays lit.
      if (!board_.trailGlow) cell(number).setGlow({});
      if (!board_.tokenFirst) continue;
      room_.onPress(cell(number), [self = shared_from_this(), number] { self->pressCell(number); });
    }
    for (const Maze::Direction direction : kDirections) {
      button(direction).gotoAndStop(Dead);
      button(direction).setGlow({});
      if (board_.tokenFirst && board_.wakeGlow) {
        room_.onPress(button(direction), [self = shared_from_this()] { self->wakeToken(); });
      }
    }
    // After the loop, which puts every button on `Dead`; `armButtons` then turns them live.
    if (!board_.tokenFirst) armButtons();
    if (board_.trailGlow) cell(board_.maze.cell()).setGlow(board_.trailGlow);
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
      // A cell drawn with only two frames shows `Token` even when the token is in hand.
      each.gotoAndStop(!here                                          ? Empty
                       : inHand_ && each.totalFrames() >= TokenInHand ? TokenInHand
                                                                      : Token);
      if (here && !board_.facingClip.empty()) {
        each[board_.facingClip].gotoAndStop(board_.maze.facing());
      }
    }
    const std::vector<Maze::Switch>& switches = board_.maze.switches();
    for (std::size_t swtch = 0; swtch < switches.size() && swtch < board_.switchClips.size();
         ++swtch) {
      clip_[board_.switchClips[swtch]].gotoAndStop(1 + board_.maze.count(swtch));
    }
    for (const MazeBoard::Marker& marker : board_.markers) {
      clip_[marker.clip].setVisible(!board_.maze.visited(marker.cell));
    }
    const std::vector<Maze::Gate>& gates = board_.maze.gates();
    for (std::size_t gate = 0; gate < gates.size() && gate < board_.gateClips.size(); ++gate) {
      clip_[board_.gateClips[gate]].gotoAndStop(board_.maze.open(gates[gate]) ? 2 : 1);
    }
  }

  void armButtons() {
    for (const Maze::Direction direction : kDirections) {
      const stage::Clip each = button(direction);
      if (each.totalFrames() >= Live) each.gotoAndStop(Live);
      room_.onPress(each, [self = shared_from_this(), direction] { self->steer(direction); });
    }
  }

  void pressCell(int number) {
    room_.playsound(board_.sound);
    if (board_.pressedGlow) cell(number).setGlow(board_.pressedGlow);
    // Sound and glow answer any cell, but only the token's own takes it, and only once.
    if (number != board_.maze.cell() || inHand_) return;
    inHand_ = true;
    armButtons();
    show();
  }

  // A dead button points at the token, which has to be taken first. It makes no sound: it is
  // not a press that the board hears.
  void wakeToken() {
    const stage::Clip token = cell(board_.maze.cell());
    token.setGlow(board_.wakeGlow);
    // and hops, which the eye catches sooner than a glow
    room_.tween(token, kHop, {.scaleX = kHopScale, .scaleY = kHopScale},
                [self = shared_from_this(), token] {
                  self->room_.tween(token, kHop, {.scaleX = 1, .scaleY = 1});
                });
    room_.after(kWakeGlow, [self = shared_from_this(), token] {
      // If the token was taken meanwhile, its cell may carry the glow from `pressCell`, which this
      // must not put out.
      if (!self->inHand_) token.setGlow({});
    });
  }

  void steer(Maze::Direction direction) {
    room_.playsound(board_.sound);
    if (!board_.trailGlow) {
      for (int number = 1; number <= board_.maze.cells(); ++number) cell(number).setGlow({});
    }
    if (board_.buttonGlow) glowButton(direction);
    // A wall or a shut gate still gets the sound and glow above, but no repaint.
    if (!board_.maze.step(direction)) return;
    if (board_.trailGlow) cell(board_.maze.cell()).setGlow(board_.trailGlow);
    show();
    if (!board_.maze.solved()) return;
    for (int number = 1; number <= board_.maze.cells(); ++number) {
      room_.disarm(cell(number));
      cell(number).setGlow({});
    }
    for (const Maze::Direction each : kDirections) {
      room_.disarm(button(each));
      button(each).gotoAndStop(Dead);
    }
    if (board_.solved) board_.solved();
  }

  // Only the latest press glows, and only for a moment.
  void glowButton(Maze::Direction direction) {
    for (const Maze::Direction each : kDirections) button(each).setGlow({});
    const stage::Clip pressed = button(direction);
    pressed.setGlow(board_.buttonGlow);
    const int press = ++presses_;
    room_.after(kButtonGlows, [self = shared_from_this(), pressed, press] {
      // Press Up at 0 ms and again at 150: the timer at 200 holds 1 against `presses_` 2 and does
      // nothing, so the second glow lasts until 350.
      if (press == self->presses_ && pressed) pressed.setGlow({});
    });
  }

  Room& room_;
  stage::Clip clip_;
  MazeBoard board_;
  // Set only in `pressCell`, so without `tokenFirst` it stays false and `TokenInHand` is never
  // shown.
  bool inHand_ = false;
  int presses_ = 0;
};

}  // namespace

void openMaze(Room& room, const stage::Clip& clip, const MazeBoard& board) {
  // The pointer made here ends with this line; the view lives on through the handlers that `arm`
  // hands to the room, each holding a share.
  std::make_shared<MazeView>(room, clip, board)->arm();
}

}  // namespace engine
