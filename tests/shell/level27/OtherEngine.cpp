// The entry of a level that was built for a later engine, and must not be made.
#include "engine/Level.h"

extern "C" __attribute__((visibility("default"))) const engine::LevelModule* tessivar_level() {
  static constexpr engine::LevelModule kModule{engine::kEngineVersion + 1, nullptr};
  return &kModule;
}
