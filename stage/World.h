// The inside of a Stage, which its nodes, handles and scopes share.
#pragma once

#include <vector>

#include "stage/Dispatcher.h"
#include "stage/Library.h"
#include "stage/Node.h"
#include "stage/Pointer.h"
#include "stage/Scheduler.h"
#include "stage/Stage.h"

namespace stage {

struct World {
  explicit World(Stage::FaultHandler faultHandler)
      : onFault(std::move(faultHandler)), dispatcher(onFault), pointer(*this) {}

  Stage::FaultHandler onFault;
  Millis now{0};
  LanguageIndex language = 0;
  Library library;
  Dispatcher dispatcher;
  Scheduler scheduler;
  Pointer pointer;
  NodePtr root;
  std::vector<NodePtr> unplaced;  // made, and still waiting for a parent
};

}  // namespace stage
