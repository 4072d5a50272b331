// The back key and the panel that asks whether to leave the level or the game.
#include "shell/ExitPanel.h"

#include "shell/LevelFlow.h"
#include "shell/Lifecycle.h"
#include "shell/Notices.h"

namespace shell {

void ExitPanel::buttonPressed() {
  if (context_.screens.current() < Screen::Title) return;
  // The panel would open unseen beneath an advert or its consent form.
  if (!context_.screens.layer(Layer::Advert).children().empty()) return;
  if (openedByKey_) return close();
  context_.sounds.btnSoundFun();
  openedByKey_ = true;
  exitFromGame();
}

void ExitPanel::exitFromGame() {
  if (exit_panel_) return;
  exit_panel_ = context_.screens.place(Layer::Exit, "exit_panel_mc", "exit_panel");
  // A level may finish loading behind the panel, and the question must be the one that is answered.
  const auto chooseForm = [this] { exit_panel_.gotoAndStop(context_.level ? "level" : "menu"); };
  chooseForm();
  if (context_.screens.isOn(Screen::GamePage) && !context_.level) {
    exit_panel_.on(stage::On::EveryFrame, "chooseForm", chooseForm);
  }
  exit_panel_["exit_btn"].on(stage::On::Click, "quitFun", [this] { quitFun(); });
  exit_panel_["enter_inside"].on(stage::On::Click, "Enter_in", [this] { close(); });
}

void ExitPanel::close() {
  context_.sounds.btnSoundFun();
  openedByKey_ = false;
  exit_panel_.remove();
}

void ExitPanel::quitFun() {
  close();
  if (!context_.level) return lifecycle_.quit();
  context_.peers.economy->hidePanels();
  closeNotice(context_);
  flow_.MainMenu();
  context_.screens.go(Screen::Title);
  lifecycle_.continueFun();
  context_.peers.services->newGamePromotion();
}

}  // namespace shell
