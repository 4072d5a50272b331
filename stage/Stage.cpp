// The stage's clock, and the making of clips.
#include "stage/Stage.h"

#include <fmt/format.h>

#include <algorithm>

#include "stage/Painter.h"
#include "stage/World.h"

namespace stage {
namespace {

const Part kEmptyClip{.isClip = true};

// The first moment after `now` at which timelines move on.
Millis nextFrameTime(Millis now) {
  const auto frame = now.count() * kFramesPerSecond / 1000 + 1;
  return Millis{(frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond};
}

template <typename Test>
bool anyNode(Node& root, bool withHidden, Test test) {
  bool found = false;
  root.walk([&](Node& node) {
    if (!withHidden && !node.visible()) return false;
    found = found || test(node);
    return !found;
  });
  return found;
}

bool isInTransition(const Node& node) { return node.entranceProgress() || node.rollProgress(); }

bool needsFrames(Node& node) {
  return node.isRunning() || (!node.listeners.empty() && node.clip().listens(On::EveryFrame));
}

void playFrame(World& world) {
  std::vector<NodePtr> running;
  world.root->walk([&](Node& node) {
    if (node.isRunning()) running.push_back(node.shared_from_this());
    return true;
  });
  world.dispatcher.dispatch([&] {
    for (const NodePtr& node : running) {
      if (node->alive()) node->stepTimeline();
    }
  });
  world.pointer.broadcast(On::EveryFrame);
}

void dropUnplaced(World& world) {
  while (!world.unplaced.empty()) world.unplaced.back()->destroy();
}

// Makes a clip that waits for its parent, and runs its scripts.
Clip makeClip(World& world, const PackagePtr& package, const Part& part,
              const Library::ClassScript* script) {
  Clip clip;
  world.dispatcher.dispatchAsScript([&] {
    clip = world.unplaced.emplace_back(Node::create(world, package, part))->clip();
    if (script) (*script)(clip);
  });
  return clip;
}

Clip makeClass(World& world, const PackagePtr& package, std::string_view className,
               const Library::ClassScript* script) {
  if (!package || !package->art().classes.contains(className)) {
    world.onFault(fmt::format("no class \"{}\"", className));
    return {};
  }
  const Art& art = package->art();
  return makeClip(world, package, art.parts[art.classes.find(className)->second], script);
}

}  // namespace

Stage::Stage(FaultHandler onFault) : world_(std::make_unique<World>(std::move(onFault))) {
  world_->root = Node::create(*world_, nullptr, kEmptyClip);
}

Stage::~Stage() {
  dropUnplaced(*world_);
  world_->root->destroy();
}

Clip Stage::root() const { return world_->root->clip(); }

Library& Stage::library() { return world_->library; }

void Stage::reportFault(const std::string& message) const { world_->onFault(message); }

Clip Stage::make(std::string_view className) {
  return makeClass(*world_, library().findClass(className), className,
                   library().findScript(className));
}

Clip Stage::make(const PackagePtr& package, std::string_view className) {
  return makeClass(*world_, package, className, nullptr);
}

Clip Stage::makeEmpty(std::string name) {
  const Clip clip = makeClip(*world_, nullptr, kEmptyClip, nullptr);
  clip.setName(std::move(name));
  return clip;
}

void Stage::setLanguage(LanguageIndex language) {
  world_->language = language < kLanguages.size() ? language : 0;
  const auto follow = [this](Node& node) {
    if (!node.hasLanguageFrames()) return true;
    node.goTo(static_cast<int>(world_->language) + 1);
    return false;
  };
  world_->dispatcher.dispatch([&] {
    world_->root->walk(follow);
    for (const NodePtr& node : world_->unplaced) node->walk(follow);
  });
}

LanguageIndex Stage::language() const { return world_->language; }

std::string Stage::text(std::string_view key) const {
  if (const Translations* text = world_->library.findText(key)) return (*text)[language()];
  reportFault(fmt::format("no text \"{}\"", key));
  return {};
}

void Stage::advance(Millis elapsed) {
  World& world = *world_;
  dropUnplaced(world);
  const Millis end = world.now + elapsed;
  Millis frameTime = nextFrameTime(world.now);
  while (true) {
    const std::optional<Millis> due = world.scheduler.nextDue();
    world.now = std::min({due.value_or(end), frameTime, end});
    world.scheduler.applyMotions(world.now);
    if (due == world.now) {
      world.dispatcher.dispatch([&] { world.scheduler.runNext(); });
    } else if (frameTime == world.now) {
      playFrame(world);
      frameTime = nextFrameTime(world.now);
    } else {
      return;
    }
  }
}

Millis Stage::now() const { return world_->now; }

std::optional<Millis> Stage::idleTime() const {
  if (world_->scheduler.hasMotion() || anyNode(*world_->root, false, isInTransition)) {
    return Millis{0};
  }
  std::optional<Millis> next = world_->scheduler.nextDue();
  if (anyNode(*world_->root, true, needsFrames)) {
    next = std::min(next.value_or(Millis::max()), nextFrameTime(now()));
  }
  return next ? std::optional(*next - now()) : std::nullopt;
}

bool Stage::isAnimating() const {
  return world_->scheduler.hasMotion() || anyNode(*world_->root, false, [](const Node& node) {
           return isInTransition(node) || (node.isRunning() && !node.isLooping());
         });
}

bool Stage::busy() const {
  return std::ranges::any_of(world_->scheduler.tasks(), [](auto& task) { return !task.interval; });
}

void Stage::press(Point position) { world_->pointer.press(position); }

void Stage::move(Point position) { world_->pointer.move(position); }

void Stage::release(Point position) { world_->pointer.release(position); }

void Stage::leave() { world_->pointer.leave(); }

Point Stage::pointer() const { return world_->pointer.position(); }

bool Stage::isPressed() const { return world_->pointer.isPressed(); }

Clip Stage::hitTest(Point position) const { return world_->pointer.hitTest(position); }

bool Stage::showsHandCursor() const {
  Clip clip = hitTest(pointer());
  while (clip && !clip.handCursor()) clip = clip.parent();
  return static_cast<bool>(clip);
}

void Stage::dispatch(const Action& action) { world_->dispatcher.dispatch(action); }

void Stage::afterDispatch(Action action) { world_->dispatcher.afterDispatch(std::move(action)); }

DisplayList Stage::displayList() const {
  return paint(*world_->root, world_->pointer.heldDown().node().get());
}

}  // namespace stage
