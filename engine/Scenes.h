// Which scene is shown, which one is saved, and where the back and close buttons lead.
#pragma once

#include <string>
#include <string_view>

#include "engine/LevelState.h"
#include "stage/Clip.h"

namespace engine {

class Scenes {
 public:
  Scenes(stage::Clip gameMc, LevelState& state) : gameMc_(gameMc), state_(state) {}

  std::string current() const { return gameMc_.currentLabel(); }
  bool inItemCloseUp() const { return current().starts_with("iner"); }
  bool exists(std::string_view label) const { return gameMc_.hasLabel(label); }
  void goTo(std::string_view label) const { gameMc_.gotoAndStop(label); }

  // Makes the scene that is shown the one to resume in.
  void record() { recordAs(current()); }
  void recordAs(const std::string& label);
  // The scene to resume in: the room view unless the record names one that can be resumed.
  std::string currentlabel() const;

  std::string backFrame;  // where the back button leads
  std::string lastFrame;  // where the close button of an item close-up leads

 private:
  stage::Clip gameMc_;
  LevelState& state_;
};

}  // namespace engine
