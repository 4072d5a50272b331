// Makes the game's components and connects them.
#include "app/Game.h"

#include <algorithm>

#include "stage/Sounds.h"

namespace app {
namespace {

constexpr stage::Millis kNetworkPollInterval{10};

}  // namespace

struct Game::Components {
  bool ended = false;
};

Game::Game(const Platform& platform, stage::Stage::FaultHandler onFault)
    : platform_(platform),
      stage_(std::move(onFault)),
      components_(std::make_unique<Components>()) {}

Game::~Game() = default;

void Game::advance(stage::Millis elapsed) {
  stage_.advance(elapsed);
  if (platform_.http.busy()) stage_.dispatch([this] { platform_.http.poll(); });
}

std::optional<stage::Millis> Game::idleTime() const {
  const std::optional<stage::Millis> idle = stage_.idleTime();
  if (!platform_.http.busy()) return idle;
  return std::min(idle.value_or(kNetworkPollInterval), kNetworkPollInterval);
}

void Game::back() {}

void Game::background() { stage_.leave(); }

void Game::foreground() {}

void Game::quit() { components_->ended = true; }

bool Game::hasEnded() const { return components_->ended; }

}  // namespace app
