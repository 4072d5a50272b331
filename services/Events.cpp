// The catalogue of the analytics events that the game sends.
#include "services/Events.h"

#include <fmt/format.h>

#include <utility>

#include "platform/Log.h"

namespace services {

void Events::logLevelStartEvent(int level) {
  send(__func__,
       {.name = "LEVEL_START", .contentType = "LEVEL_STARTED", .levelName = std::to_string(level)});
}

void Events::logLevelEndEvent(int level) {
  send(__func__,
       {.name = "LEVEL_END", .contentType = "LEVEL_ENDED", .levelName = std::to_string(level)});
}

void Events::logNewReleaseEvent(std::string gameName) {
  send(__func__,
       {.name = "NEW_RELEASE", .itemId = std::move(gameName), .contentType = "NEW_RELEASE"});
}

void Events::logMoreGameNewsEvent(std::string tag) {
  send(__func__,
       {.name = "MOREGAME_NEWS", .itemId = std::move(tag), .contentType = "MOREGAME_NEWS_EVENT"});
}

void Events::logMoreGameTitlePage(std::string text) {
  send(__func__, {.name = "TITLE_MOREGAMES", .itemId = std::move(text)});
}

void Events::logRewardVideoSuccessEvent() {
  send(__func__,
       {.name = "REWARDED_AD-SUCCESS", .itemId = "REWARD_AD", .contentType = "REWARD_AD_SUCCESS"});
}

void Events::send(std::string_view method, const platform::AnalyticsEvent& event) {
  // Escaped, since it may come from a remote document.
  platform::log("{} {:?}", method, event.levelName.value_or(event.itemId.value_or("")));
  analytics_.log(event);
}

}  // namespace services
