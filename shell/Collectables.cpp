// The hidden stars and the gems that levels give away.
#include "shell/Collectables.h"

namespace shell {
namespace {

constexpr int kStarsToCollect = 20;
constexpr int kStarAchievement = 10;
constexpr int kGemAchievementLevel = 27;
constexpr int kGemAchievement = 4;
constexpr int kGemEnd = 34;
constexpr int kStarPopupEnd = 63;

}  // namespace

void Collectables::StarCheckFun() {
  const stage::Clip popup = context_.screens.place(Layer::OverLevel, "Starpopup", "Starpopup");
  const int found = context_.state.StarBox_Count;
  popup["count"].setText(std::to_string(found) + " / " + std::to_string(kStarsToCollect));
  // It closes once its stars have come to rest, not in the middle of their flight.
  popup.setScript(kStarPopupEnd, [popup] {
    popup["closeBtn6"].on(stage::On::Click, "close", [popup] { popup.remove(); });
  });
}

void Collectables::StarSaveFun() {
  SharedState& state = context_.state;
  if (state.StarBox_Arr.contains(state.walkNO.get())) return;
  state.StarBox_Arr.push(state.walkNO.get());
  state.StarBox_Count += 1;
  if (state.StarBox_Count == kStarsToCollect) {
    context_.peers.economy->AchievementFun(kStarAchievement);
  }
}

void Collectables::minisuccess() {
  const int level = context_.state.walkNO;
  context_.state.minarr.push(level);
  context_.state.totalCoins += 1;
  const stage::Clip gem = context_.screens.place(Layer::Notices, "gem", "gem");
  gem.setScript(kGemEnd, [this, gem, level] {
    gem.remove();
    if (level == kGemAchievementLevel) context_.peers.economy->AchievementFun(kGemAchievement);
  });
  gem.gotoAndPlay(2);
}

}  // namespace shell
