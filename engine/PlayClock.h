// The clock that counts the seconds of play.
#pragma once

#include <string>

#include "engine/Hud.h"

namespace engine {

// "mm:ss", with as many digits of minutes as it takes.
std::string clockText(int seconds);

class PlayClock {
 public:
  PlayClock(Core& core, Hud& hud) : core_(core), hud_(hud) {}

  void start();
  void stop() { core_.scope.cancel(id_); }
  int timeCount() const;

 private:
  void timerfun() const;

  Core& core_;
  Hud& hud_;
  stage::TaskId id_ = stage::TaskId::None;
};

}  // namespace engine
