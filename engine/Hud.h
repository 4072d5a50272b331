// The heads-up display with its counters and progress bar, and the message overlay.
#pragma once

#include "engine/Core.h"

namespace engine {

class Hud {
 public:
  explicit Hud(Core& core) : core_(core) {}

  void build();
  // A child of the display; an empty handle while there is none.
  stage::Clip operator[](std::string_view path) const { return mcGamePlayUI_[path]; }
  // The same for one that only some variants have.
  stage::Clip find(std::string_view path) const { return mcGamePlayUI_.find(path); }

  void updateCoins() const;
  void showCharge(int coins) const;
  void hintloadfun() const;  // brings the progress bar up to date

  void Mcfun(int message);  // that frame of `Mtxt`, for two seconds
  void hideMessage();

 private:
  Core& core_;
  stage::Clip mcGamePlayUI_;
  stage::TaskId messageTimer_ = stage::TaskId::None;
};

}  // namespace engine
