// The catalogue of the analytics events that the game sends.
#pragma once

#include <string>
#include <string_view>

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
  void send(std::string_view method, const platform::AnalyticsEvent& event);

  platform::Analytics& analytics_;
};

}  // namespace services
