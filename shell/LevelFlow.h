// The ways into a level and out of it.
#pragma once

#include "shell/Context.h"

namespace shell {

class LevelFlow {
 public:
  explicit LevelFlow(const Context& context);

  // Enters level `ssst` through the game page.
  void GameLoaded();
  // Stores and unloads the level, then shows the map or the set chooser as `ResetClicked` and
  // `MenuVar` say.
  void MainMenu();
  // Sets those flags first.
  void MainMenu(engine::Leave where);

 private:
  void leaveLevel();
  void unlockAllLevels();
  void restartIfAsked();

  Context context_;
};

}  // namespace shell
