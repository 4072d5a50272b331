// Setting up the level's title and its objective screen.
#include "engine/FrontScreens.h"

namespace engine {

using stage::On;

// Both buttons follow one test of progress, so they can't disagree: with a game to resume, btnPlay
// stands on frame 2 and btnContinue shows; without one, frame 1 and hidden.
void FrontScreens::startHandler() {
  const bool resumable = core_.state.inProgress();
  const stage::Clip title = core_.place("TitleMc", core_.gameMc["TMC"], "TitleBG");
  title["txtCoins"].setText(std::to_string(core_.shell.totalCoins()));
  title["btnPlay"].gotoAndStop(resumable ? 2 : 1);
  title["btnPlay"].on(On::Press, "btnPlayclickfun", [this] { btnPlayclickfun(); });
  title["btnContinue"].gotoAndStop(2);
  title["btnContinue"].setVisible(resumable);
  title["btnContinue"].on(On::Press, "btnContinueclickfun", [this] { btnContinueclickfun(); });
}

void FrontScreens::btnPlayclickfun() {
  // This way out makes its click further on, in btnContinueclickfun.
  if (!core_.state.inProgress()) return newGame();
  core_.sound.click();
  sharedPopup_ = core_.place("Sharepop", core_.gameMc, "sharedPopup");
  sharedPopup_.show();
  sharedPopup_["btnPlay"].on(On::Click, "newGame", [this] { newGame(); });
  sharedPopup_["btnContinue"].on(On::Press, "continue", [this] { btnContinueclickfun(); });
}

// The record is cleaned before the scene changes, because btnContinueclickfun enters "game" with
// whatever state it finds.
void FrontScreens::newGame() const {
  core_.state.clean();
  btnContinueclickfun();
}

void FrontScreens::btnContinueclickfun() const {
  core_.sound.click();
  core_.scenes.goTo("game");
}

void FrontScreens::zoom45Handler() const {
  core_.scenes.recordAs(core_.scenes.currentlabel());
  // Read before the next line sets it to 1: a counter still below 1 gives frame 1, a later visit
  // frame 2.
  core_.gameMc["downbtn1"].gotoAndStop(puzzle45() >= 1 ? 2 : 1);
  puzzle45() = 1;
  core_.hooks->objectivesEntered();
  int number = 0;
  for (const Condition& done : core_.rules.objectives) {
    // The clips count from 1 in the order of the rules, so the first objective marks obj1e.
    core_.gameMc["obj" + std::to_string(++number) + "e"].gotoAndStop(done ? 2 : 1);
  }
}

}  // namespace engine
