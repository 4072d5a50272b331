// The token board on the screen: the cells `a1` to `a12` and their markers `n1` to `n12`.
#include <memory>
#include <optional>
#include <string>

#include "levels/level04/Boards.h"
#include "levels/level04/TokenBoard.h"

namespace level04 {
namespace {

using namespace std::chrono_literals;

enum MarkerFrame { Off = 1, On };
constexpr int kEmptyFrame = 6;
constexpr int kNone = 0;
constexpr auto kLegTime = 300ms;
constexpr stage::Glow kSelectedGlow{.colour = 0xFFF6C8, .blur = 12};

class BoardView : public std::enable_shared_from_this<BoardView> {
 public:
  BoardView(engine::Room& room, stage::Clip puz42) : room_(room), puz42_(std::move(puz42)) {}

  void setUp() {
    for (int number = 1; number <= tokens::kCells; ++number) {
      room_.onPress(cell(number), [self = shared_from_this(), number] { self->onJKL(number); });
    }
    select(kNone);
  }

 private:
  stage::Clip cell(int number) const { return puz42_["a" + std::to_string(number)]; }
  stage::Clip marker(int number) const { return puz42_["n" + std::to_string(number)]; }
  bool isTarget(int number) const {
    return selected_ != kNone && board_.canMove(*board_.tokenAt(selected_), number);
  }

  // Shows the whole board with this selection.
  void select(int selected) {
    selected_ = selected;
    for (int number = 1; number <= tokens::kCells; ++number) {
      const auto token = board_.tokenAt(number);
      cell(number).gotoAndStop(token ? static_cast<int>(*token) + 1 : kEmptyFrame);
      cell(number).setGlow(number == selected ? std::optional(kSelectedGlow) : std::nullopt);
      marker(number).gotoAndStop(isTarget(number) ? On : Off);
    }
  }

  // The press on a cell.
  void onJKL(int number) {
    room_.playsound("puz2");
    if (selected_ == kNone) {
      if (board_.tokenAt(number) && !board_.isStuck(*board_.tokenAt(number))) select(number);
    } else if (isTarget(number)) {
      home_ = cell(selected_).position();
      legs_ = tokens::legs(selected_, *board_.way(*board_.tokenAt(selected_), number));
      glide(number, 0);
    } else if (!board_.tokenAt(number)) {
      select(kNone);
    }
  }

  // Carries the selected cell along `legs_`, from this one on.
  void glide(int target, std::size_t leg) {
    if (leg == legs_.size()) return compleFun(target);
    room_.tweenLocked(cell(selected_), kLegTime, stage::Tween::to(cell(legs_[leg]).position()),
                      [self = shared_from_this(), target, leg] { self->glide(target, leg + 1); });
  }

  // The end of a move: the gliding cell goes home and the target shows its token.
  void compleFun(int target) {
    cell(selected_).setPosition(home_);
    board_.move(*board_.tokenAt(selected_), target);
    select(kNone);
    if (board_.solved()) room_.puzzleSolved();
  }

  engine::Room& room_;
  stage::Clip puz42_;
  engine::GraphBoard board_ = tokens::board();
  int selected_ = kNone;
  stage::Point home_;      // of the gliding cell
  std::vector<int> legs_;  // where it turns on its way, then where it stops
};

}  // namespace

void fun42(engine::Room& room, const stage::Clip& puz42) {
  std::make_shared<BoardView>(room, puz42)->setUp();
}

}  // namespace level04
