// The beach ball's painting: eight panels, each in its own colour and in a fixed order. A colour is
// picked from a pot, then its panel is tapped; a wrong pick starts the painting again.
#pragma once

#include <array>

#include "levels/level20/Answers.h"

namespace level20 {

class Painting {
 public:
  // What a tap on a panel does to the picture.
  enum class Stroke {
    Paints,       // the panel is painted, after those before it
    ShowsBefore,  // the picture shows the panels before it painted and waits for a second tap
    StartsAgain,  // the first panel tapped again: a fresh painting
    Wrong,        // not the panel of the colour last picked: a fresh painting, after a moment
  };

  // Pot k holds the k-th colour of the order. A colour is right when it comes next after the last
  // one picked, whatever has been painted meanwhile; so colours may be picked ahead.
  bool pick(int pot) {
    const bool next = pot >= 1 && pot <= kPanels && !picked_[pot] && (pot == 1 || picked_[pot - 1]);
    if (next) picked_[pot] = true;
    return next;
  }

  // Panel k wants colour k picked and colour k + 1 not yet.
  Stroke paint(int panel) {
    if (panel < 1 || panel > kPanels || !picked_[panel] || picked_[panel + 1]) {
      return Stroke::Wrong;
    }
    if (painted_ == panel - 1) {
      painted_ = panel;
      return Stroke::Paints;
    }
    if (panel == 1) {
      *this = {};
      return Stroke::StartsAgain;
    }
    painted_ = panel - 1;
    return Stroke::ShowsBefore;
  }

  int painted() const { return painted_; }
  bool finished() const { return painted_ == kPanels; }

 private:
  std::array<bool, kPanels + 2> picked_{};  // by pot; the one past the last is never picked
  int painted_ = 0;
};

}  // namespace level20
