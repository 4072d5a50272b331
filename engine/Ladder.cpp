// The scripts that move a clip along its ladder.
#include "engine/Ladder.h"

#include <utility>
#include <vector>

#include "engine/Room.h"

namespace engine {

// Holds what the scripts of one clip share: the clip, its variable and the list of rungs. Each
// building call goes through `rest`, which appends a rung and sets a script on its label; when the
// clip gets there, the script calls `arrive` with the rung's index. That either jumps to the next
// label or runs the rung's actions, which wait for the player or play on. Rungs must be added in
// the order of the variable's values, because a rung's value follows from its position.
struct Ladder::Rungs {
  struct Rung {
    std::string label;
    Condition passed;
    std::vector<stage::Action> actions;
  };

  void arrive(std::size_t index) const {
    room.rest(clip);
    // The last rung has no label to jump to, so its actions run even when it has been passed.
    if (index + 1 < list.size() && list[index].passed.holds()) {
      return clip.gotoAndStop(list[index + 1].label);
    }
    if (room.rehearsing()) return;
    for (const stage::Action& action : list[index].actions) {
      // A plain `rest` stores an empty action. The clip is tested each time because an action
      // before may have cost the handle its clip.
      if (action && clip) action();
    }
  }

  Room& room;
  stage::Clip clip;
  Variable variable;
  int firstValue;
  std::vector<Rung> list;
};

Ladder::Ladder(Room& room, stage::Clip clip, Variable variable, int firstValue)
    : rungs_(std::make_shared<Rungs>(Rungs{room, clip, std::move(variable), firstValue, {}})) {}

int Ladder::nextValue() const { return rungs_->firstValue + static_cast<int>(rungs_->list.size()); }

Ladder& Ladder::rest(const std::string& label, stage::Action action) {
  const std::size_t index = rungs_->list.size();
  // `nextValue` is read before the rung is in the list. With a first value of 0 the third rung
  // stands for 2 and is passed from 3 on.
  rungs_->list.push_back({label, rungs_->variable >= nextValue() + 1, {std::move(action)}});
  rungs_->clip.setScript(label, [rungs = rungs_, index] { rungs->arrive(index); });
  return *this;
}

Ladder& Ladder::tap(const std::string& label, std::string sound) {
  // The actions are stored inside `Rungs`, so they hold a plain reference; a shared pointer here
  // would make `Rungs` keep itself alive.
  return rest(label, [&rungs = *rungs_, sound] {
    rungs.room.Click_Movefun(rungs.clip, rungs.variable, sound);
  });
}

Ladder& Ladder::play(const std::string& label, Condition when, std::string sound) {
  return rest(label, [&rungs = *rungs_, when, sound] {
    if (!when) return;
    rungs.room.playsound(sound);
    rungs.room.playLocked(rungs.clip);
  });
}

Ladder& Ladder::film(const std::string& label, Condition when, std::string sound) {
  return rest(label, [&rungs = *rungs_, when, sound] {
    if (!when) return;
    rungs.room.playsound(sound);
    rungs.room.play(rungs.clip);
  });
}

Ladder& Ladder::take(const std::string& label, std::string child, int item) {
  return rest(label, [&rungs = *rungs_, taken = nextValue() + 1, child, item] {
    rungs.room.collectable(rungs.clip[child], item, rungs.variable, taken);
  });
}

Ladder& Ladder::give(const std::string& label, std::string child, int item) {
  return rest(label, [&rungs = *rungs_, taken = nextValue() + 1, child, item] {
    const stage::Clip object = rungs.clip[child];
    // Reached on the last rung, or where `passWhen` has replaced the usual test: without it the
    // item would be handed out again.
    if (rungs.variable >= taken) return object.hide();
    rungs.room.pickUp(object, item, rungs.variable);
  });
}

Ladder& Ladder::wheels(const std::string& label, WheelLock lock) {
  return rest(label,
              [&rungs = *rungs_, lock] { openLock(rungs.room, rungs.clip, rungs.variable, lock); });
}

Ladder& Ladder::then(stage::Action action) {
  // Needs a rung to attach to, so at least one must have been added before; `star` and `passWhen`
  // depend on the same.
  rungs_->list.back().actions.push_back(std::move(action));
  return *this;
}

Ladder& Ladder::star(const std::string& child) {
  if (rungs_->room.starTaken()) rungs_->clip[child].hide();
  return then([&rungs = *rungs_, child] { rungs.room.findStar(rungs.clip[child]); });
}

Ladder& Ladder::passWhen(Condition passed) {
  rungs_->list.back().passed = std::move(passed);
  return *this;
}

Ladder& Ladder::cue(const std::string& label, std::string sound) {
  rungs_->clip.setScript(label, [&room = rungs_->room, sound] { room.playsound(sound); });
  return *this;
}

}  // namespace engine
