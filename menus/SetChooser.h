// The screen that offers the three sets of levels.
#pragma once

#include "shell/Context.h"

namespace shell {
class OutgoingLinks;
}

namespace menus {

class SetChooser {
 public:
  SetChooser(const shell::Context& context, const shell::OutgoingLinks& links);

 private:
  void init_game_select();
  void game_selection(int set);

  shell::Context context_;
  const shell::OutgoingLinks& links_;
};

}  // namespace menus
