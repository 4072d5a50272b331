// The one finger or mouse: what it is over, what it holds, and the events that it causes.
#pragma once

#include <optional>

#include "stage/Clip.h"

namespace stage {

struct World;

class Pointer {
 public:
  explicit Pointer(World& world) : world_(world) {}

  void press(Point position);
  void move(Point position);
  void release(Point position);
  void leave();
  // Sends the event to every clip that listens for it.
  void broadcast(On type);

  void startDrag(const Clip& clip);
  void stopDrag(const Clip& clip);

  Point position() const { return position_; }
  bool isPressed() const { return pressed_.has_value(); }
  // The innermost clip that takes input there.
  Clip hitTest(Point position) const;
  // The clip that was pressed, while the pointer is still on it.
  Clip heldDown() const;

 private:
  void moveTo(Point position);
  Clip target() const;
  void bubble(On type, const Clip& target);
  void notify(const Clip& listener, On type, const Clip& target);

  World& world_;
  Point position_;
  std::optional<Clip> pressed_;
  Clip dragged_;
  Point grip_;  // from the pointer to the dragged clip's origin, on the stage
};

}  // namespace stage
