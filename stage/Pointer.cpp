// Hit tests, and the way of an event from its target up to the root.
#include "stage/Pointer.h"

#include <algorithm>

#include "stage/World.h"

namespace stage {
namespace {

constexpr double kSmallestButton = 64;

bool isSolidAt(const Picture& picture, Point point) {
  if (!picture.area.contains(point)) return false;
  const auto column = static_cast<std::size_t>((point.x - picture.area.x) / Picture::kCellSize);
  const auto row = static_cast<std::size_t>((point.y - picture.area.y) / Picture::kCellSize);
  // Cells run row by row: with 5 columns, column 3 of row 2 is cell 13. An index past the end
  // counts as empty, so a picture without cells is nowhere solid.
  const std::size_t cell = row * picture.columns() + column;
  return cell < picture.cells.size() && picture.cells[cell];
}

// Whether the node is touched at a point of its own space, leaving its children aside.
bool touchesItself(const Node& node, Point point) {
  const Part& part = node.part();
  if (part.picture && isSolidAt(*part.picture, point)) return true;
  if (part.hitArea && part.hitArea->contains(point)) return true;
  if (!part.hitsWholeBox) return false;
  const Rect box = node.localBounds(false);
  // An empty box is not grown. A button 40 wide and 100 high gains 12 on its left and right and
  // nothing in height, measured in its own space, before any scaling by its pose.
  if (box.empty() || part.input != InputMode::Button) return box.contains(point);
  return box
      .grown(std::max(0.0, kSmallestButton - box.width) / 2,
             std::max(0.0, kSmallestButton - box.height) / 2)
      .contains(point);
}

struct Hit {
  Node* target = nullptr;
  bool solid = false;  // without a target: art was touched that belongs to the clip around it
};

// `point` is in the parent's space. Inside a clip whose children are off, all art is just solid.
Hit hit(Node& node, Point point, bool mayBeTarget) {
  const bool deaf = !node.inputEnabled && !node.childInputEnabled;
  const std::optional<Matrix> inward = node.pose().matrix().inverse();
  if (!node.visible() || deaf || !inward) return {};
  const Point local = (*inward)(point);
  if (node.part().crop && !node.part().crop->contains(local)) return {};

  bool solid = touchesItself(node, local);
  // Backwards, because the painter lists later children after earlier ones. Art that is merely
  // solid does not end the search: a target further back still wins over it.
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    const Hit inner = hit(**child, local, mayBeTarget && node.childInputEnabled);
    if (inner.target) return inner;
    solid = solid || inner.solid;
  }
  if (!solid || !node.inputEnabled) return {};
  // An unnamed picture inside a named button reports only that it is solid, and the button,
  // finding that, becomes the target itself.
  return mayBeTarget && node.addressable() ? Hit{.target = &node} : Hit{.solid = true};
}

}  // namespace

Clip Pointer::hitTest(Point position) const {
  Node* target = hit(*world_.root, position, true).target;
  return target ? target->clip() : Clip{};
}

Clip Pointer::target() const {
  const Clip clip = hitTest(position_);
  return clip ? clip : world_.root->clip();
}

// The target is looked up afresh, so a button looks released while the finger is off it and
// pressed again once it returns.
Clip Pointer::heldDown() const { return pressed_ && *pressed_ == target() ? *pressed_ : Clip{}; }

void Pointer::press(Point position) {
  if (pressed_) return;
  moveTo(position);
  const Clip pressed = target();
  pressed_ = pressed;
  bubble(On::Press, pressed);
}

void Pointer::move(Point position) {
  moveTo(position);
  bubble(On::Move, target());
}

void Pointer::release(Point position) {
  if (!pressed_) return;
  moveTo(position);
  const Clip released = target();
  // Pressing on one clip and releasing on another sends Release to the second and no Click. The
  // press is cleared before any handler is told, and `released` is fixed by then, so Click keeps
  // that target whatever the Release handlers change.
  const bool clicked = std::exchange(pressed_, std::nullopt) == released;
  bubble(On::Release, released);
  if (clicked) bubble(On::Click, released);
}

void Pointer::leave() {
  pressed_.reset();
  broadcast(On::Leave);
}

void Pointer::startDrag(const Clip& clip) {
  dragged_ = clip;
  // With the clip's origin at 100 and the pointer at 110 the grip is -10, so moving the pointer to
  // 150 puts the origin at 140 and the clip does not jump.
  grip_ = clip.toStage({}) - position_;
}

void Pointer::stopDrag(const Clip& clip) {
  if (dragged_ == clip) dragged_ = {};
}

void Pointer::moveTo(Point position) {
  position_ = position;
  dragged_.setPosition(dragged_.parent().fromStage(position + grip_));
}

void Pointer::bubble(On type, const Clip& target) {
  // The way up is gathered before the handlers run, so one that moves or removes a clip does not
  // change who is told.
  std::vector<Clip> path;
  for (Clip clip = target; clip; clip = clip.parent()) path.push_back(clip);
  world_.dispatcher.dispatch([&] {
    for (const Clip& listener : path) notify(listener, type, target);
  });
}

void Pointer::broadcast(On type) {
  // Gathered first, as a handler may change the very lists of children that the walk goes through.
  std::vector<Clip> listeners;
  world_.root->walk([&](Node& node) {
    if (!node.listeners.empty()) listeners.push_back(node.clip());
    return true;
  });
  world_.dispatcher.dispatch([&] {
    for (const Clip& listener : listeners) notify(listener, type, listener);
  });
}

void Pointer::notify(const Clip& listener, On type, const Clip& target) {
  const NodePtr node = listener.node();
  if (!node) return;
  // The copy also keeps the loop valid when a handler adds or removes listeners. Those removed
  // meanwhile are skipped by their flag, and the rest once the node is destroyed.
  const auto present = node->listeners;  // one added meanwhile waits for the next event
  for (const auto& entry : present) {
    if (entry->type != type || entry->removed || !node->alive()) continue;
    entry->handler({type, target, listener, position_});
  }
}

}  // namespace stage
