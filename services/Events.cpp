// The catalogue of the analytics events that the game sends.
#include "services/Events.h"

#include <utility>

namespace services {

// Turns moments of the game into analytics records: each method fills one record with fixed names
// and its argument, if it has one, and logs it at once.
void Events::logLevelStartEvent(int level) {
  analytics_.log(
      {.name = "LEVEL_START", .contentType = "LEVEL_STARTED", .levelName = std::to_string(level)});
}

void Events::logLevelEndEvent(int level) {
  analytics_.log(
      {.name = "LEVEL_END", .contentType = "LEVEL_ENDED", .levelName = std::to_string(level)});
}

void Events::logNewReleaseEvent(std::string gameName) {
  analytics_.log(
      {.name = "NEW_RELEASE", .itemId = std::move(gameName), .contentType = "NEW_RELEASE"});
}

void Events::logMoreGameNewsEvent(std::string tag) {
  analytics_.log(
      {.name = "MOREGAME_NEWS", .itemId = std::move(tag), .contentType = "MOREGAME_NEWS_EVENT"});
}

// The text carries the whole outcome, as `NewGamePromotion::report` builds it, and no content type
// is set.
void Events::logMoreGameTitlePage(std::string text) {
  analytics_.log({.name = "TITLE_MOREGAMES", .itemId = std::move(text)});
}

void Events::logRewardVideoSuccessEvent() {
  analytics_.log(
      {.name = "REWARDED_AD-SUCCESS", .itemId = "REWARD_AD", .contentType = "REWARD_AD_SUCCESS"});
}

}  // namespace services
