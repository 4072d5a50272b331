// The items that the player holds: in the record, and in the slots of the scrolling bar.
#pragma once

#include <vector>

#include "engine/Core.h"

namespace engine {

// The newest item is in slot 1, and there are no gaps.
class Inventory {
 public:
  static constexpr int kSlots = 30;
  static constexpr int LastFNo = 30;  // the frame on which an item clip shows nothing

  explicit Inventory(Core& core) : core_(core) {}

  // Builds the bar from the record.
  void hideinventary();

  // Moves every item one slot on, for one that is on its way.
  void Goreverse() const { showFrom(2); }
  void add(int item);
  void visiblefalse(int item);  // takes it from the bar
  void removeSpent();
  void redraw() const { showFrom(1); }  // after a change that an item's `redrawn` shows
  int count() const { return static_cast<int>(items_.size()); }
  stage::Action onRemoved;  // after an item has left the bar

  bool holds(int item) const { return slotOf(item) != 0; }
  int slotOf(int item) const;  // 0 for one that is not held
  int itemIn(int slot) const;  // 0 for a free slot
  const ItemRule* ruleOf(int item) const;
  std::string nameOf(int item) const;

  stage::Clip slot(int number) const;
  // Shows the item on a clip whose frames are the items: the bar's cards, the picture held up on
  // a pick-up or under a finger, the circle of the item in hand. Its child `look` shows the item
  // as its rule's `redrawn` says.
  void showItem(const stage::Clip& picture, int item) const;
  // Shows the name of the slot's item beside it, and no other; 0 shows none. The tag moves left
  // past any button that it would cover.
  void showNameTag(int number) const;
  // Moves the tag that is shown clear of the buttons of a scene that has just opened.
  void keepNameTagClear() const;

 private:
  void restore();
  void save(bool lastSlotFirst) const;
  void saveSlotKeys() const;
  void showFrom(int firstSlot) const;
  void keepClearOfButtons(const stage::Clip& cell) const;

  Core& core_;
  std::vector<int> items_;
  stage::Clip invUI_mc_;
  stage::Point tagHome_, nameHome_;  // where a cell's tag and name are drawn
};

}  // namespace engine
