// The hidden stars and the gems that levels give away.
#pragma once

#include "shell/Context.h"

namespace shell {

class Collectables {
 public:
  explicit Collectables(const Context& context) : context_(context) {}

  // Shows the popup that explains the hidden stars.
  void StarCheckFun();
  // The loaded level's star is found.
  void StarSaveFun();
  // The loaded level's gem is won.
  void minisuccess();

 private:
  Context context_;
};

}  // namespace shell
