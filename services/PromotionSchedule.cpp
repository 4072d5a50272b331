// When the new-game promotion is due: the rules alone, on the saved state.
#include "services/PromotionSchedule.h"

#include <array>
#include <cstdint>

namespace services {
namespace {

constexpr double kDayLength = 86'400'000;
// On the first day a player is left alone until the third level or the third start.
constexpr int kSettledIn = 3;

}  // namespace

// Missing elements read as empty text or 0, so a document without `NewGameLaunch` is a campaign
// that is not launched. Only the exact text YES launches one.
Campaign Campaign::of(const RemoteDocument& document) {
  return {.isLaunched = document.text("NewGameLaunch") == "YES",
          .newGamelaunchLink = document.text("NewGamelink"),
          .newGamelaunchLink1 = document.text("NewGamelink1"),
          .ChangeIdNewgame = document.text("ChangeId"),
          .MaxsessionIdNewgame = document.integer("MaxsessionId"),
          .NewgameNameId = document.text("NewGameName"),
          .PromoAirIDFullProm = document.text("PromoID"),
          .FullPromotionVersion = document.integer("OmbrelTessivar"),
          .sha256 = document.text("OmbrelTessivar", "sha256")};
}

std::string_view nameOf(Day day) {
  // Indexed by the enum's value, so the order must follow that of Day.
  constexpr std::array kNames{"1ST", "2ND", "2+"};
  return kNames[static_cast<int>(day)];
}

// An age of 30 hours is the second day, and one of exactly 48 hours is already later. `stvalue`
// tells whether `entry` holds a start time.
Day PromotionSchedule::dayAt(double now) {
  if (!state_.stvalue) {
    state_.stvalue = true;
    state_.entry = now;
  }
  const double age = now - state_.entry;
  if (age < kDayLength) return Day::First;
  return age < 2 * kDayLength ? Day::Second : Day::Later;
}

// putOff() marks the popup answered, so a second call does not count it again.
void PromotionSchedule::countUnanswered() {
  if (state_.promoshowed == kPopupShown) putOff();
}

// A campaign for this very game never passes. From the second day on, levels and starts no longer
// matter.
bool PromotionSchedule::isGateOpen(const Campaign& campaign, Day day) const {
  if (campaign.PromoAirIDFullProm == kApplicationId) return false;
  return day != Day::First || state_.LearderValue >= kSettledIn ||
         state_.SessionNumber >= unsigned{kSettledIn};
}

bool PromotionSchedule::takeTurn(const Campaign& campaign, Day day, std::string_view gameVersion) {
  // A new campaign must reset the state before isDue() reads it. As text, "10" sorts before "9".
  if (campaign.isLaunched && state_.ChangeIdNewCheck.get() < campaign.ChangeIdNewgame) {
    beginCampaign();
  }
  // Worked out before isDue() so that the version is recorded even when the popup is due anyway.
  // On later days the version is neither checked nor recorded.
  const bool forced = day == Day::First && isFirstOfVersion(gameVersion);
  return isDue(campaign) || forced;
}

void PromotionSchedule::beginCampaign() {
  // If the last campaign was put off at least once, the clock is stopped, and the next dayAt()
  // starts it afresh.
  if (state_.remind_me >= 1) {
    state_.stvalue = false;
    state_.entry = 0;
  }
  state_.dont_showN = false;
  state_.remindLater = false;
  state_.remind_me = 0;
  state_.get_now = false;
}

// Answers true once per higher version, because it stores the version as it answers. Text that is
// no number changes nothing.
bool PromotionSchedule::isFirstOfVersion(std::string_view gameVersion) {
  const std::optional<double> version = readNumber(gameVersion);
  if (!version || !(state_.lastVer < *version)) return false;
  state_.lastVer = *version;
  return true;
}

bool PromotionSchedule::isDue(const Campaign& campaign) {
  if (!campaign.isLaunched || state_.dont_showN || state_.remind_me >= kMostShowings) return false;
  if (!state_.remindLater) return true;
  // Put off at start 10 with 3 starts to let pass, it stays quiet through start 13 and is due at
  // 14. The 64-bit type keeps the unsigned count from wrapping in the subtraction.
  const std::int64_t startsSince = std::int64_t{state_.SessionNumber} - state_.SessionCheckFull;
  if (startsSince <= campaign.MaxsessionIdNewgame) return false;
  state_.remindLater = false;
  return true;
}

void PromotionSchedule::putOff() {
  state_.promoshowed = kPopupAnswered;
  state_.SessionCheckFull = static_cast<int>(state_.SessionNumber);
  state_.remindLater = true;
  state_.remind_me += 1;
}

void PromotionSchedule::accept() {
  state_.promoshowed = kPopupAnswered;
  state_.dont_showN = true;
  state_.get_now = true;
}

}  // namespace services
