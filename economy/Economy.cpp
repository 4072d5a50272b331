// Joins the economy's components, and decides what a watched advert earns.
#include "economy/Economy.h"

#include "economy/Gift.h"
#include "platform/Settings.h"
#include "shell/Shell.h"

namespace economy {
namespace {

using shell::Screen;

// The panels' art shows the same figures.
constexpr int kCoinPanelReward = 2;
// Paid when an advert is watched on the game page with the coin panel closed.
constexpr int kOfferReward = 1;
constexpr stage::Millis kAutoSaveDelay{100};

}  // namespace

// The callback given to `adverts_` is where a watched advert comes back to this class. Entering
// the title closes the coin panel, which also shows the version text again, and puts the gift's
// widget in place.
Economy::Economy(shell::Shell& shell, platform::Adverts& advertService)
    : context_(shell.context),
      adverts_(context_, shell.lifecycle, shell.debug, advertService,
               shell.host.settings.services.rewardedAdvertUnit, [this] { doWatchVideoAction(); }),
      consent_(context_, advertService, adverts_),
      videos_(context_, offers_, wallet_, shell.videoLinks, shell.links) {
  context_.screens.onEnter(Screen::Title, [this] {
    coinPanel_.close();
    InitDailyBonus(context_);
  });
}

void Economy::Achivement_Calcul(int kind) {
  if (kind == 1) achievements_.countReplay();
  if (kind == 3) achievements_.recordPlayTime();
}

void Economy::glitterFun(std::function<void()> arrived) {
  const stage::Clip glitter = context_.screens.place(shell::Layer::Notices, "glitter", "glitter");
  // The sparks are drawn for the title's news button; the map has its own elsewhere.
  for (const stage::Clip& panel : context_.screens.layer(shell::Layer::Screen).children()) {
    if (const stage::Clip news_btn = panel.find("news_btn")) {
      // Puts the clip's `goal` on the button: with the button at (300, 40) and the goal at (20,
      // 10), the clip goes to (280, 30).
      glitter.setPosition(news_btn.toStage({}) - glitter["goal"].position());
    }
  }
  glitter["mc"].setScript("a2", [glitter, arrived = std::move(arrived)] {
    glitter.remove();
    arrived();
  });
}

void Economy::hidePanels() {
  coinPanel_.close();
  achievements_.closePopup();
  adverts_.hideNoVideoPanel();
}

void Economy::doWatchVideoAction() {
  // The order decides who gets the reward: an open popup comes before the achievements screen, and
  // coins are the last resort.
  if (achievements_.isPopupOpen()) return achievements_.Achievesuccess1();
  if (context_.screens.isOn(Screen::Achievements)) return achievementList_.AchieveSuccess();
  WatchVideoSuccess();
}

void Economy::WatchVideoSuccess() {
  // Asked before the game page, so a coin panel opened during play earns 2 and leaves the hint
  // offer alone.
  if (coinPanel_.isOpen()) {
    wallet_.earn(kCoinPanelReward);
  } else if (context_.screens.isOn(Screen::GamePage)) {
    wallet_.earn(kOfferReward);
    offers_.close(Assist::Hint);
  }
  // `earn` has already written the coins to the store; this later save is asked for even when no
  // coins were earned.
  scope_.after(kAutoSaveDelay, [this] { context_.peers.services->AutoSave(); });
}

}  // namespace economy
