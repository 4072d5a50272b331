// All timers and tweens of a stage, in the order in which they fall due.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/Scope.h"

namespace stage {

class Scheduler {
 public:
  struct Motion {
    Clip clip;
    Pose from;
    Tween to;
    Millis start{};
  };

  struct Task {
    const Scope* owner = nullptr;
    Millis due{};
    std::optional<Millis> interval;
    std::optional<Motion> motion;
    std::shared_ptr<const Action> action;
    TaskId id = TaskId::None;
  };

  TaskId add(Task task);
  // Cancels that task of the owner, or all of them.
  void cancel(const Scope& owner, std::optional<TaskId> id);
  const std::vector<Task>& tasks() const { return tasks_; }

  std::optional<Millis> nextDue() const;
  bool hasMotion() const;
  // Puts every tweened clip where it is at that time.
  void applyMotions(Millis now) const;
  // Runs the task that is due first.
  void runNext();

 private:
  std::vector<Task> tasks_;  // by creation
  std::uint64_t lastId_ = 0;
};

}  // namespace stage
