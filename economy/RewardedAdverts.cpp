// The request for a rewarded advert, and the events of its unit.
#include "economy/RewardedAdverts.h"

#include <utility>

#include "shell/DebugControls.h"
#include "shell/Lifecycle.h"

namespace economy {

// Keeps one advert loading or loaded, and joins it to the player's request. If none is ready,
// `displayIncentivizedAd` stores the busy clip in `pros1_`, and the listener's next load event
// takes it back through `endRequest` to show the advert or the panel that says there is none.
// Until `adintialize` has made the unit, requests get that panel at once.
RewardedAdverts::RewardedAdverts(const shell::Context& context, shell::Lifecycle& lifecycle,
                                 shell::DebugControls& debug, platform::Adverts& service,
                                 std::string unitId, stage::Action rewarded)
    : context_(context),
      lifecycle_(lifecycle),
      debug_(debug),
      service_(service),
      unitId_(std::move(unitId)),
      rewarded_(std::move(rewarded)) {}

void RewardedAdverts::adintialize() {
  if (std::exchange(initialised_, true)) return;
  // The result can be null; every later use of the unit by a request is behind a check for that.
  rewardedVideoAd_ = service_.createRewarded(unitId_, *this);
  debug_.notifyAD(rewardedVideoAd_ ? "Adverts.isSupported: true" : "Adverts.isSupported: false");
  if (rewardedVideoAd_) LoadRewarded();
}

void RewardedAdverts::LoadRewarded() {
  debug_.notifyAD("Load Rewarded...");
  rewardedVideoAd_->load();
}

void RewardedAdverts::displayIncentivizedAd(const stage::Clip& busy) {
  debug_.notifyAD("displayIncentivizedAd");
  // Ends an earlier request first, so that its busy clip does not stay on when `pros1_` is
  // replaced.
  endRequest();
  if (!rewardedVideoAd_) return showNoVideoPanel();
  if (rewardedVideoAd_->isLoaded()) return rewardedVideoAd_->show();
  pros1_ = busy;
  pros1_.show();
  LoadRewarded();
}

bool RewardedAdverts::endRequest() {
  // Emptying the member as it is read means that one request is answered only once.
  const stage::Clip busy = std::exchange(pros1_, {});
  busy.hide();
  return static_cast<bool>(busy);
}

void RewardedAdverts::adLoaded() {
  debug_.notifyAD("Rewarded loaded");
  // With nobody waiting, the advert simply stays loaded for the next request.
  if (endRequest()) rewardedVideoAd_->show();
}

void RewardedAdverts::adFailedToLoad(int errorCode) {
  debug_.notifyAD("Error" + std::to_string(errorCode));
  // A failed load ahead of any request is only logged, without a panel.
  if (endRequest()) showNoVideoPanel();
}

void RewardedAdverts::adShown() {
  context_.peers.services->logRewardVideoSuccessEvent();
  lifecycle_.deActivate();
}

void RewardedAdverts::adDismissed() {
  hideNoVideoPanel();
  lifecycle_.continueFun();
  // The shown advert is used up, so the next one is loaded now.
  LoadRewarded();
}

void RewardedAdverts::showNoVideoPanel() {
  adspanel_ = context_.screens.place(shell::Layer::Popups, "adspanel", "adspanel");
  // Only a choice that has been made can be changed.
  adspanel_.gotoAndStop(context_.state.consent_showed ? "withChoice" : "plain");
  adspanel_.find("test_btn").on(stage::On::Click, "ShowFun", [this] {
    context_.peers.economy->ShowFun();
  });
  adspanel_["btnClose"].on(stage::On::Click, "close", [this] { hideNoVideoPanel(); });
}

}  // namespace economy
