// Builds art in code, and a stage to try it on.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "stage/Stage.h"

namespace stage {

class SketchTest : public testing::Test {
 protected:
  ~SketchTest() override { EXPECT_THAT(faults, testing::IsEmpty()); }

  PartIndex add(Part part) {
    art.parts.push_back(std::move(part));
    return static_cast<PartIndex>(art.parts.size() - 1);
  }

  // Adds the part as a clip.
  PartIndex clip(Part part) {
    part.isClip = true;
    return add(std::move(part));
  }

  PartIndex picture(Rect area) {
    Picture solid{.area = area, .solid = area};
    solid.cells.assign(solid.columns() * solid.rows(), true);
    return add({.picture = solid});
  }

  // Packs all that was added, with the part as the class "scene", and puts one on the stage.
  Clip show(Part part) {
    art.classes["scene"] = clip(std::move(part));
    stage.library().add(std::make_shared<Package>(art));
    return stage.root().addChild(stage.make("scene"));
  }

  Action note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  void playFrames(int count) {
    stage.advance(Millis{(count * 1000 + kFramesPerSecond - 1) / kFramesPerSecond});
  }

  void tap(Point position) {
    stage.press(position);
    stage.release(position);
  }

  Art art;
  std::vector<std::string> faults;
  std::vector<std::string> notes;
  Stage stage{[this](const std::string& message) { faults.push_back(message); }};
};

}  // namespace stage
