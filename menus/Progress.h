// What finishing a level changes in the saved game.
#pragma once

namespace shell {
class SharedState;
}

namespace menus {

// Books the level as completed, with `starCount` stars unless it was skipped, and unlocks the next.
void recordCompletion(shell::SharedState& state, int level);

}  // namespace menus
