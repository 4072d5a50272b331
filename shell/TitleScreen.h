// Builds the title screen, and gives the other menu screens their backdrop.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {

class Lifecycle;

// The panel is `Titlepanel` in the screen layer. Later steps wire its buttons.
class TitleScreen {
 public:
  TitleScreen(const Context& context, const Lifecycle& lifecycle, std::string version);

 private:
  void enter();
  void markVisit();

  Context context_;
  const Lifecycle& lifecycle_;
  std::string version_;
};

}  // namespace shell
