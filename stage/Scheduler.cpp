// The order of timers, and the steps of tweens.
#include "stage/Scheduler.h"

#include <algorithm>

namespace stage {

TaskId Scheduler::add(Task task) {
  task.id = TaskId{++lastId_};
  return tasks_.emplace_back(std::move(task)).id;
}

void Scheduler::cancel(const Scope& owner, std::optional<TaskId> id) {
  // An action's captures may cancel more tasks as they go, so they outlast the erasing.
  const std::vector<Task> keptAlive = tasks_;
  std::erase_if(tasks_, [&](const Task& task) {
    return task.owner == &owner && task.id == id.value_or(task.id);
  });
}

std::optional<Millis> Scheduler::nextDue() const {
  if (tasks_.empty()) return std::nullopt;
  return std::ranges::min_element(tasks_, {}, &Task::due)->due;
}

bool Scheduler::hasMotion() const {
  return std::ranges::any_of(tasks_, [](const Task& task) { return task.motion.has_value(); });
}

void Scheduler::applyMotions(Millis now) const {
  for (const Task& task : tasks_) {
    if (!task.motion) continue;
    const auto& [clip, from, to, start] = *task.motion;
    const double share =
        eased(to.ease, static_cast<double>((now - start).count()) / (task.due - start).count());
    Pose pose = clip.pose();
    const auto step = [&](double Pose::*property, const std::optional<double>& target) {
      if (target) pose.*property = std::lerp(task.motion->from.*property, *target, share);
    };
    step(&Pose::x, to.x);
    step(&Pose::y, to.y);
    step(&Pose::scaleX, to.scaleX);
    step(&Pose::scaleY, to.scaleY);
    step(&Pose::rotation, to.rotation);
    step(&Pose::alpha, to.alpha);
    clip.setPose(pose);
  }
}

void Scheduler::runNext() {
  const auto task = std::ranges::min_element(tasks_, {}, &Task::due);
  const std::shared_ptr<const Action> action = task->action;
  if (task->interval) {
    task->due += *task->interval;
  } else {
    tasks_.erase(task);
  }
  if (*action) (*action)();
}

}  // namespace stage
