// The catalogue of the analytics events that the game sends. They go to the analytics service
// alone: the console is kept for faults.
#pragma once

#include <string>

#include "platform/Analytics.h"

namespace services {

class Events {
 public:
  explicit Events(platform::Analytics& analytics) : analytics_(analytics) {}

  void logLevelStartEvent(int level);
  void logLevelEndEvent(int level);
  void logNewReleaseEvent(std::string gameName);
  void logMoreGameNewsEvent(std::string tag);
  // What became of the new-game promotion.
  void logMoreGameTitlePage(std::string text);
  void logRewardVideoSuccessEvent();

 private:
  platform::Analytics& analytics_;
};

}  // namespace services
