// The wheel lock's rules and the view that shows them.
#include "engine/mechanics/WheelLock.h"

#include <algorithm>
#include <memory>

#include "engine/Room.h"

namespace engine {

int Wheels::step(std::size_t wheel) {
  Wheel& turned = wheels_[wheel];
  turned.value = turned.value + 1 >= turned.frames ? 1 : turned.value + 1;
  return turned.value;
}

bool Wheels::solved() const {
  return std::ranges::all_of(wheels_, [](const Wheel& each) { return each.value == each.answer; });
}

namespace {

constexpr auto kButtonDown = 100ms;

struct LockView {
  stage::Clip wheel(std::size_t index) const { return clip["a" + std::to_string(index + 1)]; }
  stage::Clip button(std::size_t index) const { return clip["n" + std::to_string(index + 1)]; }
  bool hasCheckButton() const { return !lock.checkButton.empty(); }

  void readWheels() {
    std::vector<Wheels::Wheel> row;
    for (std::size_t index = 0; index < lock.answer.size(); ++index) {
      button(index).stop();
      wheel(index).stop();
      row.push_back({wheel(index).currentFrame(), wheel(index).totalFrames(), lock.answer[index]});
    }
    wheels = Wheels(std::move(row));
    presses = std::make_shared<std::vector<int>>(lock.answer.size(), 0);
  }

  // Input stays on while the wheel rolls, so that a player who counts taps is never a step
  // behind. The button springs back 100 ms after its last tap.
  void clk_fun(std::size_t index) {
    room.click();
    button(index).gotoAndStop(2);
    room.after(kButtonDown,
               [pressed = button(index), tap = ++(*presses)[index], presses = presses, index] {
                 if (tap == (*presses)[index]) pressed.gotoAndStop(1);
               });
    wheel(index).gotoAndStop(wheels.step(index));
    if (!hasCheckButton()) checkfun_open();
  }

  void checkfun_open() const {
    if (wheels.solved()) {
      if (lock.clue) return open();
      if (!lock.askingCard.empty()) room.askAfter(lock.askingCard);
      if (lock.rightBeforeClue) lock.rightBeforeClue();
    } else if (hasCheckButton() && lock.wrongMessage != 0) {
      room.Mcfun(lock.wrongMessage);
    }
  }

  void open() const {
    for (std::size_t index = 0; index < lock.answer.size(); ++index) room.disarm(button(index));
    if (hasCheckButton()) {
      room.disarm(clip[lock.checkButton]);
      clip[lock.checkButton].gotoAndStop(2);
    }
    room.playsound(lock.sound);
    if (lock.solvedValue) {
      variable = *lock.solvedValue;
    } else {
      variable.increase();
    }
    const auto opening = [view = *this] { view.playOpening(); };
    if (lock.beforeOpening <= stage::Millis{0}) return opening();
    if (hasCheckButton() || lock.locksOpening) return room.afterLocked(lock.beforeOpening, opening);
    // A player may leave once the button is up; the lock is open all the same.
    room.afterLocked(std::min(kButtonDown, lock.beforeOpening), [] {});
    room.after(lock.beforeOpening, opening);
  }

  // Without a check button the last wheel's step has lifted the lock, and it stays lifted unless
  // the lock says otherwise.
  void playOpening() const {
    if (!lock.jumpTo.empty()) return clip.gotoAndStop(lock.jumpTo);
    if (!lock.opening.empty()) clip.gotoAndStop(lock.opening);
    if (hasCheckButton() || lock.locksOpening) return room.playLocked(clip);
    room.play(clip);
  }

  Room& room;
  stage::Clip clip;
  Variable variable;
  WheelLock lock;
  Wheels wheels{{}};
  std::shared_ptr<std::vector<int>> presses;  // taps of each button so far
};

}  // namespace

void openLock(Room& room, const stage::Clip& clip, const Variable& variable,
              const WheelLock& lock) {
  const auto view = std::make_shared<LockView>(LockView{room, clip, variable, lock});
  view->readWheels();
  for (std::size_t index = 0; index < lock.answer.size(); ++index) {
    room.onTap(view->button(index), [view, index] { view->clk_fun(index); });
  }
  if (view->hasCheckButton()) {
    clip[lock.checkButton].stop();
    room.onTap(clip[lock.checkButton], [view] { view->checkfun_open(); });
  }
}

void showAnswer(const stage::Clip& clip, const std::vector<int>& answer) {
  for (std::size_t index = 0; index < answer.size(); ++index) {
    clip["a" + std::to_string(index + 1)].gotoAndStop(answer[index]);
  }
}

}  // namespace engine
