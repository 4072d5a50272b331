// The ways into a level and out of it.
#include "shell/LevelFlow.h"

#include <algorithm>
#include <array>
#include <utility>

namespace shell {
namespace {

// On these scenes nothing has been played that would be worth an upload.
constexpr std::array<std::string_view, 4> kIdleScenes{"add", "start", "inst", "empty"};

}  // namespace

// Moves the player between the menus and a level. `GameLoaded` records the choice and opens the
// game page; `MainMenu` unloads the level and picks the next screen from flags in the shared
// state. A reset uses both: the level is left for the map, whose entry handler starts it again.
LevelFlow::LevelFlow(const Context& context) : context_(context) {
  context_.screens.onEnter(Screen::SetChooser, [this] { unlockAllLevels(); });
  for (const Screen screen : {Screen::LevelMap, Screen::SetChooser}) {
    context_.screens.onEnter(screen, [this] { restartIfAsked(); });
  }
}

void LevelFlow::GameLoaded() {
  SharedState& state = context_.state;
  const int level = state.ssst;
  // The next button carries the map over into the following set.
  if (level == 101) state.game_no = 2;
  // Only a set's first level switches the set: 201 gives 3, while 150 leaves `game_no` alone.
  if (level == 201) state.game_no = 3;
  state.currarr = level;
  state.sharedobj3["data"].asObject().set("currarr", level);
  state.currentLevels(level).push(level);
  context_.sounds.soundOff();
  context_.screens.go(Screen::GamePage);
  context_.store.MainStorage();
}

void LevelFlow::MainMenu(engine::Leave where) {
  SharedState& state = context_.state;
  if (where == engine::Leave::ToReset) {
    state.ResetClicked = true;
  } else {
    state.MenuVar = where == engine::Leave::ToTitle;
    state.LevelVar = !state.MenuVar;
  }
  MainMenu();
}

void LevelFlow::MainMenu() {
  // Comes before `leaveLevel`, which ends by starting the menu's sound.
  context_.sounds.soundOff();
  if (context_.level) leaveLevel();
  const bool toMap = context_.state.ResetClicked || context_.state.MenuVar;
  context_.screens.go(toMap ? Screen::LevelMap : Screen::SetChooser);
}

void LevelFlow::leaveLevel() {
  LoadedLevel& level = context_.level;
  // Taken while the level is still loaded. Leaving on "inst" finds one match, so no `AutoSave`
  // follows.
  const bool played = std::ranges::count(kIdleScenes, level->scene()) == 0;
  context_.peers.economy->closeOffers();
  level->leave();
  level.commonObj.pausevar = true;
  level.unload();
  if (played) context_.peers.services->AutoSave();
  context_.sounds.mainplaysound();
}

void LevelFlow::unlockAllLevels() {
  for (int level = 1; level <= kReleasedLevels; ++level) context_.state.arrWaitingRemove.add(level);
}

void LevelFlow::restartIfAsked() {
  // Clears the flag as it reads it, so one request restarts once.
  if (!std::exchange(context_.state.ResetClicked, false)) return;
  // Stored first, because `GamePage` reads the level's record on entry.
  context_.store.storeData1(record::Object());
  GameLoaded();
}

}  // namespace shell
