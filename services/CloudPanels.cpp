// What the player sees of the cloud: the saving indicator, the retrieving notice and the chooser.
#include "services/CloudPanels.h"

#include <string>
#include <utility>

namespace services {
namespace {

using shell::Layer;
using stage::On;

// Three panels that the cloud cycle opens and closes. The indicator and the notice keep their
// tweens and timers in a scope, and cancel it before they set new ones, so that a timer left from
// one call cannot act on the clip of the next. The chooser has no timers: a click on a side only
// stores it, and the caller's `proceed` runs after a second click has confirmed it.
constexpr stage::Millis kGiveUp{9000};
constexpr stage::Millis kSlide{500};
constexpr double kIndicatorShownX = 1120;
constexpr double kIndicatorHiddenX = 1346.25;

}  // namespace

void SavingIndicator::CheckTimeToSave() {
  scope_.cancelAll();
  // A clip that is still here is used again, so a call during the slide out turns it round from
  // its present x, not from 1346.25.
  if (!saveMc_) {
    saveMc_ = screens_.place(Layer::Notices, "saveMc", "saveMc");
    saveMc_.setPosition({kIndicatorHiddenX, 0});
  }
  scope_.tween(saveMc_, kSlide, {.x = kIndicatorShownX}, [this] { saveMc_["mc"].gotoAndPlay(2); });
  scope_.after(kGiveUp, [this] { saveMc_.remove(); });
}

// A folder answers at once, so the slide in is left to finish: else the indicator would only
// twitch.
void SavingIndicator::CheckTimeToSaveEnd() {
  // A load that never showed the indicator can fail too, and comes here all the same.
  if (!saveMc_) return;
  // This drops the give-up timer, but also an unfinished slide in, which is why the same tween
  // starts again below.
  scope_.cancelAll();
  scope_.tween(saveMc_, kSlide, {.x = kIndicatorShownX});
  // 500 ms for the slide, then 500 ms at rest.
  scope_.after(2 * kSlide, [this] {
    saveMc_["mc"].gotoAndStop(1);
    scope_.tween(saveMc_, kSlide, {.x = kIndicatorHiddenX}, [this] { saveMc_.remove(); });
  });
}

void RetrievingNotice::ShowRetrievePop() {
  hide();
  RT_POP_ = context_.screens.place(Layer::Popups, "RT_POP", "RT_POP");
  scope_.after(kGiveUp, [this] { ShowRetrievePopErr(); });
}

void RetrievingNotice::ShowRetrievePopErr() {
  // Else a failure that comes before the nine seconds are over would be followed by a second error
  // from the timer.
  hide();
  if (!context_.screens.isOn(shell::Screen::Settings)) return;
  RT_POP_ = context_.screens.place(Layer::Popups, "RT_POP", "RT_POP");
  RT_POP_.gotoAndStop("error");
  RT_POP_["btnClose"].on(On::Click, "close", [this] {
    context_.sounds.btnSoundFun();
    hide();
  });
}

void RetrievingNotice::hide() {
  scope_.cancelAll();
  RT_POP_.remove();
}

void SyncChooser::show(Reason reason, Progress cloud, Progress local,
                       std::function<void(Side)> proceed) {
  SYNC_POP_ = context_.screens.place(Layer::Popups, "SYNC_POP", "SYNC_POP");
  SYNC_POP_["cloud_alert"].gotoAndStop(static_cast<int>(reason));
  SYNC_POP_["lvl_count"].setText(std::to_string(cloud.levels));
  SYNC_POP_["coin_count"].setText(std::to_string(cloud.coins));
  SYNC_POP_["lvl_count_local"].setText(std::to_string(local.levels));
  SYNC_POP_["coin_count_local"].setText(std::to_string(local.coins));

  SYNC_POP_["LoadcloudSave"].on(On::Click, "loadMyProgressFromCloud",
                                [this] { confirm(Side::Cloud); });
  SYNC_POP_["LoadlocalSave"].on(On::Click, "loadMyProgressFromLocal",
                                [this] { confirm(Side::Local); });
  // Only the question goes: the chooser stays open, and the next choice overwrites
  // `CloudOrLocal_`.
  SYNC_POP_["alert.no"].on(On::Click, "abort", [this] { SYNC_POP_["alert"].hide(); });
  SYNC_POP_["alert.yes"].on(On::Click, "proceed", [this, proceed = std::move(proceed)] {
    SYNC_POP_.remove();
    proceed(CloudOrLocal_);
  });
  SYNC_POP_["btnClose"].on(On::Click, "close", [this] {
    context_.sounds.btnSoundFun();
    SYNC_POP_.remove();
  });
}

void SyncChooser::confirm(Side side) {
  context_.sounds.btnSoundFun();
  CloudOrLocal_ = side;
  SYNC_POP_["alert"].show();
  SYNC_POP_["alert.sure_txt"].gotoAndStop(static_cast<int>(side));
}

}  // namespace services
