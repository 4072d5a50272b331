// A level's effects and its music, under the player's two switches.
#pragma once

#include <string_view>

#include "engine/RootAccess.h"
#include "engine/Rules.h"
#include "stage/Sounds.h"

namespace engine {

class LevelSound {
 public:
  LevelSound(stage::Sounds& sounds, RootAccess& shell, const SoundRule& rule)
      : sounds_(sounds), shell_(shell), rule_(rule) {}

  void playsound(std::string_view name) const;
  void click() const { playsound(rule_.click); }
  // The click of a routed name, unless the level has silenced it.
  void clickFor(std::string_view button) const;

  void startMusic();    // a hush still holds
  void restartMusic();  // and ends a hush
  void stopMusic();
  // With effects on, every sound stops, and the music keeps silent through `startMusic` until
  // `restartMusic`, the end of a pause or the music switch.
  void hush();
  // Nothing sounds during a pause; afterwards the music plays if it is still wanted.
  void setPaused(bool paused);
  // Follows the music switch. There is never more than one channel.
  void gamesound();
  // While silent nothing starts or stops: no effect, no hush, no change of the music.
  void setSilent(bool silent) { silent_ = silent; }

 private:
  void updateChannel();

  stage::Sounds& sounds_;
  RootAccess& shell_;
  const SoundRule& rule_;
  stage::Channel mySoundChanel_ = stage::Channel::None;
  bool musicWanted_ = false;
  bool paused_ = false;
  bool hushed_ = false;
  bool silent_ = false;
};

}  // namespace engine
