// The back key and the panel that asks whether to leave the level or the game.
#pragma once

#include "shell/Context.h"

namespace shell {

class LevelFlow;
class Lifecycle;

class ExitPanel {
 public:
  ExitPanel(const Context& context, LevelFlow& flow, Lifecycle& lifecycle)
      : context_(context), flow_(flow), lifecycle_(lifecycle) {}

  // The back key: opens the panel, and closes it again. It does nothing during start-up.
  void buttonPressed();
  // The exit buttons of the title and of a level: opens the panel.
  void exitFromGame();

 private:
  void close();
  void quitFun();

  Context context_;
  LevelFlow& flow_;
  Lifecycle& lifecycle_;
  stage::Clip exit_panel_;
  bool openedByKey_ = false;  // the next press of the key closes the panel
};

}  // namespace shell
