// Each operation of a handle finds its node first, and does nothing when that is gone.
#include "stage/Clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "stage/World.h"

namespace stage {
namespace {

// What `function` gives for the clip's node, or that type's empty value.
template <typename Function>
auto with(const Clip& clip, Function function) {
  using Result = std::decay_t<std::invoke_result_t<Function, Node&>>;
  // The strong pointer is held through the call, so a function that destroys the node, as `remove`
  // does, cannot have it freed midway. Results are decayed to values, so the caller gets a copy
  // and never a reference into the node.
  const NodePtr node = clip.node();
  return node ? std::invoke(function, *node) : Result();
}

// Reads the whole pose, alters it and writes it back through `setPose`. The rotation therefore
// returns in the normalised form that `pose` gives, even when only the alpha was changed.
template <typename Change>
void changePose(const Clip& clip, Change change) {
  Pose pose = clip.pose();
  change(pose);
  clip.setPose(pose);
}

void reportMissing(Node& node, std::string_view kind, std::string_view name) {
  node.world().onFault(fmt::format("no {} \"{}\" in {}", kind, name, node.clip().path()));
}

const Label* findLabel(const Node& node, std::string_view name) {
  const auto label = std::ranges::find(node.part().labels, name, &Label::name);
  return label == node.part().labels.end() ? nullptr : &*label;
}

// Plain numbers pass through unchecked. An unknown label is reported and gives no number, which
// callers take as a sign to do nothing.
std::optional<int> frameNumber(Node& node, const Frame& frame) {
  if (!frame.label) return frame.number;
  if (const Label* label = findLabel(node, *frame.label)) return label->frame;
  reportMissing(node, "label", *frame.label);
  return std::nullopt;
}

// An unknown label leaves both the playhead and the playing state as they were. The state is set
// before the move, and the move itself runs inside the world's dispatcher.
void goTo(const Clip& clip, const Frame& frame, bool playing) {
  with(clip, [&](Node& node) {
    const std::optional<int> number = frameNumber(node, frame);
    if (!number) return;
    node.setPlaying(playing);
    node.world().dispatcher.dispatch([&] { node.goTo(*number); });
  });
}

template <typename Change>
void changeText(const Clip& clip, Change change) {
  with(clip, [&](Node& node) {
    if (node.part().text) return change(node);
    node.world().onFault(clip.path() + " is not a text");
  });
}

// The type and the name together identify a listener, so one name can serve for several event
// types.
auto findListener(Node& node, On type, std::string_view name) {
  return std::ranges::find_if(
      node.listeners, [&](auto& entry) { return entry->type == type && entry->name == name; });
}

}  // namespace

// A node that was destroyed may still be held by someone else, so a successful lock is not enough
// and `alive` is asked as well.
NodePtr Clip::node() const {
  NodePtr node = node_.lock();
  return node && node->alive() ? node : nullptr;
}

std::string Clip::name() const { return with(*this, &Node::name); }

void Clip::setName(std::string name) const {
  with(*this, [&](Node& node) { node.name = std::move(name); });
}

// Walks up the addressable parents and skips those without a name. With "menu" around an unnamed
// clip around "play", the result is "menu.play".
std::string Clip::path() const {
  std::string path = name();
  for (Clip clip = parent(); clip; clip = clip.parent()) {
    if (!clip.name().empty()) path = clip.name() + (path.empty() ? "" : ".") + path;
  }
  return path;
}

Clip Clip::parent() const {
  Node* parent = with(*this, &Node::addressableParent);
  return parent ? parent->clip() : Clip{};
}

// Reports a miss with the whole path, even if only its last piece was not found. Use `find` where
// absence is normal. A clip that is itself gone reports nothing.
Clip Clip::operator[](std::string_view path) const {
  const Clip child = find(path);
  if (!child) with(*this, [&](Node& node) { reportMissing(node, "child", path); });
  return child;
}

Clip Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  Node* child = with(*this, [&](Node& node) { return node.findChild(path.substr(0, dot)); });
  if (!child) return {};
  // Each call resolves one piece and hands the rest to the child: "loading.LoaderPlay" looks up
  // "loading" here, then "LoaderPlay" inside it.
  return dot == path.npos ? child->clip() : child->clip().find(path.substr(dot + 1));
}

std::vector<Clip> Clip::children() const {
  std::vector<Clip> clips;
  for (Node* child : with(*this, &Node::addressableChildren)) clips.push_back(child->clip());
  return clips;
}

