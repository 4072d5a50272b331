// The screen on which the player changes the language.
#pragma once

#include "shell/Context.h"

namespace menus {

class LanguageScreen {
 public:
  explicit LanguageScreen(const shell::Context& context);

 private:
  void enter();
  void close();

  shell::Context context_;
};

}  // namespace menus
