// The commands that go through the shell's screens, and the keys that read its state.
#include "menus/LevelSets.h"
#include "shell/Shell.h"
#include "tools/drive/Buttons.h"
#include "tools/drive/Wander.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

using shell::Screen;

// Travels through the screens outside a level by tapping what a player would tap, and offers these
// trips as script words. They build on each other: entering a level chooses it first, and choosing
// starts from the title, which can be reached from a running level too. Popups are closed before
// each menu tap, as they could cover the target. The limit of 16 turns a popup that keeps coming
// back into a Failure instead of an endless loop.
constexpr int kMostPopups = 16;

void closePopups(Driver& driver) {
  for (int popup = 0; popup < kMostPopups; ++popup) {
    if (!driver.tapFirst(kShellDismissals)) return;
  }
  throw Failure("a popup does not close");
}

void tapOnMenu(Driver& driver, const std::string& target) {
  closePopups(driver);
  driver.tap(target);
}

// Gets to the title from wherever the game stands, accepting the first-run notice on the way.
void goToTitle(Driver& driver) {
  shell::Shell& shell = driver.shell();
  const auto isAsked = [&] { return driver.canReach("langPop.cls"); };
  // Relies on the order of the Screen values: any screen from Title on counts as started.
  const auto hasStarted = [&] { return shell.screens.current() >= Screen::Title; };
  driver.waitUntil("the title", [&] { return hasStarted() || isAsked(); });
  if (!hasStarted()) driver.tap("langPop.cls");
  driver.waitUntil("the title", hasStarted);
  if (driver.shown("consentForm")) driver.tap("consentForm.btnAllow");

  // This condition also acts. `waitUntil` calls it again after each small step of the clock, so
  // each call makes one more move towards the title until that screen is on.
  driver.waitUntil("the way to the title", [&] {
    if (shell.level) {
      // The back key is dead during an advert.
      if (!shell.screens.layer(shell::Layer::Advert).children().empty()) closePopups(driver);
      // Back is pressed only while the exit panel is not yet up; the tap on its button then leaves
      // the level.
      if (!driver.shown("exit_panel")) driver.game().back();
      driver.tap("exit_panel.exit_btn");
    }
    if (shell.screens.isOn(Screen::Title)) return true;
    closePopups(driver);
    // The result is ignored: if no way home can be reached yet, the next call tries again.
    driver.tapFirst(kWaysHome);
    return false;
  });
}

// Ends on the game page, with the level still to load.
void chooseLevel(Driver& driver, int level) {
  // Checked before anything is tapped, so a wrong number leaves the game where it was.
  if (!shell::isLevel(level)) throw Failure("no such level");
  goToTitle(driver);
  tapOnMenu(driver, "start_mc");
  driver.waitUntil("the sets", [&] { return driver.shell().screens.isOn(Screen::SetChooser); });
  tapOnMenu(driver, "game" + std::to_string(menus::setOf(level)));

  const std::string page = std::to_string(menus::pageOf(level));
  // If level 12 were on page 2, its tile would be "page2.a12".
  const std::string tile = "page" + page + ".a" + std::to_string(level);
  // A tile out of reach means that the map has to turn to its page, and the tap must wait until
  // the map has come to rest.
  if (!driver.canReach(tile)) {
    tapOnMenu(driver, "levelpanel.b" + page);
    driver.waitUntil("the map to rest", [&] { return !driver.shell().screens.scope().busy(); });
  }
  tapOnMenu(driver, tile);
}

// Ends on the title.
void chooseLanguage(Driver& driver, const std::string& name) {
  const std::optional<stage::LanguageIndex> language = stage::findLanguage(name);
  if (!language) throw Failure("no such language");
  goToTitle(driver);
  tapOnMenu(driver, "setting_mc");
  tapOnMenu(driver, "LangBtn");
  // The index counts from 0 and the buttons from 1, so index 0 is "l1".
  tapOnMenu(driver, "LanguagePanel.l" + std::to_string(*language + 1));
  goToTitle(driver);
}

void enterLevel(Driver& driver, int level) {
  chooseLevel(driver, level);
  shell::Shell& shell = driver.shell();
  // Loading ends on failure as well, so the level itself has to be checked afterwards.
  driver.waitUntil("the level to load", [&] { return !shell.gamePage.isLoading(); });
  if (!shell.level) throw Failure("the level did not load");
}

}  // namespace

void addShellWords(Driver& driver) {
  using Args = const Arguments&;
  driver.addWord("title", {"", [&](Args) { goToTitle(driver); }});
  driver.addWord("choose", {"N", [&](Args args) { chooseLevel(driver, toInt(args[0])); }});
  driver.addWord("level", {"N", [&](Args args) { enterLevel(driver, toInt(args[0])); }});
  driver.addWord("language", {"NAME", [&](Args args) { chooseLanguage(driver, args[0]); }});
  // Closes the shell's popups only; those of the level are left to LevelPlayer.
  driver.addWord("dismiss", {"", [&](Args) { closePopups(driver); }});
  driver.addWord("wander", {"SEED COUNT",
                            [&](Args args) { wander(driver, toSeed(args[0]), toInt(args[1])); }});

  driver.addKey("screen", [&](const std::string&) {
    return std::string(labelOf(driver.shell().screens.current()));
  });
  driver.addKey("main.", [&](const std::string& key) {
    return toString(driver.shell().state.sharedobj3[key]);
  });
}

}  // namespace drive
