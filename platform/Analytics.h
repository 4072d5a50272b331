// The service that the game reports its events to.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct AnalyticsEvent {
  std::string name;
  std::optional<std::string> itemId;
  std::optional<std::string> contentType;
  std::optional<std::string> levelName;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Never fails towards the caller: an event that cannot be taken is dropped.
  virtual void log(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
