// The request for a rating that follows every fifth level.
#pragma once

#include "shell/Context.h"

namespace menus {

// Asks if the level's number is a multiple of five and the player has never followed the request.
// The caller asks only where there is a store page to rate the game in.
void RateStrategy(const shell::Context& context, int level);

}  // namespace menus
