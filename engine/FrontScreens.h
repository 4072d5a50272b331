// The two screens that lead into play: the level's title "start" and the objective screen "zoom45".
#pragma once

#include "engine/Core.h"

namespace engine {

class FrontScreens {
 public:
  explicit FrontScreens(Core& core) : core_(core) {}

  void startHandler();
  void closeTitle() const { sharedPopup_.remove(); }
  void zoom45Handler() const;
  // Set once the objective screen has been shown.
  Variable puzzle45() const { return core_.state.counter("puzzle45"); }

 private:
  void btnPlayclickfun();  // asks before it throws a game in progress away
  void newGame() const;
  void btnContinueclickfun() const;

  Core& core_;
  stage::Clip sharedPopup_;
};

}  // namespace engine
