// The glows, the hand and the panel by which a hint is shown.
#pragma once

#include <optional>
#include <utility>

#include "engine/Hud.h"
#include "engine/ScrollBar.h"

namespace engine {

class HintDisplay {
 public:
  HintDisplay(Core& core, Hud& hud, Inventory& inventory, ScrollBar& scrollBar)
      : core_(core), hud_(hud), inventory_(inventory), scrollBar_(scrollBar) {}

  void build();
  void showHint(const Hint& hint);
  void showText(int frame) const;
  // Clears every hint but a text, which has its own close button.
  void GlowVisFalseFun();
  // Clears every hint, also a text and one that waits.
  void clearAll();
  // A glow on the close button of the item close-up, and the hint kept until that closes it. Any
  // other scene drops it.
  void waitForClosing(const Hint& hint);
  std::optional<Hint> takeWaiting() { return std::exchange(waiting_, std::nullopt); }
  bool handIsFlying() const { return static_cast<bool>(hand_); }

 private:
  void onclickFreeclose();
  void hideText() const { core_.gameMc["mcHintContainer"].hide(); }
  void showHere(const Hint& hint);
  void glowAtMarker(std::string_view overlay, int frame);
  void glowOn(const stage::Clip& button);
  void DownVisible();                       // a glow on the way out
  void InventoryDisplay(const Hint& hint);  // a glow on an item, or on the arrow towards it
  void GlowInventory(bool repeats);         // the flight of the hand

  Core& core_;
  Hud& hud_;
  Inventory& inventory_;
  ScrollBar& scrollBar_;
  stage::Clip glow_;
  stage::Clip backGlow_;  // on the back button, beside a hint that asks for it too
  stage::Clip hand_;
  stage::TaskId flight_ = stage::TaskId::None;
  stage::TaskId scrollfun_ = stage::TaskId::None;  // points anew after scrolling
  std::optional<Hint> outOfView_;  // its item has yet to be scrolled into the window
  std::optional<Hint> waiting_;    // for the item close-up to close
};

}  // namespace engine
