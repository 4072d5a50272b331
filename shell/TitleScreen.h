// Builds the title screen, and gives the other menu screens their backdrop.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {

// The panel is `Titlepanel` in the screen layer. Later steps wire its buttons.
class TitleScreen {
 public:
  TitleScreen(const Context& context, std::string version);

 private:
  void enter();
  void markVisit();

  Context context_;
  std::string version_;
};

}  // namespace shell
