// The sounds of the menus, played as the player's two switches allow.
#include "shell/ShellSounds.h"

#include "shell/SharedState.h"

namespace shell {

void ShellSounds::Playsound1(std::string_view name) {
  if (state_.effctsound) sounds_.play(name);
}

stage::Action ShellSounds::withClick(stage::Action action) {
  return [this, action = std::move(action)] {
    btnSoundFun();
    action();
  };
}

void ShellSounds::mainplaysound() {
  constexpr double kVolume = 0.5;
  state_.bgsoundon1 = true;
  if (held_ || !state_.bgsoundon || sounds_.isPlaying(music_)) return;
  music_ = sounds_.loop("Mainsound", kVolume);
}

}  // namespace shell
