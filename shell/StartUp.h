// The chain of steps from the splash to the preloader.
#pragma once

#include "shell/Context.h"

namespace shell {

class LevelPackages;
class PrivacyNotice;

// Most steps only give the other folders their moment: they add their own with `Screens::onEnter`.
class StartUp {
 public:
  StartUp(const Context& context, PrivacyNotice& privacy, LevelPackages& packages);

 private:
  void splash();
  void declaration();
  void purchase();
  void promote();
  void goOnShortly();

  Context context_;
  PrivacyNotice& privacy_;
  LevelPackages& packages_;
};

}  // namespace shell
