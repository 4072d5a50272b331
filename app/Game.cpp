// Makes the game's components and connects them.
#include "app/Game.h"

#include <algorithm>

#include "economy/AdvertScreens.h"
#include "economy/Economy.h"
#include "menus/Menus.h"
#include "platform/EventLog.h"
#include "platform/FolderGameServices.h"
#include "platform/NetworkProbe.h"
#include "services/Services.h"
#include "shell/Shell.h"
#include "stage/Sounds.h"

namespace app {
namespace {

// Builds the game's components on one stage and turns the host loop's calls into work on them. The
// constructor makes Components once; after that, time goes to the stage, and network answers,
// back, background and quit reach the components through stage_.dispatch(). The end travels the
// other way: the shell's exit callback sets `ended`, which the loop reads through hasEnded().
// idleTime() and advance() work as a pair, since the first keeps sleeps short while an answer is
// pending so that the second can soon collect it.
constexpr stage::Millis kNetworkPollInterval{10};

}  // namespace

// Members are built in the order they are declared, whatever the initializer list says, and each
// takes references to earlier ones: shell needs sounds, services needs the three platform parts,
// economy needs desktopAdverts. Moving one above what it uses would hand it an unbuilt object.
struct Game::Components {
  Components(stage::Stage& stage, const Platform& platform)
      : sounds(stage, platform.audio),
        shell(stage, sounds,
              {.storage = platform.storage,
               .http = platform.http,
               .links = platform.links,
               .settings = platform.settings,
               .gameFolder = platform.gameFolder,
               .version = TESSIVAR_VERSION,
               .exit = [this] { ended = true; }}),
        desktopAdverts(platform.storage, advertScreens),
        economy(shell, platform.adverts != nullptr ? *platform.adverts : desktopAdverts) {
    // These wait for the body because the peers are built after shell, so no peer's constructor
    // can count on them.
    shell.peers.services = &services;
    shell.peers.economy = &economy;
    shell.peers.menus = &menus;
  }

  bool ended = false;
  stage::Sounds sounds;
  shell::Shell shell;
  platform::EventLog eventLog{shell.host.storage};
  platform::FolderGameServices gameServices{shell.host.storage, shell.host.settings.services};
  platform::NetworkProbe network{shell.host.http, shell.host.settings.servers.networkProbe};
  services::Services services{
      shell.context, shell.host, shell.links, shell.gamePage, {eventLog, gameServices, network}};
  economy::AdvertScreens advertScreens{shell.context};
  platform::DesktopAdverts desktopAdverts;
  economy::Economy economy;
  menus::Menus menus{shell};
};

Game::Game(const Platform& platform, stage::Stage::FaultHandler onFault)
    : platform_(platform),
      stage_(std::move(onFault)),
      components_(std::make_unique<Components>(stage_, platform)) {
  // Comes last because shell() reads components_.
  stage_.dispatch([this] { shell().screens.go(shell::Screen::Splash); });
}

// Defined here, where Components is complete, as unique_ptr needs for deleting it.
Game::~Game() = default;

shell::Shell& Game::shell() { return components_->shell; }

void Game::advance(stage::Millis elapsed) {
  stage_.advance(elapsed);
  if (platform_.http.busy()) stage_.dispatch([this] { platform_.http.poll(); });
  hearGameServices({});
}

void Game::hearGameServices(stage::Millis patience) {
  // `patience` is captured by reference, so the callback has to run before this call returns.
  if (awaitsGameServices()) stage_.dispatch([&] { components_->gameServices.poll(patience); });
}

bool Game::awaitsGameServices() const { return components_->gameServices.busy(); }

std::optional<stage::Millis> Game::idleTime() const {
  const std::optional<stage::Millis> idle = stage_.idleTime();
  if (!platform_.http.busy() && !awaitsGameServices()) return idle;
  // With an answer pending, an idle stage gives 10 ms, a timer due in 400 ms also gives 10, and
  // one due in 3 ms gives 3.
  return std::min(idle.value_or(kNetworkPollInterval), kNetworkPollInterval);
}

void Game::back() {
  stage_.dispatch([this] { shell().exitPanel.buttonPressed(); });
}

void Game::background() {
  stage_.leave();
  stage_.dispatch([this] {
    components_->advertScreens.setInView(false);
    shell().lifecycle.deActivate();
  });
}

// Play itself goes on only through the pause popup.
void Game::foreground() {
  stage_.dispatch([this] { components_->advertScreens.setInView(true); });
}

void Game::quit() {
  stage_.leave();
  stage_.dispatch([this] { shell().lifecycle.quit(); });
}

bool Game::hasEnded() const { return components_->ended; }

}  // namespace app
