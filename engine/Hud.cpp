// Filling in the heads-up display.
#include "engine/Hud.h"

#include <algorithm>

namespace engine {
namespace {

// Places the display clip, writes the coin, star and progress figures on it, and shows timed
// messages on the scene's own `Mtxt` clip. `build` has to run first, since the other display
// methods reach their text fields through the handle that it sets. The figures are read from the
// shell and the rules at each call, so a caller must ask again after a change.
constexpr stage::Millis kMessageTime{2000};

}  // namespace

void Hud::build() {
  mcGamePlayUI_ = core_.place("fGamePlayUI", core_.gameMc["mcGamePlayUiContainer"], "mcGamePlayUI");
  mcGamePlayUI_["textbox"].hide();
  for (const stage::Clip& star : mcGamePlayUI_["star"].children()) star.hide();
  core_.gameMc["Mtxt"].setAllInputEnabled(false);
  hideMessage();
}

void Hud::updateCoins() const {
  const std::string coins = std::to_string(core_.shell.totalCoins());
  mcGamePlayUI_["coinT.txtCoins"].setText(coins);
  find("art.txtCoins").setText(std::to_string(core_.shell.StarBox_Count()));
  core_.gameMc.find("scont.skippanels.walk._txt").setText(coins);
  core_.gameMc.find("TMC.TitleBG.txtCoins").setText(coins);
}

void Hud::showCharge(int coins) const {
  mcGamePlayUI_["numtext"].gotoAndPlay(2);
  mcGamePlayUI_["numtext.numtext1.txt"].setText("-" + std::to_string(coins));
}

void Hud::hintloadfun() const {
  const ProgressRule& rule = core_.rules.progress;
  const auto reached = std::ranges::count_if(rule.milestones, &Condition::holds);
  // Cut to a whole number: 3 milestones reached at a step of 12.5 give 37.
  const int pcount = static_cast<int>(static_cast<double>(reached) * rule.step);
  core_.state.set("pcount", pcount);
  core_.state.set("incval", rule.step);

  const int percent = rule.finished ? 100 : pcount;
  mcGamePlayUI_["ProgressMc.Txt"].setText(std::to_string(percent));
  mcGamePlayUI_["ProgressMc.lbar"].gotoAndStop(percent);
}

void Hud::Mcfun(int message) {
  // Cancels the timer of an earlier message, which would otherwise hide this one too soon.
  hideMessage();
  core_.gameMc["Mtxt"].gotoAndStop(message);
  core_.gameMc["Mtxt"].show();
  core_.sound.playsound(core_.rules.sounds.message);
  messageTimer_ = core_.scope.after(kMessageTime, [this] { hideMessage(); });
}

void Hud::hideMessage() {
  core_.scope.cancel(messageTimer_);
  core_.gameMc.find("Mtxt").hide();
}

}  // namespace engine
