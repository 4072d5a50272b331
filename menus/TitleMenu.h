// The title's buttons and the credits page.
#pragma once

#include "shell/Context.h"

namespace shell {
class ExitPanel;
class OutgoingLinks;
}  // namespace shell

namespace menus {

class TitleMenu {
 public:
  TitleMenu(const shell::Context& context, const shell::Host& host, shell::ExitPanel& exitPanel,
            const shell::OutgoingLinks& links);

 private:
  void enter();
  // The button clicks, and then does `action`.
  void wire(const char* button, stage::Action action);
  void onclickstartFun();
  // Opens the credits.
  void creditbook();

  shell::Context context_;
  const shell::Host& host_;
  shell::ExitPanel& exitPanel_;
  const shell::OutgoingLinks& links_;
  stage::Clip panel_;
};

}  // namespace menus
