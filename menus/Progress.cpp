// What finishing a level changes in the saved game.
#include "menus/Progress.h"

#include "shell/SharedState.h"

namespace menus {

void recordCompletion(shell::SharedState& state, int level) {
  const bool skipped = state.levelComplete;
  if (!skipped && !state.completed.contains(level)) state.SstarCount += state.starCount;
  if (!skipped && !state.lskipvar) state.StarArray.set(level, state.starCount + 1);

  state.currentLevels(level).pop();
  state.completed.add(level);
  state.arrWaitingRemove.add(level + 1);
  state.DeleteCheckArray.add(level);
  state.LearderValue = state.completed.count(1, shell::kReleasedLevels);

  // Nothing reads these back, but they belong to the file format.
  state.sharedobj3.set(shell::gameKey(level), record::Object());
  state.tcoin = state.totalCoins;
  state.StarBox_Count.store();
}

}  // namespace menus
