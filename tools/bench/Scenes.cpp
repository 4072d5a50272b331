// Finds the scenes of the levels that are built.
#include "tools/bench/Scenes.h"

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace bench {
namespace {

constexpr int kMostLevels = 99;
constexpr std::size_t kMaxPackageSize = 256 << 20;

std::vector<Scene> findScenes() {
  std::vector<Scene> scenes;
  for (int level = 1; level <= kMostLevels; ++level) {
    const auto package =
        platform::gameFolder() / fmt::format("Tessivar_{}{}", level, stage::kPackageExtension);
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

const std::vector<Scene>& allScenes() {
  static const std::vector<Scene> scenes = findScenes();
  return scenes;
}

SceneStage::SceneStage(const std::filesystem::path& package) : Stage(platform::logLine) {
  library().add(stage::Package::open(platform::readFile(package, kMaxPackageSize).bytes));
  scenes_ = root().addChild(make("gameMc"));
}

}  // namespace bench