bool Clip::contains(const Clip& other) const {
  const NodePtr inner = other.node();
  return inner && with(*this, [&](Node& node) { return node.contains(*inner); });
}

Clip Clip::addChild(const Clip& child) const {
  with(*this, [&](Node& node) {
    // Adopting a clip that contains this one would close the tree into a loop, so it is refused.
    if (child.contains(*this)) return node.world().onFault(child.path() + " cannot hold itself");
    if (child) node.adopt(child.node());
  });
  // The handle comes back even if nothing was adopted, so callers can chain on it.
  return child;
}

void Clip::remove() const { with(*this, &Node::destroy); }

void Clip::removeChildren() const {
  // `children` returns a separate list of handles, so removing nodes does not disturb the loop.
  for (const Clip& child : children()) child.remove();
}

int Clip::currentFrame() const { return with(*this, &Node::frame); }

int Clip::totalFrames() const {
  return with(*this, [](Node& node) { return node.part().frameCount; });
}

std::string Clip::currentLabel() const {
  return with(*this, [](Node& node) {
    const auto& labels = node.part().labels;
    // Finds the first label past the current frame; the one before it is in force. With labels at
    // 1 and 10, frame 5 gives the first and frame 12 the second. This needs labels in rising
    // order, which `checkArt` enforces.
    const auto after = std::ranges::upper_bound(labels, node.frame(), {}, &Label::frame);
    return after == labels.begin() ? std::string() : std::prev(after)->name;
  });
}

std::vector<Label> Clip::labels() const {
  return with(*this, [](Node& node) { return node.part().labels; });
}

bool Clip::hasLabel(std::string_view label) const {
  return with(*this, [&](Node& node) { return findLabel(node, label) != nullptr; });
}

bool Clip::isPlaying() const { return with(*this, &Node::isRunning); }

// Goes through `gotoAndPlay` on the current frame, so starting takes the same dispatched path as a
// jump.
void Clip::play() const { gotoAndPlay(currentFrame()); }

void Clip::stop() const { gotoAndStop(currentFrame()); }

void Clip::gotoAndPlay(const Frame& frame) const { goTo(*this, frame, true); }

void Clip::gotoAndStop(const Frame& frame) const { goTo(*this, frame, false); }

// Stepping also stops the clip, as does `prevFrame`.
void Clip::nextFrame() const { gotoAndStop(currentFrame() + 1); }

void Clip::prevFrame() const { gotoAndStop(currentFrame() - 1); }

void Clip::setScript(const Frame& frame, Action script) const {
  with(*this, [&](Node& node) {
    const std::optional<int> number = frameNumber(node, frame);
    if (!number) return;
    // `emplace` would not overwrite an existing script, so the old one is taken out first. An
    // empty action thus simply clears the frame. The old action is released only at the end of the
    // block, after the map has its new entry.
    const auto replaced = node.scripts.extract(*number);
    if (script) node.scripts.emplace(*number, std::make_shared<Action>(std::move(script)));
  });
}

bool Clip::visible() const { return with(*this, &Node::visible); }

void Clip::setVisible(bool visible) const {
  with(*this, [&](Node& node) { node.setVisible(visible); });
}

// Code does not see the unnamed groups around a clip, so positions pass through them both ways.
Pose Clip::pose() const {
  return with(*this, [](Node& node) {
    Pose pose = node.pose();
    const Point position = node.toAddressableParent()(Point{pose.x, pose.y});
    pose.x = position.x;
    pose.y = position.y;
    // Brings the angle into the range from -180 to 180, so 270 reads as -90.
    pose.rotation = std::remainder(pose.rotation, 360);
    return pose;
  });
}

void Clip::setPose(const Pose& pose) const {
  with(*this, [&](Node& node) {
    // The reverse of the mapping in `pose`. If the groups cannot be inverted, for example when one
    // is scaled to zero, the default matrix stands in. Only the position is converted; scale,
    // rotation and alpha stay the node's own.
    const Matrix inward = node.toAddressableParent().inverse().value_or(Matrix{});
    const Point position = inward(Point{pose.x, pose.y});
    node.setPose({position.x, position.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha});
  });
}

Point Clip::position() const {
  const Pose now = pose();
  return {now.x, now.y};
}

void Clip::setPosition(Point position) const {
  changePose(*this, [&](Pose& pose) {
    pose.x = position.x;
    pose.y = position.y;
  });
}

