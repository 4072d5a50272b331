// tessivar-drive: plays the game from a script, without a window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tools/drive/Driver.h"

// Reads the options, builds the driver and runs the commands, then quits the game. An exception on
// the way, be it from the settings or a command, is printed to the error stream and makes the exit
// code 1.
int main(int argc, char** argv) {
  CLI::App command("Plays Tessivar Ombrel by the commands of a script, on a virtual clock.");
  std::string dataDir;
  std::string settingsFile;
  std::string scriptFile;
  command.add_option("--data-dir", dataDir, "Where saves are kept; by default a fresh folder");
  command.add_option("--settings", settingsFile, "The file of server addresses and links");
  command.add_option("script", scriptFile, "One command a line; by default standard input")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(command, argc, argv);

  try {
    drive::Driver driver({dataDir, platform::loadSettings(settingsFile)});
    std::ifstream script(scriptFile);
    // With no script named, the stream above stays unopened and standard input is read instead.
    driver.run(scriptFile.empty() ? std::cin : script);
    driver.game().quit();
  } catch (const std::exception& error) {
    std::cerr << "tessivar-drive: " << error.what() << '\n';
    return 1;
  }
}
