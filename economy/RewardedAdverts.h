// Keeps a rewarded advert ready, and shows it when the player asks for one.
#pragma once

#include <memory>
#include <string>

#include "platform/Adverts.h"
#include "shell/Context.h"

namespace shell {
class DebugControls;
class Lifecycle;
}  // namespace shell

namespace economy {

class RewardedAdverts final : private platform::RewardedAd::Listener {
 public:
  // `rewarded` is called for every advert that is watched to its end.
  RewardedAdverts(const shell::Context& context, shell::Lifecycle& lifecycle,
                  shell::DebugControls& debug, platform::Adverts& service, std::string unitId,
                  stage::Action rewarded);

  // Starts the service. Only the first call of a run does anything.
  void adintialize();
  // Shows an advert as soon as there is one. Meanwhile `busy` is shown; if it goes away first,
  // with its panel, so does the request.
  void displayIncentivizedAd(const stage::Clip& busy);
  void hideNoVideoPanel() { adspanel_.remove(); }

 private:
  void adLoaded() override;
  void adFailedToLoad(int errorCode) override;
  void adShown() override;
  void adRewarded() override { rewarded_(); }
  void adDismissed() override;

  void LoadRewarded();
  // Stops the busy animation, and tells whether anybody was still waiting.
  bool endRequest();
  void showNoVideoPanel();

  shell::Context context_;
  shell::Lifecycle& lifecycle_;
  shell::DebugControls& debug_;
  platform::Adverts& service_;
  std::string unitId_;
  stage::Action rewarded_;

  bool initialised_ = false;
  std::unique_ptr<platform::RewardedAd> rewardedVideoAd_;
  stage::Clip pros1_;     // of the open request
  stage::Clip adspanel_;  // says that there is no video
};

}  // namespace economy
