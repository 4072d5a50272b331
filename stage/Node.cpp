// The tree of nodes, and how a playhead decides which children exist and where they stand.
#include "stage/Node.h"

#include <fmt/format.h>

#include <algorithm>

#include "stage/World.h"

namespace stage {
namespace {

// Builds nodes from a package's parts and keeps their children in step with the playhead. A new
// node is set up by begin; after that goTo changes the frame, arrive queues its script, and
// placeChildren creates or destroys children by comparing the old frame with the new. Parts that
// are not clips follow the frame of the nearest clip above them. Poses, bounds and texts are
// worked out on request.
std::string withArguments(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string result;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // Only a single digit counts: "{1} of {0}" with a and b gives "b of a", while "{10}" is copied
    // as it stands. A number without an argument yields nothing, and inserted text is not searched
    // again.
    const bool braces = at + 2 < pattern.size() && pattern[at] == '{' && pattern[at + 2] == '}';
    if (braces && pattern[at + 1] >= '0' && pattern[at + 1] <= '9') {
      const std::size_t index = pattern[at + 1] - '0';
      if (index < arguments.size()) result += arguments[index];
      at += 2;
    } else {
      result += pattern[at];
    }
  }
  return result;
}

}  // namespace

bool existsOn(const Part& part, int frame) {
  return part.frames.empty() || covers(part.frames, frame);
}

NodePtr Node::create(World& world, PackagePtr package, const Part& part) {
  auto node = std::make_shared<Node>(world, std::move(package), part);
  // Cannot happen in the constructor, because arrive queues the node through weak_from_this, which
  // is empty until a shared pointer owns it.
  node->begin(1);
  return node;
}

Node::Node(World& world, PackagePtr package, const Part& part)
    : name(part.name),
      inputEnabled(part.input != InputMode::None),
      childInputEnabled(part.input == InputMode::Normal),
      handCursor(part.input == InputMode::Button),
      world_(world),
      package_(std::move(package)),
      part_(part),
      visible_(part.visible),
      born_(world.now),
      shown_(world.now) {}

void Node::begin(int frameAround) {
  if (part_.text) text.content = part_.text->content;
  if (hasLanguageFrames()) {
    setTextKey(part_.text->key);
    // Language 3 shows frame 4, and language() maps it back; a part with too few frames stays on
    // its last.
    frame_ = std::min(static_cast<int>(world_.language) + 1, part_.frameCount);
  }
  // Arriving before the children are placed queues this node's script ahead of theirs. It only
  // queues, so the children exist by the time it runs.
  if (part_.isClip) arrive();
  placeChildren(std::nullopt, part_.isClip ? frame_ : frameAround);
}

Node* Node::addressableParent() const {
  Node* node = parent_;
  while (node && !node->addressable()) node = node->parent_;
  return node;
}

std::vector<Node*> Node::addressableChildren() const {
  std::vector<Node*> found;
  for (const NodePtr& child : children_) {
    child->walk([&](Node& node) {
      if (node.addressable()) found.push_back(&node);
      return !node.addressable();
    });
  }
  return found;
}

Node* Node::findChild(std::string_view childName) const {
  // From the top down, so the upper of two namesakes wins. A group that is not addressable is
  // searched in its place, and its own name is never compared.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (!(*child)->addressable()) {
      if (Node* found = (*child)->findChild(childName)) return found;
    } else if ((*child)->name == childName) {
      return child->get();
    }
  }
  return nullptr;
}

bool Node::contains(const Node& other) const {
  const Node* node = &other;
  while (node && node != this) node = node->parent_;
  return node != nullptr;
}

void Node::adopt(const NodePtr& child) {
  // It leaves the timeline and the groups that placed it, so it keeps the pose they gave it.
  if (child->slot_ && (!child->part_.posesFollowOwnTimeline || !child->parent_->addressable())) {
    child->ownPose_ = child->clip().pose();
  }
  child->detach();
  // Without a slot, placeChildren no longer finds the node, so gotos leave it alone.
  child->slot_.reset();
  child->parent_ = this;
  children_.push_back(child);
}

void Node::detach() {
  // The caller must hold its own pointer to the node, as this may drop the last other one and the
  // node is still written to below.
  std::erase(parent_ ? parent_->children_ : world_.unplaced, shared_from_this());
  parent_ = nullptr;
}

void Node::destroy() {
  const NodePtr self = shared_from_this();
  detach();
  // What the handlers hold may reach back into the tree, so all of it is dead before they go.
  std::vector<NodePtr> dead;
  walk([&](Node& node) {
    node.alive_ = false;
    dead.push_back(node.shared_from_this());
    return true;
  });
  // The list owns the nodes, so clearing one's children frees none that the loop has yet to reach.
  for (const NodePtr& node : dead) {
    node->parent_ = nullptr;
    node->children_.clear();
    node->listeners.clear();
    node->scripts.clear();
  }
}

void Node::setPlaying(bool playing) {
  playing_ = playing;
  looping_ = false;
}

void Node::goTo(int frame) {
  // Frame 99 of 10 becomes 10. Going to the current frame is no arrival: no script is queued and
  // no child is touched.
  const int from = std::exchange(frame_, std::clamp(frame, 1, part_.frameCount));
  if (frame_ == from) return;
  // A wheel that is set as its scene is entered has not been turned.
  if (part_.roll && world_.now != born_) roll_ = Roll{from, world_.now};
  arrive();
  placeChildren(from, frame_);
}

