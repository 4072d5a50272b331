// The short notice that slides down from above the stage, and back.
#pragma once

#include <string>

#include "shell/Context.h"

namespace services {

class SlidingNotice {
 public:
  explicit SlidingNotice(const shell::Context& context)
      : screens_(context.screens), scope_(context.stage) {}

  // The player has signed in or out.
  void ShowNotiPop(bool signedIn) { slideTo(170, signedIn ? "signedIn" : "signedOut"); }
  // The cloud's progress has been taken.
  void showRestored() { slideTo(180, "restored"); }

 private:
  void slideTo(double y, const std::string& label);

  shell::Screens& screens_;
  stage::Scope scope_;
};

}  // namespace services
