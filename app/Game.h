// The whole game, on whatever platform it is given: a window's, or the driver's.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "stage/Stage.h"

namespace shell {
struct Shell;
}

namespace app {

struct Platform {
  const platform::Settings& settings;
  platform::Storage& storage;
  platform::Http& http;
  platform::Links& links;
  platform::Audio& audio;
  std::filesystem::path gameFolder = platform::gameFolder();
  platform::Adverts* adverts = nullptr;  // null: the desktop's, which draws on the game's stage
};

class Game {
 public:
  // Throws std::runtime_error, worded for the player, if the game's own package is unusable.
  Game(const Platform& platform, stage::Stage::FaultHandler onFault);
  ~Game();

  stage::Stage& stage() { return stage_; }
  shell::Shell& shell();

  // Hears the network and lets time pass.
  void advance(stage::Millis elapsed);
  // Waits up to `patience` for each answer that the game services owe. For a virtual clock, which
  // would outrun the disk.
  void hearGameServices(stage::Millis patience);
  bool awaitsGameServices() const;
  // How long the game can sleep unless the player acts; nothing when it is for good.
  std::optional<stage::Millis> idleTime() const;

  void back();
  void background();
  void foreground();
  // Saves as a pause does, and ends the game.
  void quit();
  bool hasEnded() const;

 private:
  struct Components;

  Platform platform_;
  stage::Stage stage_;
  std::unique_ptr<Components> components_;
};

}  // namespace app
