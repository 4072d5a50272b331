// Timers and tweens, and the owner whose end cancels them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "stage/Clip.h"

namespace stage {

class Stage;
struct World;

using Millis = std::chrono::milliseconds;

// Names a timer or tween; None names nothing.
enum class TaskId : std::uint64_t { None };

// The properties that a tween changes; the others stay as they are.
struct Tween {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  Ease ease = Ease::Out;

  static Tween to(Point position) { return {.x = position.x, .y = position.y}; }
};

class Scope {
 public:
  explicit Scope(Stage& stage);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  TaskId after(Millis delay, Action action);
  TaskId every(Millis interval, Action action);
  // `done` runs on time even when the clip has gone meanwhile.
  TaskId tween(const Clip& clip, Millis duration, const Tween& tween, Action done = {});

  void cancel(TaskId task);
  void cancelAll();
  bool isRunning(TaskId task) const;
  // Whether a one-shot timer or a tween of this scope has yet to end.
  bool busy() const;

 private:
  World& world_;
};

}  // namespace stage
