// A scope's share of the stage's scheduler.
#include "stage/Scope.h"

#include <algorithm>

#include "stage/Stage.h"
#include "stage/World.h"

namespace stage {
namespace {

// Time must move on between a task and the one it starts, or a chain of them would never yield.
Millis atLeastAMoment(Millis duration) { return std::max(duration, Millis{1}); }

}  // namespace

Scope::Scope(Stage& stage) : world_(*stage.world_) {}

Scope::~Scope() { cancelAll(); }

TaskId Scope::after(Millis delay, Action action) {
  return world_.scheduler.add({.owner = this,
                               .due = world_.now + atLeastAMoment(delay),
                               .action = std::make_shared<Action>(std::move(action))});
}

TaskId Scope::every(Millis interval, Action action) {
  return world_.scheduler.add({.owner = this,
                               .due = world_.now + atLeastAMoment(interval),
                               .interval = atLeastAMoment(interval),
                               .action = std::make_shared<Action>(std::move(action))});
}

TaskId Scope::tween(const Clip& clip, Millis duration, const Tween& tween, Action done) {
  return world_.scheduler.add({.owner = this,
                               .due = world_.now + atLeastAMoment(duration),
                               .motion = Scheduler::Motion{clip, clip.pose(), tween, world_.now},
                               .action = std::make_shared<Action>(std::move(done))});
}

void Scope::cancel(TaskId task) { world_.scheduler.cancel(*this, task); }

void Scope::cancelAll() { world_.scheduler.cancel(*this, std::nullopt); }

bool Scope::isRunning(TaskId id) const {
  return std::ranges::any_of(world_.scheduler.tasks(),
                             [&](const auto& task) { return task.owner == this && task.id == id; });
}

bool Scope::busy() const {
  return std::ranges::any_of(world_.scheduler.tasks(), [&](const auto& task) {
    return task.owner == this && !task.interval;
  });
}

}  // namespace stage
