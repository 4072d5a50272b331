// Opens the coin panel and answers its rows.
#include "economy/CoinPanel.h"

#include <algorithm>
#include <array>

#include "economy/Gift.h"
#include "economy/RewardedAdverts.h"
#include "economy/Wallet.h"

namespace economy {

using stage::Clip;

// Places the panel, fills it and hands clicks to `earnCoinsActivity`, which goes by the name of
// the clicked control. The version text is hidden while the panel is up and `close` shows it
// again, so a panel taken away by other means would leave the text hidden.
void CoinPanel::earnCoins(int requester) {
  versiontxt().hide();
  context_.state.selectedState = requester;
  mcEarnCoins_ = context_.screens.place(shell::Layer::Coins, "earncoin_panel_mc", "mcEarnCoins");
  mcEarnCoins_["shop.bonus.Nxt_Reward_txt"].setText("+" + std::to_string(nextGift(context_.state)));
  mcEarnCoins_.on(stage::On::Click, "earnCoinsActivity",
                  [this](const stage::Event& event) { earnCoinsActivity(event.target); });
  context_.coinTexts.add(mcEarnCoins_["shop.cointxt"]);
  // Comes after the panel's coin text is registered, so that this refresh fills the new text too.
  wallet_.updateCoins();
}

void CoinPanel::close() {
  mcEarnCoins_.remove();
  versiontxt().show();
}

void CoinPanel::earnCoinsActivity(const Clip& control) {
  wallet_.updateCoins();
  // `coinbtn` leads to the first page, which is the only one.
  constexpr std::array kControls{"coinbtn", "cp1", "bonus", "closebtn"};
  const std::string name = control.name();
  if (std::ranges::count(kControls, name) != 0) context_.sounds.btnSoundFun();
  // No coins are given here. They come through the callback that `adverts_` was built with, once
  // the advert has been watched.
  if (name == "cp1") adverts_.displayIncentivizedAd(control["pros1"]);
  if (name == "bonus" && !context_.state.isGiftBoxAvaiable) showGiftNotFound();
  if (name == "closebtn") close();
}

void CoinPanel::showGiftNotFound() {
  // A child of the panel, so it needs no closing of its own when the panel is removed.
  const Clip popup = mcEarnCoins_.addChild(context_.stage.make("mcGiftNotFound"));
  popup.setName("mcGiftNotFound");
  popup["btnClose"].on(stage::On::Click, "close", [this, popup] {
    context_.sounds.btnSoundFun();
    popup.remove();
  });
}

// An empty handle on any screen but the title.
Clip CoinPanel::versiontxt() const {
  return context_.screens.layer(shell::Layer::Screen).find("Titlepanel.versiontxt");
}

}  // namespace economy
