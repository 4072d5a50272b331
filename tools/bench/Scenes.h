// The scenes of the levels that are built, each on a stage of its own without the level's code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stage/Stage.h"

namespace bench {

struct Scene {
  std::filesystem::path package;
  std::string label;

  std::string name() const { return package.stem().string() + "/" + label; }
};

// Where the package of a level that ships lies.
std::filesystem::path packageOf(int level);
// Every room and close-up, level by level.
const std::vector<Scene>& allScenes();

class SceneStage : public stage::Stage {
 public:
  explicit SceneStage(const std::filesystem::path& package);

  // The clip whose labels are the scenes.
  stage::Clip scenes() const { return scenes_; }

 private:
  stage::Clip scenes_;
};

}  // namespace bench
