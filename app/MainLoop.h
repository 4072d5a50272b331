// Plays the game in a window.
#pragma once

#include "app/Game.h"
#include "platform/Window.h"

namespace app {

// Returns when the game has ended. While anything moves it draws at the display's rate; at rest it
// sleeps until the player acts or a timer falls due.
void runInWindow(Game& game, platform::Window& window);

}  // namespace app
