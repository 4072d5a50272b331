// A press on an item: its close-up, or a drag that ends in one of the level's drop rules.
#pragma once

#include "engine/Navigation.h"

namespace engine {

class Dragging {
 public:
  Dragging(Core& core, Hud& hud, Inventory& inventory, HintDisplay& hints, Navigation& navigation)
      : core_(core), hud_(hud), inventory_(inventory), hints_(hints), navigation_(navigation) {}

  void build();
  // Ends a drag without a drop.
  void upFun1();

 private:
  void downFun(int slot);  // the press
  void openCloseUp(const std::string& label) const;
  void startDrag(int slot);
  void MoveFun();  // ends a drag that may not go on
  bool inAllowedZone() const;
  void upFun();  // the release
  void bounceBack(int item, const stage::Clip& slot);
  void endBounce();
  std::vector<const DropRule*> rulesTakingIn(const std::string& closeUp, int item);
  bool takesNow(const DropRule& rule, int item) const;
  bool applies(const DropRule& rule, int item, const stage::Rect& where) const;
  void apply(const DropRule& rule, int item) const;

  Core& core_;
  Hud& hud_;
  Inventory& inventory_;
  HintDisplay& hints_;
  Navigation& navigation_;
  stage::Clip picture_;   // what follows the finger, above the scene and the bar
  stage::Clip globalMc_;  // the slot that it was lifted from
  int CFrameL_ = 0;       // the item being dragged, or 0
  stage::TaskId watch_ = stage::TaskId::None;
  stage::Clip bouncing_;  // the slot that a refused item flies back to
  stage::TaskId bounce_ = stage::TaskId::None;
};

}  // namespace engine
