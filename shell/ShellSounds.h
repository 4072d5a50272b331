// The sounds of the menus, played as the player's two switches allow.
#pragma once

#include <string_view>

#include "stage/Clip.h"
#include "stage/Sounds.h"

namespace shell {

class SharedState;

class ShellSounds {
 public:
  ShellSounds(stage::Sounds& sounds, SharedState& state) : sounds_(sounds), state_(state) {}

  // Plays an effect once.
  void Playsound1(std::string_view name);
  // The click of an ordinary button.
  void btnSoundFun() { Playsound1("clicknew1"); }
  // What an ordinary button does: the click, and then `action`.
  stage::Action withClick(stage::Action action);
  // The click of the start button and the map's page buttons.
  void btnSoundFun1() { Playsound1("clicknew2"); }
  // Starts the menu music, unless it is playing or held.
  void mainplaysound();
  // Screens and timers run on behind the pause popup, and must not start the music there.
  void holdMusic(bool held) { held_ = held; }
  // Stops every sound, a level's too.
  void soundOff() { sounds_.stopAll(); }

 private:
  stage::Sounds& sounds_;
  SharedState& state_;
  stage::Channel music_ = stage::Channel::None;
  bool held_ = false;
};

}  // namespace shell
