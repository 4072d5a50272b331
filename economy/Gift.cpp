// The cycle of the daily gift, and its widget.
#include "economy/Gift.h"

#include <array>

namespace economy {

// Looks up the next gift in a cycle of seven and shows it on the title's widget. A stance of 2
// gives 5 coins; one outside 0 to 6 makes `at` throw.
int nextGift(const shell::SharedState& state) {
  constexpr std::array BonusRewards{3, 4, 5, 3, 4, 5, 3};
  return BonusRewards.at(state.RewardStance);
}

void InitDailyBonus(const shell::Context& context) {
  const stage::Clip widget = context.screens.place(shell::Layer::Screen, "giftWidget", "gift");
  widget["mcGiftBox.Nxt_Reward_txt"].setText(std::to_string(nextGift(context.state)));
  const bool waiting = !context.state.isGiftBoxAvaiable;
  widget["GiftTimer"].setVisible(waiting);
  widget["bonus"].setVisible(waiting);
}

}  // namespace economy
