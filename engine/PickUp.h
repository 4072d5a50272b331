// The flight of an item from the scene into the bar.
#pragma once

#include "engine/ScrollBar.h"

namespace engine {

class PickUp {
 public:
  PickUp(Core& core, Inventory& inventory, ScrollBar& scrollBar)
      : core_(core), inventory_(inventory), scrollBar_(scrollBar) {}

  void build() const;
  void playSoundOf(int item) const;
  // Nothing is saved until the item lands, when it is added and the variable counted up together.
  void clickFunction(int item, Variable variable) const;

 private:
  void present(int item, Variable variable) const;
  void flyToBar(int item, Variable variable) const;
  void land(int item, const Variable& variable) const;

  Core& core_;
  Inventory& inventory_;
  ScrollBar& scrollBar_;
};

}  // namespace engine
