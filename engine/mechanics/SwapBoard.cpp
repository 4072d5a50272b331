// The swap board's rules and the view that shows them.
#include "engine/mechanics/SwapBoard.h"

#include <deque>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/Room.h"

namespace engine {

Tiles::Move Tiles::press(std::size_t tile) {
  if (chosen_ == tile) return Move::None;
  if (!chosen_) {
    if (!shows(tile, picks_.first)) return Move::Refused;
    chosen_ = tile;
    return Move::Chosen;
  }
  const std::size_t first = *std::exchange(chosen_, std::nullopt);
  if (!mayEnd(first, tile)) return Move::Dropped;
  std::swap(faces_[first], faces_[tile]);
  return Move::Swapped;
}

namespace {

constexpr double kChosenScale = 1.08;
constexpr double kRefusedScale = 0.84;
constexpr stage::Millis kRefusedTime{300};
constexpr std::string_view kKeepPress = "keepPressDuringSlide";

class BoardView : public std::enable_shared_from_this<BoardView> {
 public:
  BoardView(Room& room, stage::Clip clip, const SwapBoard& board)
      : room_(room), clip_(clip), board_(board), tiles_(board.start, board.reach, board.picks) {}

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
      tile(index).setAlpha(1);
    }
    if (board_.atRest) board_.atRest(tiles_.faces());
  }

  void fun2(std::size_t index) {
    if (sliding_) return kept_.push_back(index);
    const std::optional<std::size_t> first = tiles_.chosen();
    const Tiles::Move move = tiles_.press(index);
    if (move != Tiles::Move::None || board_.chosenAgainSounds) room_.playsound(board_.sound);
    switch (move) {
      case Tiles::Move::None: break;
      case Tiles::Move::Refused: refuse(index); break;
      case Tiles::Move::Chosen:
        lift(index);
        showReach(index);
        break;
      case Tiles::Move::Dropped:
        showAtRest();
        refuse(index);
        break;
      case Tiles::Move::Swapped: exchange(*first, index); break;
    }
  }

  // On top, so that neither its glow nor its slide passes under a neighbour.
  void lift(std::size_t index) const {
    const stage::Clip chosen = clip_.addChild(tile(index));
    chosen.setGlow(board_.glow);
    if (board_.glow) chosen.setScale(kChosenScale);
  }

  // The tiles that the chosen one cannot be exchanged with fade, if the board says so.
  void showReach(std::size_t chosen) const {
    if (!board_.outOfReachAlpha) return;
    for (std::size_t index = 0; index < homes_.size(); ++index) {
      if (index != chosen && !tiles_.mayEnd(chosen, index)) {
        tile(index).setAlpha(*board_.outOfReachAlpha);
      }
    }
  }

  // It sinks into the board a moment, so that the press reads as heard and turned down: a tile
  // that cannot start a swap, or one that cannot end the swap the first choice started.
  void refuse(std::size_t index) const {
    tile(index).setScale(kRefusedScale);
    room_.after(kRefusedTime, [self = weak_from_this(), index] {
      const auto view = self.lock();
      if (!view || !view->clip_ || view->sliding_ || view->tiles_.chosen() == index) return;
      view->tile(index).setScale(1);
    });
  }

  void exchange(std::size_t first, std::size_t second) {
    for (std::size_t index = 0; index < homes_.size(); ++index) tile(index).setAlpha(1);
    lift(second);
    room_.playsound(board_.swapSound);
    sliding_ = true;
    if (board_.sliding) board_.sliding();
    // Equal tweens end in the same tick, so the later one speaks for both.
    slide(first, homes_[second], {});
    slide(second, homes_[first], [self = shared_from_this()] { self->tweenEndFun(); });
    // The scene's lock makes the scene clip itself the target of every press.
    if (board_.locksScene) {
      room_.scene().off(stage::On::Press, kKeepPress);
      room_.scene().on(stage::On::Press, std::string(kKeepPress),
                       [self = weak_from_this(), scene = room_.scene()](const stage::Event& event) {
                         // Not the press that started the slide, on its way up from its tile.
                         if (event.target != scene) return;
                         if (const auto view = self.lock()) view->keep(event.position);
                       });
    }
  }

  void slide(std::size_t index, stage::Point to, stage::Action done) const {
    const stage::Tween tween{.x = to.x, .y = to.y};
    if (board_.locksScene) return room_.tweenLocked(tile(index), board_.slide, tween, done);
    room_.tween(tile(index), board_.slide, tween, std::move(done));
  }

  void keep(stage::Point pressed) {
    for (std::size_t index = 0; index < homes_.size(); ++index) {
      if (tile(index).visible() && tile(index).bounds().contains(pressed)) {
        return kept_.push_back(index);
      }
    }
  }

  void tweenEndFun() {
    sliding_ = false;
    room_.scene().off(stage::On::Press, kKeepPress);
    if (!clip_) return;
    showAtRest();
    if (checkFun()) return kept_.clear();
    // The presses made during the slide, in their order, until one starts the next slide.
    while (!kept_.empty() && !sliding_) {
      const std::size_t press = kept_.front();
      kept_.pop_front();
      fun2(press);
    }
  }

  bool checkFun() const {
    if (tiles_.faces() != board_.answer) return false;
    if (!board_.clue.holds()) {
      if (!board_.askingCard.empty()) room_.askAfter(board_.askingCard);
      return false;
    }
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
  std::deque<std::size_t> kept_;  // presses made during the slide
};

}  // namespace

void setUpSwapBoard(Room& room, const stage::Clip& clip, const SwapBoard& board) {
  std::make_shared<BoardView>(room, clip, board)->fun1();
}

}  // namespace engine