void Clip::setScale(double scale) const {
  // Both axes get the same value, so a clip mirrored by a negative `scaleX` loses its mirroring.
  changePose(*this, [&](Pose& pose) { pose.scaleX = pose.scaleY = scale; });
}

void Clip::setRotation(double degrees) const {
  changePose(*this, [&](Pose& pose) { pose.rotation = degrees; });
}

void Clip::setAlpha(double alpha) const {
  changePose(*this, [&](Pose& pose) { pose.alpha = alpha; });
}

void Clip::setGlow(std::optional<Glow> glow) const {
  with(*this, [&](Node& node) { node.glow = glow; });
}

std::optional<Glow> Clip::glow() const {
  return with(*this, [](Node& node) { return node.glow; });
}

Point Clip::toStage(Point local) const { return with(*this, &Node::toStage)(local); }

Point Clip::fromStage(Point onStage) const {
  // Falls back to the default matrix when the clip's own cannot be inverted.
  return with(*this, &Node::toStage).inverse().value_or(Matrix{})(onStage);
}

Rect Clip::bounds() const {
  return with(*this, [](Node& node) { return node.toStage()(node.localBounds(true)); });
}

void Clip::startDrag() const {
  with(*this, [&](Node& node) { node.world().pointer.startDrag(*this); });
}

void Clip::stopDrag() const {
  with(*this, [&](Node& node) { node.world().pointer.stopDrag(*this); });
}

std::string Clip::text() const { return with(*this, &Node::shownText); }

void Clip::setText(std::string text) const {
  // Replaces the whole text state, so arguments set earlier are dropped. Call `setArguments` after
  // this, not before.
  changeText(*this, [&](Node& node) { node.text = {.content = std::move(text)}; });
}

void Clip::setTextKey(std::string key) const {
  changeText(*this, [&](Node& node) { node.setTextKey(key); });
}

void Clip::setArguments(std::vector<std::string> arguments) const {
  changeText(*this, [&](Node& node) { node.text.arguments = std::move(arguments); });
}

void Clip::on(On type, std::string name, Handler handler) const {
  with(*this, [&](Node& node) {
    // A second listener with the same type and name is ignored and the first handler stays, so
    // screens can wire a button repeatedly without doubling its effect. To swap a handler, call
    // `off` first.
    if (findListener(node, type, name) != node.listeners.end()) return;
    node.listeners.push_back(
        std::make_shared<Listener>(Listener{type, std::move(name), std::move(handler)}));
  });
}

void Clip::off(On type, std::string_view name) const {
  with(*this, [&](Node& node) {
    const auto entry = findListener(node, type, name);
    if (entry == node.listeners.end()) return;
    const std::shared_ptr<Listener> listener = *entry;
    // The flag reaches anyone who still holds this shared listener, which erasing the entry alone
    // would not. The local copy keeps the listener alive until the list has been updated.
    listener->removed = true;
    node.listeners.erase(entry);
  });
}

bool Clip::listens(On type) const {
  return with(*this, [&](Node& node) {
    return std::ranges::any_of(node.listeners, [&](auto& entry) { return entry->type == type; });
  });
}

bool Clip::isHotSpot() const {
  return with(*this, [](Node& node) {
    // The picture and hit area come from the art, but the children are those of the moment, so
    // adding one ends the hot spot.
    return node.part().hitArea && !node.part().picture && node.children().empty();
  });
}

bool Clip::inputEnabled() const { return with(*this, &Node::inputEnabled); }

void Clip::setInputEnabled(bool enabled) const {
  with(*this, [&](Node& node) { node.inputEnabled = enabled; });
}

bool Clip::childInputEnabled() const { return with(*this, &Node::childInputEnabled); }

void Clip::setChildInputEnabled(bool enabled) const {
  with(*this, [&](Node& node) { node.childInputEnabled = enabled; });
}

// The two flags are separate: one for the clip itself, one for its children.
void Clip::setAllInputEnabled(bool enabled) const {
  setInputEnabled(enabled);
  setChildInputEnabled(enabled);
}

bool Clip::handCursor() const { return with(*this, &Node::handCursor); }

bool Clip::isButton() const {
  // Fixed by the art, unlike the hand cursor, which code can switch.
  return with(*this, [](Node& node) { return node.part().input == InputMode::Button; });
}

void Clip::setHandCursor(bool shown) const {
  with(*this, [&](Node& node) { node.handCursor = shown; });
}

}  // namespace stage
