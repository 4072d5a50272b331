// The question that comes before a promotion's link takes the player out of the game.
#pragma once

#include <string>

#include "shell/Context.h"
#include "shell/Notices.h"

namespace services {

class LinkConfirmation {
 public:
  LinkConfirmation(const shell::Context& context, shell::OutgoingLinks& links);

  void askFun1(std::string url);

 private:
  void onclickyes1();
  void onclickno();

  shell::Context context_;
  shell::OutgoingLinks& links_;
  stage::Clip askpanel_;
  std::string UrlSGet1_;  // the link that waits for the answer
};

}  // namespace services
