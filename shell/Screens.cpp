// The shell's screens, the steps that run on entering them, and the layers that panels stand in.
#include "shell/Screens.h"

#include <array>
#include <utility>

#include "shell/SharedState.h"
#include "stage/Stage.h"

namespace shell {
namespace {

constexpr std::array kScreenLabels{"splash",  "declaration",   "purchase",       "ganalytics",
                                   "admob",   "promote",       "coremob",        "preloader",
                                   "Title",   "gameselection", "gameselection1", "game page",
                                   "achieve", "settingpanel",  "LangBg"};
// Catches a label that is missing or extra, but not two in the wrong order. `Language` has to stay
// the last screen.
static_assert(kScreenLabels.size() == static_cast<int>(Screen::Language) + 1);

constexpr std::array kLayerNames{"screen", "MC",      "overLevel", "offers", "coins", "panels",
                                 "popups", "notices", "pause",     "extmc1", "advert"};
static_assert(kLayerNames.size() == static_cast<int>(Layer::Advert) + 1);

}  // namespace

std::string_view labelOf(Screen screen) { return kScreenLabels[static_cast<int>(screen)]; }

Screens::Screens(stage::Stage& stage, const SharedState& state)
    : stage_(stage), state_(state), scope_(stage) {
  for (const char* name : kLayerNames) {
    // The size is read before the insertion, so the first name gets layer 0, the next layer 1, and
    // so on. Adding them in this order also stacks them from the bottom up.
    const auto layer = static_cast<Layer>(layers_.size());
    layers_[layer] = stage_.root().addChild(stage_.makeEmpty(name));
  }
}

Screens::~Screens() {
  for (const auto& [layer, clip] : layers_) clip.remove();
}

void Screens::onEnter(Screen screen, stage::Action step) {
  steps_[screen].push_back(std::move(step));
}

void Screens::go(Screen screen) {
  next_ = screen;
  // A call made while a screen is being entered only leaves its request in `next_`; the outer
  // call's loop picks it up, so entries never nest. If one step asks twice, the last request wins.
  if (std::exchange(entering_, true)) return;
  while (next_) enter(*std::exchange(next_, std::nullopt));
  entering_ = false;
}

void Screens::enter(Screen screen) {
  // Comes before the steps, so that it ends the timers of the screen being left and not those that
  // the new steps start.
  scope_.cancelAll();
  // True from `Purchase` to `Preloader`; entering `Title` therefore clears what the start-up steps
  // left.
  const bool staysLoading = screen > Screen::Declaration && screen <= Screen::Preloader;
  if (!staysLoading) layer(Layer::Screen).removeChildren();
  layer(Layer::OverLevel).removeChildren();
  // Restoring a save, from the disk or from the cloud, may have changed the language.
  stage_.setLanguage(state_.languageIndex());
  // Set before the steps run, so that `isOn` already answers for the new screen inside them.
  current_ = screen;
  for (const stage::Action& step : steps_[screen]) {
    if (!next_) step();
  }
}

stage::Clip Screens::place(Layer into, std::string_view className, std::string name) {
  // Names are compared within this layer only; a clip of the same name in another layer stays.
  for (const stage::Clip& earlier : layer(into).children()) {
    if (earlier.name() == name) earlier.remove();
  }
  const stage::Clip clip = stage_.make(className);
  clip.setName(std::move(name));
  return layer(into).addChild(clip);
}

}  // namespace shell
