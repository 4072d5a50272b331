// Routes every tap on the scene by the name of what was tapped.
#pragma once

#include "engine/Hints.h"

namespace engine {

class Navigation {
 public:
  Navigation(Core& core, Hud& hud, Inventory& inventory, HintDisplay& hints, Hints& hintButton)
      : core_(core), hud_(hud), inventory_(inventory), hints_(hints), hintButton_(hintButton) {}

  void attach();
  void detach() const { core_.gameMc.off(stage::On::Click, "zoomFun"); }
  // Gives the hand cursor to all in the scene that leads somewhere.
  void markRoutes();
  void goBack(std::string_view button = "downbtn") const;
  // The close-up that a tap at `position` would open, if one of its drop rules may still take the
  // item; empty otherwise.
  std::string closeUpTaking(int item, stage::Point position);
  void openHotSpot(const std::string& label) const;

 private:
  void zoomFun(const stage::Event& event);  // every tap on the scene
  // The clip that a tap on the target is routed by: the target or the nearest of its parents
  // that leads anywhere. An empty handle if none does.
  stage::Clip routedBy(const stage::Clip& target);
  stage::Action routeOf(const std::string& name);
  void prepare(std::string_view name) const;
  void closeItemCloseUp() const;
  bool isHotSpot(const std::string& name) const;

  Core& core_;
  Hud& hud_;
  Inventory& inventory_;
  HintDisplay& hints_;
  Hints& hintButton_;
};

}  // namespace engine
