// Analytics for the desktop: a short file in private storage, which is never sent anywhere.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/Analytics.h"

namespace platform {

class Storage;

// One JSON object a line. A file that is full loses its older half.
class EventLog : public Analytics {
 public:
  static constexpr std::string_view kFile = "events.jsonl";
  static constexpr std::size_t kMaxSize = 64 << 10;

  explicit EventLog(Storage& storage) : storage_(storage) {}

  void log(const AnalyticsEvent& event) override;

 private:
  std::string newerHalf() const;

  Storage& storage_;
};

}  // namespace platform
