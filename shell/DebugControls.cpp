// The developer's controls: the advert log, a button that wipes the coins, and scene stepping.
#include "shell/DebugControls.h"

namespace shell {

// Builds the developer's panel when the Declaration screen is entered, and ties its buttons to the
// running level's clip or to the coin state. Until then, and in builds without the flag,
// `controls_` stays an empty clip.
DebugControls::DebugControls(const Context& context) : context_(context) {
  if (TESSIVAR_DEBUG_CONTROLS) context_.screens.onEnter(Screen::Declaration, [this] { show(); });
}

void DebugControls::show() {
  controls_ = context_.screens.place(Layer::Notices, "debugControls", "debugControls");
  controls_["clBtn"].on(stage::On::Click, "clearfun", [this] { clearfun(); });
  const auto stepScene = [this](const char* button, void (*step)(const stage::Clip&)) {
    controls_[button].on(stage::On::Press, "step", [this, step] {
      // Asked at each press, since levels come and go while the panel stays.
      if (context_.level) step(context_.level->gameMc());
    });
  };
  stepScene("nextbtn", [](const stage::Clip& scene) { scene.nextFrame(); });
  stepScene("prevbtn", [](const stage::Clip& scene) { scene.prevFrame(); });
  stepScene("prevbtn1", [](const stage::Clip& scene) { scene.gotoAndStop("zoom41"); });
}

void DebugControls::notifyAD(std::string_view line) {
  const stage::Clip alertmsg = controls_["alertmsg"];
  alertmsg.setText(alertmsg.text().append(line) + '\n');
}

void DebugControls::clearfun() {
  controls_["alertmsg"].setText("");
  context_.state.totalCoins = 0;
  context_.state.tcoin = 0;
  // Both amounts are zeroed before the save and the redraw, because `refresh` reads `totalCoins`.
  context_.store.MainStorage();
  context_.coinTexts.refresh();
}

}  // namespace shell
