// Opening the settings panel and answering its switches.
#include "engine/SettingsPanel.h"

namespace engine {

// The pause taken here is given back by `closeForScene` if a scene change finds the panel still
// open.
void SettingsPanel::settings_fun() {
  hints_.GlowVisFalseFun();
  core_.sound.click();
  core_.objCommon.Menupausegame();
  mcSettings_ = core_.place("Settings_panel", core_.gameMc["Smc"], "mcSettings");
  wireSettingsButtons(mcSettings_, core_.objCommon);
  showSwitches();
  mcSettings_["btnMute"].on(stage::On::Click, "soundActions", [this] { soundActions(); });
  mcSettings_["btnMute1"].on(stage::On::Click, "BgsoundActions", [this] { BgsoundActions(); });
  mcSettings_["Levelskip"].on(stage::On::Press, "skiplevelAction", [this] { skiplevelAction(); });
}

void SettingsPanel::closeForScene() {
  // This runs on every bound scene change, mostly with no panel open. Without the early return,
  // `funpausegame` would then end a pause that this panel does not hold.
  if (!mcSettings_) return;
  core_.objCommon.funpausegame();
  mcSettings_.remove();
}

// Each switch clicks before and after it is thrown, so the effects switch is heard either way.
void SettingsPanel::soundActions() const {
  core_.sound.click();
  core_.shell.setEffctsound(!core_.shell.effctsound());
  core_.sound.click();
  showSwitches();
}

void SettingsPanel::BgsoundActions() const {
  core_.sound.click();
  core_.shell.setBgsoundon(!core_.shell.bgsoundon());
  core_.sound.click();
  showSwitches();
  // This comes after the switch is stored, so that the music is handled under the new setting.
  core_.sound.gamesound();
}

// Frame 1 of each button stands for on and frame 2 for off.
void SettingsPanel::showSwitches() const {
  mcSettings_["btnMute"].gotoAndStop(core_.shell.effctsound() ? 1 : 2);
  mcSettings_["btnMute1"].gotoAndStop(core_.shell.bgsoundon() ? 1 : 2);
}

void SettingsPanel::skiplevelAction() const {
  core_.sound.playsound(core_.rules.sounds.levelSkip);
  // The answer may come after the game has ended, and the wrapper then drops it. The coin display
  // is refreshed even on a refusal, but only a grant leads to "cong".
  core_.shell.skipThisLevel(core_.walkNO, core_.timing.whileThisGame([this](bool granted) {
    hud_.updateCoins();
    if (granted) core_.scenes.goTo("cong");
  }));
}

}  // namespace engine
