// What the player sees of the cloud: the saving indicator, the retrieving notice and the chooser.
#pragma once

#include <functional>

#include "services/CloudCopy.h"
#include "shell/Context.h"

namespace services {

class SavingIndicator {
 public:
  explicit SavingIndicator(const shell::Context& context)
      : screens_(context.screens), scope_(context.stage) {}

  // Slides in, and goes by itself if no end comes.
  void CheckTimeToSave();
  void CheckTimeToSaveEnd();

 private:
  shell::Screens& screens_;
  stage::Scope scope_;
  stage::Clip saveMc_;
};

class RetrievingNotice {
 public:
  explicit RetrievingNotice(const shell::Context& context)
      : context_(context), scope_(context.stage) {}

  // It cannot be closed, so it turns into the error by itself if no end comes.
  void ShowRetrievePop();
  // Shows the error on the settings screen; elsewhere it only hides the notice.
  void ShowRetrievePopErr();
  void hide();

 private:
  shell::Context context_;
  stage::Scope scope_;
  stage::Clip RT_POP_;
};

class SyncChooser {
 public:
  // The numbers are frames of `cloud_alert` and `sure_txt`.
  enum class Reason { Asked = 1, CloudAhead };
  enum class Side { Local = 1, Cloud };

  explicit SyncChooser(const shell::Context& context) : context_(context) {}

  // `proceed` is called only with a choice that the player has confirmed.
  void show(Reason reason, Progress cloud, Progress local, std::function<void(Side)> proceed);

 private:
  void confirm(Side side);

  shell::Context context_;
  stage::Clip SYNC_POP_;
  Side CloudOrLocal_ = Side::Local;  // the choice that waits to be confirmed
};

}  // namespace services
