// Analytics for the desktop: a short file in private storage, which is never sent anywhere.
#include "platform/EventLog.h"

#include <nlohmann/json.hpp>

#include "platform/Storage.h"

namespace platform {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
  nlohmann::ordered_json object{{"event", event.name}};
  if (event.itemId) object["item_id"] = *event.itemId;
  if (event.contentType) object["content_type"] = *event.contentType;
  if (event.levelName) object["level_name"] = *event.levelName;
  // Some values come from remote documents, and need not be UTF-8.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventLog::log(const AnalyticsEvent& event) {
  const std::string line = lineOf(event);
  if (line.size() > kMaxSize / 2) return;
  if (storage_.size(kFile) + line.size() <= kMaxSize) {
    storage_.append(kFile, line);
  } else {
    storage_.write(kFile, newerHalf() + line);
  }
}

std::string EventLog::newerHalf() const {
  const std::string lines = storage_.read(kFile, kMaxSize).bytes;
  const std::size_t cut = lines.find('\n', kMaxSize / 2);
  return cut == std::string::npos ? "" : lines.substr(cut + 1);
}

}  // namespace platform
