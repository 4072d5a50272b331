// The engine's share of the in-level settings panel: the two sound switches and the level skip.
#pragma once

#include "engine/HintDisplay.h"

namespace engine {

class SettingsPanel {
 public:
  SettingsPanel(Core& core, Hud& hud, HintDisplay& hints) : core_(core), hud_(hud), hints_(hints) {}

  void settings_fun();  // opens it
  // A scene that opens by itself, as a timer leads on, closes the panel as its close button does,
  // so that the clock it holds runs again.
  void closeForScene();

 private:
  void soundActions() const;    // the effects switch
  void BgsoundActions() const;  // the music switch
  void showSwitches() const;
  void skiplevelAction() const;

  Core& core_;
  Hud& hud_;
  HintDisplay& hints_;
  stage::Clip mcSettings_;
};

}  // namespace engine
