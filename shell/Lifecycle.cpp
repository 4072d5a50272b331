// Going to the background, the pause popup, and the end of the game.
#include "shell/Lifecycle.h"

namespace shell {

// A minimised window is still there to come back to, so the first start-up steps, which have
// nothing to pause, carry on as they were.
void Lifecycle::deActivate() {
  if (context_.screens.current() < Screen::Preloader) return;

  if (!isPaused()) {
    popupMc_ = context_.screens.place(Layer::Pause, "popupMc", "popupMc");
    popupMc_["continu"].on(stage::On::Click, "continueFun", [this] { continueFun(); });
    if (context_.level) context_.level->pause();
  }
  save();
  context_.sounds.soundOff();
  context_.sounds.holdMusic(true);
}

void Lifecycle::continueFun() {
  if (!isPaused()) return;
  context_.sounds.soundOff();
  context_.sounds.holdMusic(false);
  popupMc_.remove();
  if (context_.level) {
    context_.level->resume();
  } else if (context_.state.start_cut) {
    context_.sounds.mainplaysound();
  }
}

void Lifecycle::save() {
  // Until then nothing has changed that was not written at once.
  if (context_.screens.current() < Screen::Preloader) return;
  SharedState& state = context_.state;
  if (context_.level) context_.store.storeData1(context_.level->data());
  state.currarr.store();
  state.bgsoundon.store();
  state.effctsound.store();
  context_.store.MainStorage();
}

void Lifecycle::quit() {
  save();
  host_.exit();
}

}  // namespace shell
