// The level's hidden star: its animation, and the screen "zoom13" that counts it.
#pragma once

#include "engine/Hud.h"

namespace engine {

class HiddenStar {
 public:
  HiddenStar(Core& core, Hud& hud) : core_(core), hud_(hud) {}

  void build() const;
  bool isTaken() const { return core_.shell.hasStar(core_.walkNO); }
  void find(const stage::Clip& star) const;
  void zoom13Handler() const;

 private:
  void starfun2() const;      // the end of the animation
  void gameanimfun2() const;  // the end of the count

  Core& core_;
  Hud& hud_;
};

}  // namespace engine
