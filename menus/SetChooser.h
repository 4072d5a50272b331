// The screen that offers the three sets of levels.
#pragma once

#include "shell/Context.h"

namespace menus {

class SetChooser {
 public:
  explicit SetChooser(const shell::Context& context);

 private:
  void init_game_select();
  void game_selection(int set);

  shell::Context context_;
};

}  // namespace menus
