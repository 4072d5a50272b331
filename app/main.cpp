// The game's command: reads the options, opens the desktop's parts and plays.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Icon.h"
#include "app/MainLoop.h"
#include "platform/DesktopLinks.h"
#include "platform/Heap.h"
#include "platform/Log.h"

namespace {

// Reads the command line, opens the storage, window, network, links and sound, and plays until the
// game has ended. The options are filled in by the parser and passed to play(), which owns all
// that the game runs on. A standard exception thrown on the way ends up in main(), which logs it,
// shows it to the player and returns a failure code.
constexpr const char* kTitle = "Tessivar Ombrel";

// An empty folder or file name means that the option was not given.
struct Options {
  bool fullscreen = false;
  std::string dataFolder;
  std::string settingsFile;
};

// The game keeps references to these locals, so it is declared after them and destroyed before
// them.
void play(const Options& options) {
  const platform::Settings settings = platform::loadSettings(options.settingsFile);
  platform::Storage storage(options.dataFolder.empty() ? platform::Storage::defaultFolder()
                                                       : std::filesystem::path(options.dataFolder));
  platform::Window window({.title = kTitle,
                           .width = static_cast<int>(stage::kStageRect.width),
                           .height = static_cast<int>(stage::kStageRect.height),
                           .fullscreen = options.fullscreen});
  window.setIcon(app::loadIcon());
  platform::Http http(settings.servers.caFile);
  platform::DesktopLinks links;
  const std::unique_ptr<platform::Audio> audio = platform::openAudio();

  // Platform's last two fields keep their defaults, so adverts is null and the game uses the
  // desktop's own.
  app::Game game({settings, storage, http, links, *audio}, platform::logLine);
  app::runInWindow(game, window);
}

}  // namespace

int main(int argc, char** argv) {
  platform::reuseLargeBlocks();
  Options options;
  CLI::App command(fmt::format("{}, an escape-room puzzle game. Escape goes back.", kTitle),
                   "tessivar");
  command.set_version_flag("--version", fmt::format("{} {}", kTitle, TESSIVAR_VERSION));
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  command
      .add_option("--data-dir", options.dataFolder,
                  "Keep saves here instead of in the user's data folder")
      ->type_name("DIR");
  command
      .add_option("--settings", options.settingsFile,
                  "Read server addresses, links and ids from this TOML file")
      ->type_name("FILE");
  // The macro itself returns from main() for --help, --version or a bad option, so none of these
  // opens a window.
  CLI11_PARSE(command, argc, argv);

  try {
    play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Whoever started the game from the desktop has no terminal to read.
    platform::logLine(error.what());
    platform::showFailure(fmt::format("{} cannot start", kTitle), error.what());
    return EXIT_FAILURE;
  }
}
