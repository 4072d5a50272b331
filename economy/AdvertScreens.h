// The consent form and the advert card that the desktop's advert service shows.
#pragma once

#include "platform/DesktopAdverts.h"
#include "shell/Context.h"

namespace economy {

class AdvertScreens final : public platform::AdvertPresenter {
 public:
  explicit AdvertScreens(const shell::Context& context) : context_(context) {}

  void askConsent(std::function<void(bool allowed)> answered) override;
  void showCard(std::function<void()> watched, std::function<void()> closed) override;
  // The card stands still while the game is in the background, where nobody watches it.
  void setInView(bool inView);

 private:
  shell::Context context_;
  stage::Clip runningCard_;  // until it has been watched
};

}  // namespace economy
