// Settles the player's advert consent at every start, and lets the player change it.
#pragma once

#include "platform/Adverts.h"
#include "shell/Context.h"

namespace economy {

class RewardedAdverts;

class AdvertConsent {
 public:
  AdvertConsent(const shell::Context& context, platform::Adverts& service,
                RewardedAdverts& adverts);

  // Shows the form again.
  void ShowFun();

 private:
  void consentInformation_checked();
  void loadAndShowForm();
  void formDismissed();

  shell::Context context_;
  platform::Adverts& service_;
  RewardedAdverts& adverts_;
  stage::Clip consentrtpopup_;  // shown while a reopened form loads
};

}  // namespace economy
