// The bridge between the in-level panels, the loaded level and the shell.
#pragma once

#include <string>
#include <utility>

#include "engine/RootAccess.h"

namespace engine {

// The shell owns the one bridge of a running game and fills it in at every level load.
class CommonCode {
 public:
  RootAccess* rootAccess = nullptr;
  int current_Level = 0;
  bool pausevar = false;  // the play clock stands still
  bool effctsound = true;
  bool bgsoundon = true;
  bool isMobilePlatform = true;
  std::string Language = "english";
  std::string Langstr;  // the language's number from 1, as text; empty for English

  void Menupausegame() { pausevar = true; }
  void funpausegame() { pausevar = false; }

  void gotowalkthrough() { performThenClick(ShellAction::walkthroughFun); }
  void Contact() { performThenClick(ShellAction::ContactFun2); }
  void funpuzzlevideo() {
    rootAccess->perform(ShellAction::btnSoundFun);
    rootAccess->perform(ShellAction::PuzzleVideoFun);
  }

  void GotoTitle() { rootAccess->MainMenu(Leave::ToTitle); }
  void GotoLevels() { rootAccess->MainMenu(Leave::ToLevels); }
  void ResetGameFun() {
    rootAccess->MainMenu(Leave::ToReset);
    rootAccess->perform(ShellAction::btnSoundFun);
  }

  void shareFun() { rootAccess->perform(ShellAction::share_btnFun); }
  void exit_FromGame() { rootAccess->perform(ShellAction::exitFun); }
  void storepanel() { rootAccess->perform(ShellAction::store_reset); }
  void coinpanelFun() { rootAccess->perform(ShellAction::coin_reset); }
  void skipThisPuzzle(int level, int puzzle, RootAccess::Grant grant) {
    rootAccess->skippuzzlefun(level, puzzle, std::move(grant));
  }
  void funRateUs() { rootAccess->perform(ShellAction::rateusFun); }
  void EmailQuv1() { rootAccess->perform(ShellAction::EmailQuv1c); }
  void FbQuv1() { rootAccess->perform(ShellAction::FbQuv1c); }
  void InstaQuv1() { rootAccess->perform(ShellAction::InstaQuv1c); }
  void TweetQuv1() { rootAccess->perform(ShellAction::TweetQuv1c); }
  void WatsappQuv1() { rootAccess->perform(ShellAction::WatsappQuv1c); }

 private:
  void performThenClick(ShellAction action) {
    rootAccess->perform(action);
    rootAccess->perform(ShellAction::btnSoundFun);
  }
};

}  // namespace engine
