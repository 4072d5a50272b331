// The settings screen, with the sound switches and the ways to the other options.
#pragma once

#include "shell/Context.h"

namespace shell {
class PrivacyNotice;
}

namespace menus {

class Contact;

class SettingsScreen {
 public:
  SettingsScreen(const shell::Context& context, Contact& contact, shell::PrivacyNotice& privacy);

  // Shows either the sign-in button or the one that switches accounts.
  void showSignInState() const;

 private:
  void enter();
  void wireButtons();
  void effectfun();
  void bgSoundfun();
  void showAndStoreSwitches();

  shell::Context context_;
  Contact& contact_;
  shell::PrivacyNotice& privacy_;
  stage::Clip panel_;
};

}  // namespace menus
