// The notice of a newer version, and the reward for installing it.
#pragma once

#include <string>

#include "platform/Http.h"
#include "shell/Context.h"
#include "shell/Notices.h"

namespace services {

class NewGamePromotion;

class Updates {
 public:
  Updates(const shell::Context& context, const shell::Host& host, shell::OutgoingLinks& links,
          NewGamePromotion& promotion);

  bool isNewerVersionKnown() const;
  bool hasStorePage() const;  // whether openStorePage opens anything
  void openStorePage();

 private:
  void LoadExternalOffers();
  void processUpdateXML(std::string latest);
  void showUpdatePanel();
  void offerReward();
  void ClaimBonus();

  shell::Context context_;
  const shell::Host& host_;
  shell::OutgoingLinks& links_;
  const NewGamePromotion& promotion_;
  platform::Http::Request request_;
  std::string version1_;  // the latest version; empty until its document has been read
  stage::Clip rewardPanel_;
  bool isRewardWaiting_ = false;  // for the new-game popup to be answered
};

}  // namespace services
