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

 private:
  shell::Context context_;
};

}  // namespace economy
