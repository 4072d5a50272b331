// Timed steps and the lock that lasts as long as they do.
#include "engine/Timing.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr stage::Millis kLockReview{30};

}  // namespace

void Pending::add(Condition underWay) {
  // Ended conditions are swept out only here, so the list stays short without a timer of its own;
  // `any` asks the rest afresh.
  std::erase_if(list_, std::not_fn(&Condition::holds));
  list_.push_back(std::move(underWay));
}

bool Pending::any() const { return std::ranges::any_of(list_, &Condition::holds); }

void InputLock::enablefalse(Condition cause) {
  causes_.add(std::move(cause));
  // The scene clip itself stays the target, so that no tap falls through to the shell.
  gameMc_.setChildInputEnabled(false);
  // One repeating check serves all causes: a second lock adds its cause but no second timer.
  if (!scope_.isRunning(watch_)) watch_ = scope_.every(kLockReview, [this] { review(); });
}

void InputLock::enabletrue() {
  causes_.clear();
  scope_.cancel(watch_);
  gameMc_.setChildInputEnabled(true);
}

void InputLock::review() {
  if (!causes_.any()) enabletrue();
}

void Timing::begin(Condition underWay, Input input) {
  // The lock gets a copy before the move below hands the condition to `steps_`; swapping the two
  // lines would lock on an emptied condition.
  if (input == Input::Locked) lock_.enablefalse(underWay);
  steps_.add(std::move(underWay));
}

stage::Action Timing::begin(Input input, stage::Action done) {
  const auto ended = std::make_shared<bool>(false);
  begin([ended] { return !*ended; }, input);
  // The flag is set first, so that `review` finds this cause ended. `done` then runs with input
  // free, unless another cause still holds, and may lock it again.
  return [this, ended, done = std::move(done)] {
    *ended = true;
    lock_.review();
    if (done) done();
  };
}

void Timing::after(stage::Millis delay, Input input, stage::Action action) {
  // While held, the action is discarded, not postponed.
  if (held_) return;
  scope_.after(delay, begin(input, std::move(action)));
}

void Timing::tween(const stage::Clip& clip, stage::Millis duration, const stage::Tween& to,
                   Input input, stage::Action done) {
  if (held_) return;
  scope_.tween(clip, duration, to, begin(input, std::move(done)));
}

void Timing::play(const stage::Clip& clip, Input input) {
  if (held_) return;
  clip.play();
  // The clip itself is asked, so the step ends however the clip comes to stop; the lock follows at
  // the next check.
  begin([clip] { return clip.isPlaying(); }, input);
}

void Timing::timeout(stage::Millis delay, stage::Action action) {
  if (held_) return;
  dropTimeout();
  // Each timeout has its own flag, so a new one cannot revive the old. A dropped timer still runs
  // out, but without its action.
  const auto dropped = std::make_shared<bool>(false);
  timeoutDropped_ = dropped;
  after(delay, Input::On, [dropped, action = std::move(action)] {
    if (!*dropped) action();
  });
}

void Timing::dropTimeout() {
  if (timeoutDropped_) *timeoutDropped_ = true;
  timeoutDropped_.reset();
}

RootAccess::Grant Timing::whileThisGame(RootAccess::Grant grant) const {
  // Only `game_` owns the token, so replacing it in `cancelAll` silences every callback handed out
  // before.
  return [game = std::weak_ptr(game_), grant = std::move(grant)](bool granted) {
    if (!game.expired()) grant(granted);
  };
}

void Timing::cancelAll() {
  scope_.cancelAll();
  dropTimeout();
  lock_.enabletrue();
  // Cancelled tasks never set their ended flags, so without this `busy` would stay true.
  steps_.clear();
  game_ = std::make_shared<int>();
}

}  // namespace engine
