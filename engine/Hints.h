// The hint button: chooses a row of the level's table and has the shell charge for it.
#pragma once

#include "engine/HintDisplay.h"

namespace engine {

class Hints {
 public:
  Hints(Core& core, Hud& hud, Inventory& inventory, HintDisplay& display)
      : core_(core), hud_(hud), inventory_(inventory), display_(display) {}

  void build();
  void BghintFun();  // the hint button
  // Shows the hint, or offers it, as if the button had chosen it.
  void ask(const Hint& hint);
  void stop() const { hud_["Bg_hint"].off(stage::On::Click, "BghintFun"); }

 private:
  Hint HintCountFun1() const;  // the row that is due
  // Whether there is anything to show: a hint at an item needs the item held.
  bool canShow(const Hint& hint) const;
  void show(const Hint& hint);
  void buy(const Hint& hint);
  void granted(const Hint& hint, const std::string& askedIn);

  Core& core_;
  Hud& hud_;
  Inventory& inventory_;
  HintDisplay& display_;
  int HID_ = 0;  // the spot that a hint pointed at last
};

}  // namespace engine
