// The real game on a virtual clock, with no window, no sound and no way out to the desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/SilentAudio.h"
#include "stage/Renderer.h"
#include "tests/support/RecordingLinks.h"
#include "tests/support/TempFolder.h"

namespace drive {

// A command that could not be carried out, or an expectation that did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder
  platform::Settings settings;
  std::filesystem::path gameFolder = platform::gameFolder();
  platform::Adverts* adverts = nullptr;
};

class Rig {
 public:
  explicit Rig(Options options = {});

  app::Game& game() { return *game_; }
  shell::Shell& shell() { return game_->shell(); }
  stage::Stage& stage() { return game_->stage(); }
  platform::Storage& storage() { return storage_; }
  platform::SilentAudio& audio() { return audio_; }
  support::RecordingLinks& links() { return links_; }

  // Ends the game as closing its window does, and starts it on the same data.
  void restart();
  void wait(stage::Millis duration);
  // Lets time pass until `done` holds. Fails, naming `what`, if it never does.
  void waitUntil(const std::string& what, const std::function<bool()>& done);
  bool isDownloading() const { return http_->busy(); }
  void shot(const std::filesystem::path& file);
  // What the player sees, as pixels.
  const platform::Bitmap& look();

  // Fails if the stage has reported an unknown label, child, sound or text since the last call.
  void checkFaults();

 private:
  void start();

  support::TempFolder scratch_;
  platform::Settings settings_;
  std::filesystem::path gameFolder_;
  platform::Adverts* adverts_;
  platform::Storage storage_;
  support::RecordingLinks links_;
  platform::SilentAudio audio_;
  std::vector<std::string> faults_;
  std::optional<platform::Http> http_;
  std::optional<app::Game> game_;
  platform::Canvas canvas_;
  stage::Renderer renderer_;
};

}  // namespace drive
