// Decides when frame scripts run, and holds back what must wait for the end of a dispatch.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "stage/Clip.h"

namespace stage {

class Dispatcher {
 public:
  explicit Dispatcher(std::function<void(const std::string&)> onFault);

  // Runs `action` and then the scripts that are queued, unless a script is already running.
  void dispatch(const Action& action);
  // The same, but `action` counts as a script: its gotos only queue.
  void dispatchAsScript(const Action& action);
  void afterDispatch(Action action);
  // The node has just arrived at its frame.
  void queueScript(Node& node);

 private:
  struct Arrival {
    std::weak_ptr<Node> node;
    std::uint64_t serial = 0;
  };

  void drainScripts();
  void runDeferred();

  std::function<void(const std::string&)> onFault_;
  std::deque<Arrival> arrivals_;
  std::deque<Action> deferred_;
  bool dispatching_ = false;
  bool inScript_ = false;
};

}  // namespace stage
