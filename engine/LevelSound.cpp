// Playing effects and keeping the one music channel.
#include "engine/LevelSound.h"

#include <algorithm>

namespace engine {
namespace {

// Plays effects by name and decides whether the music loop should be sounding. The music methods
// change the flags and leave the rest to `updateChannel`, which compares the wanted state with the
// real one and starts or stops the loop.
constexpr double kEffectVolume = 0.8;
constexpr double kMusicVolume = 0.4;

}  // namespace

void LevelSound::playsound(std::string_view name) const {
  if (name.empty() || paused_ || silent_ || !shell_.effctsound()) return;
  sounds_.play(std::string(name) + rule_.suffix, kEffectVolume);
}

void LevelSound::clickFor(std::string_view button) const {
  if (std::ranges::find(rule_.silent, button) == rule_.silent.end()) click();
}

void LevelSound::startMusic() {
  if (silent_) return;
  musicWanted_ = true;
  updateChannel();
}

void LevelSound::restartMusic() {
  if (silent_) return;
  hushed_ = false;
  startMusic();
}

void LevelSound::hush() {
  if (silent_ || !shell_.effctsound()) return;
  hushed_ = true;
  shell_.soundOff();
  updateChannel();
}

void LevelSound::stopMusic() {
  if (silent_) return;
  musicWanted_ = false;
  updateChannel();
}

void LevelSound::setPaused(bool paused) {
  // `musicWanted_` is left alone, so a pause does not forget that music was playing.
  paused_ = paused;
  if (!paused) hushed_ = false;
  updateChannel();
}

void LevelSound::gamesound() {
  if (silent_) return;
  hushed_ = false;
  updateChannel();
  if (!shell_.bgsoundon()) shell_.soundOff();
}

void LevelSound::updateChannel() {
  const bool audible = musicWanted_ && !hushed_ && !paused_ && shell_.bgsoundon();
  // Also keeps a second loop from starting over one that still plays. If `soundOff` has ended the
  // channel, the next call that finds music wanted starts a new one.
  if (audible == sounds_.isPlaying(mySoundChanel_)) return;
  if (audible) {
    mySoundChanel_ = sounds_.loop("soundBg", kMusicVolume);
  } else {
    sounds_.stop(mySoundChanel_);
  }
}

}  // namespace engine
