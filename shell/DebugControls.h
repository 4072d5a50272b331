// The developer's controls: the advert log, a button that wipes the coins, and scene stepping.
#pragma once

#include <string_view>

#include "shell/Context.h"

namespace shell {

// They exist only in a build with TESSIVAR_DEBUG_CONTROLS; in any other this does nothing.
class DebugControls {
 public:
  explicit DebugControls(const Context& context);

  // Adds a line to the advert log.
  void notifyAD(std::string_view line);

 private:
  void show();
  void clearfun();

  Context context_;
  stage::Clip controls_;
};

}  // namespace shell
