// Keeps the game page told of whether the network is there.
#pragma once

#include "platform/NetworkMonitor.h"
#include "shell/Context.h"
#include "shell/GamePage.h"

namespace services {

// Looks once at start, and then only while the page that shows the answer waits for a level.
void watchNetwork(const shell::Context& context, platform::NetworkMonitor& monitor,
                  shell::GamePage& gamePage);

}  // namespace services
