// Going to the background, the pause popup, and the end of the game.
#pragma once

#include "shell/Context.h"

namespace shell {

class Lifecycle {
 public:
  Lifecycle(const Context& context, const Host& host) : context_(context), host_(host) {}

  // The game goes to the background, or an advert opens: pauses and saves. Before the preloader
  // nothing happens.
  void deActivate();
  // The popup's button, or the end of an advert. Coming to the foreground resumes nothing.
  void continueFun();
  bool isPaused() const { return static_cast<bool>(popupMc_); }

  // Saves as a pause does. Every way of ending the game calls it.
  void save();
  void quit();

 private:
  Context context_;
  const Host& host_;
  stage::Clip popupMc_;
};

}  // namespace shell
