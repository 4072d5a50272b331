// The one level that is loaded, if any, with its package and its code.
#include "shell/LoadedLevel.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/Heap.h"
#include "platform/Module.h"
#include "stage/Stage.h"

namespace shell {
namespace {

const engine::LevelModule& entryOf(const platform::Module& code) {
  // The module's exported function hands back its descriptor, and the reference is used only while
  // `code` stays loaded.
  const engine::LevelModule& module = *code.function<engine::LevelEntry>(engine::kLevelEntryName)();
  if (module.engineVersion != engine::kEngineVersion) {
    throw std::runtime_error("it was built for another version of the game");
  }
  return module;
}

}  // namespace

struct LoadedLevel::Parts {
  // Members are destroyed in reverse order, so `level` goes first, while the code that its
  // destructor runs is still loaded.
  stage::PackagePtr package;
  std::optional<platform::Module> code;
  std::unique_ptr<engine::Level> level;
};

LoadedLevel::LoadedLevel(stage::Stage& stage, stage::Sounds& sounds, stage::Clip host)
    : stage_(stage), sounds_(sounds), host_(std::move(host)) {}

LoadedLevel::~LoadedLevel() {
  stage_.dispatch([this] { unload(); });
}

// Nothing is checked here: with no level loaded `parts_` is null, so test the object first.
engine::Level* LoadedLevel::operator->() const { return parts_->level.get(); }

void LoadedLevel::load(stage::PackagePtr package) {
  auto parts = std::make_shared<Parts>();
  parts->package = std::move(package);
  const std::optional<std::string> code = parts->package->moduleBytes();
  if (!code || !parts->package->art().classes.contains("gameMc")) {
    throw std::runtime_error("it is not a level");
  }
  // The last check that can refuse a package. Until here only the local `parts` has changed, so a
  // throw leaves the stage and `parts_` alone.
  const engine::LevelModule& module = entryOf(parts->code.emplace(*code));

  stage_.library().add(parts->package);
  parts->level = module.create(stage_, sounds_, commonObj);
  host_.addChild(parts->level->gameMc());
  parts_ = std::move(parts);
}

void LoadedLevel::unload() {
  if (!parts_) return;
  host_.removeChildren();
  // The exchange empties `parts_` at once, so the object tests false and a second `unload` returns
  // early, while the captured pointer keeps the parts alive for the two later steps.
  stage_.afterDispatch([&stage = stage_, parts = std::exchange(parts_, nullptr)] {
    parts->level.reset();
    stage.library().remove(parts->package);
    // The tasks that the level has just cancelled still hold its code.
    stage.afterDispatch([parts] {
      parts->code.reset();
      parts->package.reset();
      platform::trimHeap();
    });
  });
}

}  // namespace shell
