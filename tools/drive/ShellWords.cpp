// The commands that go through the shell's screens, and the keys that read its state.
#include "shell/Shell.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

using shell::Screen;

// Gets to the title from wherever the game stands, accepting the first-run notice on the way.
void goToTitle(Driver& driver) {
  shell::Shell& shell = driver.shell();
  const auto isAsked = [&] { return driver.canReach("langPop.cls"); };
  const auto hasStarted = [&] { return shell.screens.current() >= Screen::Title; };
  driver.waitUntil("the title", [&] { return hasStarted() || isAsked(); });
  if (!hasStarted()) driver.tap("langPop.cls");
  driver.waitUntil("the title", hasStarted);

  if (shell.level) {
    if (!driver.shown("exit_panel")) driver.game().back();
    driver.tap("exit_panel.exit_btn");
  }
  if (!shell.screens.isOn(Screen::Title)) {
    driver.stage().dispatch([&] { shell.screens.go(Screen::Title); });
  }
}

// Ends on the game page, with the level still to load.
void chooseLevel(Driver& driver, int level) {
  if (!shell::isLevel(level)) throw Failure("no such level");
  goToTitle(driver);
  shell::Shell& shell = driver.shell();
  driver.stage().dispatch([&] {
    shell.screens.go(Screen::SetChooser);
    shell.state.ssst = level;
    shell.flow.GameLoaded();
  });
}

void enterLevel(Driver& driver, int level) {
  chooseLevel(driver, level);
  shell::Shell& shell = driver.shell();
  driver.waitUntil("the level to load", [&] { return !shell.gamePage.isLoading(); });
  if (!shell.level) throw Failure("the level did not load");
}

}  // namespace

void addShellWords(Driver& driver) {
  using Args = const Arguments&;
  driver.addWord("title", {"", [&](Args) { goToTitle(driver); }});
  driver.addWord("choose", {"N", [&](Args args) { chooseLevel(driver, toInt(args[0])); }});
  driver.addWord("level", {"N", [&](Args args) { enterLevel(driver, toInt(args[0])); }});

  driver.addKey("screen", [&](const std::string&) {
    return std::string(labelOf(driver.shell().screens.current()));
  });
  driver.addKey("main.", [&](const std::string& key) {
    return toString(driver.shell().state.sharedobj3[key]);
  });
}

}  // namespace drive
