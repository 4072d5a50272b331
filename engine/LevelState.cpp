// Binding and emptying the level's record.
#include "engine/LevelState.h"

namespace engine {

void LevelState::fcall(const record::Value& levelRecord) {
  data_ = levelRecord.asObject();
  if (!inProgress()) clean();
}

void LevelState::clean() {
  data_ = record::Object();
  store();
}

}  // namespace engine
