// The references that nearly every component of the shell, and of the folders above it, needs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "shell/CoinTexts.h"
#include "shell/LoadedLevel.h"
#include "shell/Peers.h"
#include "shell/SaveStore.h"
#include "shell/Screens.h"
#include "shell/SharedState.h"
#include "shell/ShellSounds.h"
#include "stage/Stage.h"

namespace platform {
class Http;
class Links;
struct Settings;
}  // namespace platform

namespace shell {

// Components keep a copy.
struct Context {
  stage::Stage& stage;
  SharedState& state;
  SaveStore& store;
  Screens& screens;
  ShellSounds& sounds;
  CoinTexts& coinTexts;
  LoadedLevel& level;
  Peers& peers;
};

// The world outside the stage, for the few components that touch it.
struct Host {
  platform::Storage& storage;
  platform::Http& http;
  platform::Links& links;
  const platform::Settings& settings;
  std::filesystem::path gameFolder;  // holds the packages and documents that ship
  std::string version;               // the game's own, as "1.0"
  std::function<void()> exit;        // ends the game once the current event is handled
};

// Follows the version wherever the player or the support team reads it.
inline constexpr std::string_view kBuildTag = "-(64)";

}  // namespace shell
