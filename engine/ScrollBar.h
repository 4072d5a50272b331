// The two arrows that scroll the strip of slots past the bar's window.
#pragma once

#include "engine/Inventory.h"

namespace engine {

class ScrollBar {
 public:
  ScrollBar(Core& core, Inventory& inventory) : core_(core), inventory_(inventory) {}

  void build();
  stage::Clip settingsButton() const { return bar_["settings_btn"]; }

  void stop() { core_.scope.cancel(held_); }
  void returnToOrigin();
  // Scrolls back as far as it takes for the last item to be in the window, once items have gone.
  void keepItemsInView();
  // The arrow that scrolls towards the slot; an empty handle when the slot is in the window.
  stage::Clip arrowTowards(int slot) const;

  stage::Action onArrowPressed;
  stage::Action onScrolled;

 private:
  void hold(int direction);    // 1 moves the strip down, -1 up
  void SupFun(int direction);  // one step
  double furthest() const;     // where the strip stands once scrolled as far as it goes

  Core& core_;
  Inventory& inventory_;
  stage::Clip bar_;
  stage::Clip strip_;
  stage::Point origin_;
  stage::TaskId held_ = stage::TaskId::None;
};

}  // namespace engine
