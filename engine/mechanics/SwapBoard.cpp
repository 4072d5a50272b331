// The swap board's rules and the view that shows them.
#include "engine/mechanics/SwapBoard.h"

#include <memory>
#include <utility>

#include "engine/Room.h"

namespace engine {

Tiles::Move Tiles::press(std::size_t tile) {
  if (chosen_ == tile) return Move::None;
  if (!chosen_) {
    chosen_ = tile;
    return Move::Chosen;
  }
  const std::size_t first = *std::exchange(chosen_, std::nullopt);
  if (reach_ && !reach_(first, tile)) return Move::Dropped;
  std::swap(faces_[first], faces_[tile]);
  return Move::Swapped;
}

namespace {

constexpr double kChosenScale = 1.08;

class BoardView : public std::enable_shared_from_this<BoardView> {
 public:
  BoardView(Room& room, stage::Clip clip, const SwapBoard& board)
      : room_(room), clip_(clip), board_(board), tiles_(board.start, board.reach) {}

  void fun1() {
    clip_.stop();
    for (std::size_t index = 0; index < board_.start.size(); ++index) {
      homes_.push_back(tile(index).position());
      room_.onPress(tile(index), [self = shared_from_this(), index] { self->fun2(index); });
    }
    showAtRest();
  }

 private:
  stage::Clip tile(std::size_t index) const {
    return clip_[board_.tilePrefix + std::to_string(index + 1)];
  }

  void showAtRest() const {
    for (std::size_t index = 0; index < homes_.size(); ++index) {
      tile(index).setPosition(homes_[index]);
      tile(index).gotoAndStop(tiles_.faces()[index]);
      tile(index).setGlow(std::nullopt);
      tile(index).setScale(1);
    }
    clip_.setAllInputEnabled(true);
  }

  // A press during a slide waits for its end, so that none is lost.
  void fun2(std::size_t index) {
    room_.playsound(board_.sound);
    if (sliding_) return waiting_.push_back(index);
    choose(index);
  }

  void choose(std::size_t index) {
    const std::optional<std::size_t> first = tiles_.chosen();
    switch (tiles_.press(index)) {
      case Tiles::Move::None: break;
      case Tiles::Move::Chosen: lift(index); break;
      case Tiles::Move::Dropped: showAtRest(); break;
      case Tiles::Move::Swapped: exchange(*first, index); break;
    }
  }

  // On top, so that neither its glow nor its slide passes under a neighbour.
  void lift(std::size_t index) const {
    const stage::Clip chosen = clip_.addChild(tile(index));
    chosen.setGlow(board_.glow);
    if (board_.glow) chosen.setScale(kChosenScale);
  }

  void exchange(std::size_t first, std::size_t second) {
    lift(second);
    sliding_ = true;
    // Equal tweens end in the same tick, so the later one speaks for both.
    slide(first, homes_[second], {});
    slide(second, homes_[first], [self = shared_from_this()] { self->tweenEndFun(); });
  }

  void slide(std::size_t index, stage::Point to, stage::Action done) const {
    room_.tween(tile(index), board_.slide, {.x = to.x, .y = to.y}, std::move(done));
  }

  void tweenEndFun() {
    if (!clip_) return;
    sliding_ = false;
    showAtRest();
    if (checkFun()) return;
    while (!waiting_.empty() && !sliding_) {
      choose(waiting_.front());
      waiting_.erase(waiting_.begin());
    }
  }

  bool checkFun() const {
    if (tiles_.faces() != board_.answer || !board_.clue.holds()) return false;
    for (std::size_t index = 0; index < homes_.size(); ++index) room_.disarm(tile(index));
    board_.solved();
    return true;
  }

  Room& room_;
  stage::Clip clip_;
  SwapBoard board_;
  Tiles tiles_;
  std::vector<stage::Point> homes_;
  bool sliding_ = false;
  std::vector<std::size_t> waiting_;  // presses made during a slide
};

}  // namespace

void setUpSwapBoard(Room& room, const stage::Clip& clip, const SwapBoard& board) {
  std::make_shared<BoardView>(room, clip, board)->fun1();
}

}  // namespace engine
