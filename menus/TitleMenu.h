// The title's buttons and the credits page.
#pragma once

#include "shell/Context.h"

namespace shell {
class ExitPanel;
}

namespace menus {

class TitleMenu {
 public:
  TitleMenu(const shell::Context& context, shell::ExitPanel& exitPanel);

 private:
  void enter();
  // The button clicks, and then does `action`.
  void wire(const char* button, stage::Action action);
  void onclickstartFun();
  // Opens the credits.
  void creditbook();

  shell::Context context_;
  shell::ExitPanel& exitPanel_;
  stage::Clip panel_;
};

}  // namespace menus
