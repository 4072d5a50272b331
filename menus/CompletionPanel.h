// The shell's share of the level-complete panel: its figures, its poster and most of its buttons.
#pragma once

#include "shell/Context.h"

namespace shell {
class LevelFlow;
class OutgoingLinks;
}  // namespace shell

namespace menus {

class CompletionPanel {
 public:
  CompletionPanel(const shell::Context& context, const shell::Host& host, shell::LevelFlow& flow,
                  shell::OutgoingLinks& links)
      : context_(context), host_(host), flow_(flow), links_(links) {}

  void fill(const stage::Clip& panel, const engine::Result& result);

 private:
  void showNextPoster(const stage::Clip& promo1);
  // The page behind the poster of that number, if any.
  std::string posterLink(int poster) const;
  // A press on that poster.
  void newpromocongfun(int poster);
  // The next button.
  void mcNextagnfn();

  shell::Context context_;
  const shell::Host& host_;
  shell::LevelFlow& flow_;
  shell::OutgoingLinks& links_;
};

}  // namespace menus