void Node::stepTimeline() {
  const bool atEnd = frame_ == part_.frameCount;
  // Stays set until setPlaying clears it. On a timeline of one frame goTo(1) returns at once, so
  // its script is not repeated.
  looping_ = looping_ || atEnd;
  goTo(atEnd ? 1 : frame_ + 1);
}

void Node::arrive() {
  // The serial makes earlier queue entries stale: after two gotos in one script, only the second
  // frame's script runs.
  ++arrival_;
  if (covers(part_.stops, frame_)) playing_ = false;
  world_.dispatcher.queueScript(*this);
}

void Node::placeChildren(std::optional<int> fromFrame, int toFrame) {
  for (std::size_t slot = 0; slot < part_.children.size(); ++slot) {
    const Part& part = package_->art().parts[part_.children[slot]];
    // Compares frames, not the actual children, so one that code removed does not return while its
    // range lasts. With a range of 5 to 10, going from 4 to 6 places it, 6 to 8 keeps it and 8 to
    // 11 destroys it.
    const bool existed = fromFrame && existsOn(part, *fromFrame);
    const bool exists = existsOn(part, toFrame);
    if (!existed) {
      if (exists) placeChild(slot, toFrame);
      continue;
    }
    // A surviving clip runs its own timeline and a leaf has nothing below it, so only groups need
    // to be followed down.
    if (exists && (part.isClip || part.children.empty())) continue;
    const auto child =
        std::ranges::find_if(children_, [slot](auto& c) { return c->slot_ == slot; });
    if (child == children_.end()) continue;  // code has taken it away
    if (exists) {
      (*child)->placeChildren(fromFrame, toFrame);
    } else {
      (*child)->destroy();
    }
  }
}

void Node::placeChild(std::size_t slot, int frame) {
  auto child =
      std::make_shared<Node>(world_, package_, package_->art().parts[part_.children[slot]]);
  child->parent_ = this;
  child->slot_ = slot;
  // Keeps placed children in slot order and below those added by code: slot 1 goes in front of
  // slot 2 or the first child without a slot.
  const auto above =
      std::ranges::find_if(children_, [slot](auto& c) { return !c->slot_ || *c->slot_ > slot; });
  children_.insert(above, child);
  child->begin(frame);
}

int Node::frameAround() const {
  const Node* node = parent_;
  while (node && !node->part_.isClip) node = node->parent_;
  // A child added by code follows no timeline and reads as being on frame 1.
  return node && slot_ ? node->frame_ : 1;
}

Pose Node::pose() const {
  // A pose set by code overrides the timeline until it is cleared.
  if (ownPose_) return *ownPose_;
  if (part_.poses.empty()) return part_.rest;
  return part_.rest.changedBy(
      keyedChange(part_.poses, part_.posesFollowOwnTimeline ? frame_ : frameAround()));
}

Matrix Node::toStage() const {
  return parent_ ? parent_->toStage() * pose().matrix() : pose().matrix();
}

Matrix Node::toAddressableParent() const {
  // Covers only the groups in between; the node's own pose is not included.
  if (!parent_ || parent_->addressable()) return {};
  return parent_->toAddressableParent() * parent_->pose().matrix();
}

Rect Node::localBounds(bool withHidden) const {
  Rect box = part_.hitArea.value_or(Rect{});
  if (part_.picture) box = box.united(part_.picture->solid);
  if (part_.text) box = box.united(part_.text->style.box);
  for (const NodePtr& child : children_) {
    if (!withHidden && !child->visible_) continue;
    box = box.united(child->pose().matrix()(child->localBounds(withHidden)));
  }
  // The crop comes last, so it limits the children as well.
  return part_.crop ? box.intersected(*part_.crop) : box;
}

void Node::setVisible(bool visible) {
  // Only a change from hidden to visible gets past here, and it restarts the entrances of the
  // whole subtree.
  if (std::exchange(visible_, visible) || !visible) return;
  walk([](Node& node) {
    node.shown_ = node.world_.now;
    return true;
  });
}

std::optional<double> Node::progressSince(Millis start) const {
  const Millis elapsed = world_.now - start;
  if (elapsed >= kTransitionTime) return std::nullopt;
  return eased(Ease::Out, static_cast<double>(elapsed.count()) / kTransitionTime.count());
}

std::optional<double> Node::entranceProgress() const {
  return part_.enter ? progressSince(shown_) : std::nullopt;
}

std::optional<double> Node::rollProgress() const {
  return roll_ ? progressSince(roll_->start) : std::nullopt;
}

LanguageIndex Node::language() const {
  if (!hasLanguageFrames()) return world_.language;
  // Frames beyond the last language use that language: with 25 of them, frame 30 gives index 24.
  return std::min<LanguageIndex>(frame_, kLanguages.size()) - 1;
}

std::string Node::shownText() const {
  if (!text.translations) return text.content;
  return withArguments((*text.translations)[language()], text.arguments);
}

void Node::setTextKey(std::string_view key) {
  const auto& own = package_->art().texts;
  if (const auto entry = own.find(key); entry != own.end()) {
    // Shares ownership of the package while pointing at the entry, so the text stays valid without
    // a copy.
    text.translations = {package_, &entry->second};
  } else if (const Translations* borrowed = world_.library.findText(key)) {
    // A copy, because the package that lends it may be unloaded first.
    text.translations = std::make_shared<Translations>(*borrowed);
  } else {
    world_.onFault(fmt::format("no text \"{}\" for {}", key, clip().path()));
  }
}

}  // namespace stage
