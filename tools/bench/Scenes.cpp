// Finds the scenes of the levels that are built.
#include "tools/bench/Scenes.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/Levels.h"
#include "shell/UiPackages.h"

namespace bench {
namespace {

// Opens the package of each shipped level from 1 upwards, passing over files that do not exist,
// and lists the labels that begin with "main" or "zoom". allScenes does this at its first call and
// hands out the same list afterwards. SceneStage shows one package's "gameMc", whose labels are
// the scenes.
std::vector<Scene> findScenes() {
  std::vector<Scene> scenes;
  for (int level = 1; shell::isShipped(level); ++level) {
    const auto package = packageOf(level);
    if (!std::filesystem::exists(package)) continue;
    const SceneStage stage(package);
    for (const stage::Label& label : stage.scenes().labels()) {
      if (label.name.starts_with("main") || label.name.starts_with("zoom")) {
        scenes.push_back({package, label.name});
      }
    }
  }
  return scenes;
}

}  // namespace

std::filesystem::path packageOf(int level) {
  return platform::gameFolder() / shell::packageFile(shell::levelPackageName(level));
}

const std::vector<Scene>& allScenes() {
  static const std::vector<Scene> scenes = findScenes();
  return scenes;
}

SceneStage::SceneStage(const std::filesystem::path& package) : Stage(platform::logLine) {
  // The package goes into the library first, for make builds the clip from it.
  library().add(stage::Package::openFile(package));
  scenes_ = root().addChild(make("gameMc"));
}

}  // namespace bench
