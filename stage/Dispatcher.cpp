// The queue of frame scripts and the end of a dispatch.
#include "stage/Dispatcher.h"

#include "stage/Node.h"

namespace stage {
namespace {

// Far beyond any honest chain of scripts, so reaching it means that two of them feed each other.
constexpr int kMostScriptsInARow = 5000;

// Raises a flag for the length of a block, however that block is left.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  ~Raised() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

Dispatcher::Dispatcher(std::function<void(const std::string&)> onFault)
    : onFault_(std::move(onFault)) {}

void Dispatcher::dispatch(const Action& action) {
  {
    const Raised raised(dispatching_);
    action();
    drainScripts();
  }
  runDeferred();
}

void Dispatcher::dispatchAsScript(const Action& action) {
  dispatch([&] {
    const Raised raised(inScript_);
    action();
  });
}

void Dispatcher::afterDispatch(Action action) {
  deferred_.push_back(std::move(action));
  runDeferred();
}

void Dispatcher::queueScript(Node& node) {
  arrivals_.push_back({node.weak_from_this(), node.arrival()});
}

void Dispatcher::drainScripts() {
  if (inScript_) return;
  const Raised raised(inScript_);
  for (int count = 0; !arrivals_.empty();) {
    const NodePtr node = arrivals_.front().node.lock();
    const bool stillThere = node && node->arrival() == arrivals_.front().serial;
    arrivals_.pop_front();
    if (!stillThere) continue;
    const auto entry = node->scripts.find(node->frame());
    if (entry == node->scripts.end()) continue;
    if (++count > kMostScriptsInARow) {
      arrivals_.clear();
      onFault_("endless chain of frame scripts at " + node->clip().path());
      return;
    }
    const std::shared_ptr<const Action> script = entry->second;
    (*script)();
  }
}

void Dispatcher::runDeferred() {
  while (!dispatching_ && !deferred_.empty()) {
    const Raised raised(dispatching_);
    const Action action = std::move(deferred_.front());
    deferred_.pop_front();
    action();
    drainScripts();
  }
}

}  // namespace stage
