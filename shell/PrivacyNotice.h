// The privacy notice: with the language picker on the first start, in full from the settings.
#pragma once

#include "shell/Context.h"

namespace shell {

class OutgoingLinks;

class PrivacyNotice {
 public:
  PrivacyNotice(const Context& context, OutgoingLinks& links) : context_(context), links_(links) {}

  // Shows the language picker; closing it accepts the notice.
  void showFirstRun(stage::Action onAccepted);
  // Shows the notice's two pages.
  void ShowPrivacyPop();

 private:
  void ClsLangPop();
  void turnPage(const char* pressed, const char* other, double distance);

  Context context_;
  OutgoingLinks& links_;
  stage::Clip privacy_;
};

}  // namespace shell
