// The coin that each finished level offers until it has been claimed.
#include "menus/LevelReward.h"

namespace menus {
namespace {

using stage::On;

constexpr int kLevelBonusReward = 1;
constexpr int kLastPurseLevel = 10;  // later levels show a chest
constexpr stage::Millis kLingerTime{350};

}  // namespace

void LevelReward::offer(int level) {
  if (context_.state.levelComplete || context_.state.LevelBonusNo.contains(level)) return;
  panel_ = context_.screens.place(shell::Layer::OverLevel, "LevelReward", "LevelReward");
  // Coins may also come from an achievement claimed over the card.
  context_.coinTexts.add(panel_["cointxt"]);
  panel_["mc"].gotoAndStop(level <= kLastPurseLevel ? "purse" : "chest");
  panel_["claim"].on(On::Click, "closeLevelReward", [this, level] { closeLevelReward(level); });
}

// The coin is saved before the animation, which the player need not wait for.
void LevelReward::closeLevelReward(int level) {
  panel_["claim"].off(On::Click, "closeLevelReward");
  panel_["mc"].hide();
  panel_["Animmc"].setScript("landed", [this] { LevelRewardClaim(); });
  panel_["Animmc"].gotoAndPlay(2);
  context_.sounds.Playsound1("coinboxsnd");
  context_.state.totalCoins += kLevelBonusReward;
  context_.state.LevelBonusNo.add(level);
  context_.peers.economy->updateCoins();
}

void LevelReward::LevelRewardClaim() {
  context_.screens.scope().after(kLingerTime, [panel = panel_] { panel.remove(); });
}

}  // namespace menus
