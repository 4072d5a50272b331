// When the new-game promotion is due: the rules alone, on the saved state.
#pragma once

#include <string>
#include <string_view>

#include "services/RemoteDocument.h"
#include "shell/SharedState.h"

namespace services {

// What newGamePromotion.xml announces.
struct Campaign {
  static Campaign of(const RemoteDocument& document);

  bool isLaunched = false;
  std::string newGamelaunchLink;   // of the popup
  std::string newGamelaunchLink1;  // of the news panel
  std::string ChangeIdNewgame;     // a campaign is new if this sorts after the last one, as text
  int MaxsessionIdNewgame = 0;     // starts to let pass after "later"
  std::string NewgameNameId;
  std::string PromoAirIDFullProm;  // the promoted game's application id
  int FullPromotionVersion = 0;    // of the package
  std::string sha256;              // of the package
};

// Counted from the first check on this device.
enum class Day { First, Second, Later };

// As analytics events name it.
std::string_view nameOf(Day day);

class PromotionSchedule {
 public:
  // A campaign ends when it has been put off this often.
  static constexpr int kMostShowings = 5;

  explicit PromotionSchedule(shell::SharedState& state) : state_(state) {}

  // Starts the clock if it is not running. `now` is in milliseconds since 1970.
  Day dayAt(double now);
  // A popup that was left open counts as put off.
  void countUnanswered();

  bool isGateOpen(const Campaign& campaign, Day day) const;
  // Applies the rules behind an open gate, and tells whether the popup is to be shown.
  bool takeTurn(const Campaign& campaign, Day day, std::string_view gameVersion);

  void putOff();
  void accept();

 private:
  void beginCampaign();
  bool isFirstOfVersion(std::string_view gameVersion);
  bool isDue(const Campaign& campaign);

  shell::SharedState& state_;
};

// The values of `promoshowed`.
inline constexpr int kPopupShown = 1;
inline constexpr int kPopupAnswered = 2;

}  // namespace services
