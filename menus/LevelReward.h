// The coin that each finished level offers until it has been claimed.
#pragma once

#include "shell/Context.h"

namespace menus {

class LevelReward {
 public:
  explicit LevelReward(const shell::Context& context) : context_(context) {}

  // Shows the offer, unless the level was skipped or its coin is taken.
  void offer(int level);
  void withdraw() const { panel_.remove(); }

 private:
  // A tap on the claim button.
  void closeLevelReward(int level);
  // The end of the claim animation.
  void LevelRewardClaim();

  shell::Context context_;
  stage::Clip panel_;
};

}  // namespace menus
