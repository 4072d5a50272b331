// Keeps the game page told of whether the network is there.
#include "services/NetworkWatch.h"

namespace services {
namespace {

constexpr stage::Millis kInterval{3000};

}  // namespace

void watchNetwork(const shell::Context& context, platform::NetworkMonitor& monitor,
                  shell::GamePage& gamePage) {
  if (!monitor.isSupported()) return;
  const auto check = [&monitor, &gamePage] {
    monitor.check([&gamePage](bool available) { gamePage.onConnection(available); });
  };
  context.screens.onEnter(shell::Screen::Network, check);
  // The page cancels the screen's timers when its level starts.
  context.screens.onEnter(shell::Screen::GamePage, [context, check] {
    if (context.level || shell::isShipped(context.state.ssst)) return;
    check();
    context.screens.scope().every(kInterval, check);
  });
}

}  // namespace services
