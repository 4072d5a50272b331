// What the shell, and a level through it, asks of the folders above it.
#pragma once

#include <string>

#include <functional>

#include "engine/RootAccess.h"

namespace shell {

// Each interface as it stands is a peer that does nothing, so that the shell also runs alone.

class Menus {
 public:
  virtual ~Menus() = default;

  // Records a completion and fills the level-complete panel.
  virtual void shared_object(int /*level*/, const engine::Result&) {}
  // The level is about to be replayed in place.
  virtual void playAgainFun() {}
  // Shows the contact page.
  virtual void ContactFun2() {}
  virtual void share_btnFun() {}
  // Opens the game's store page.
  virtual void rateusFun() {}
  // Opens the support mail or one of the maker's pages: `EmailQuv1c` to `WatsappQuv1c`.
  virtual void openContactLink(engine::ShellAction) {}
  // The player has signed in or out: the settings screen, if it is up, swaps its two buttons.
  virtual void showSignInState() {}
};

class Economy {
 public:
  using Grant = engine::RootAccess::Grant;

  virtual ~Economy() = default;

  // Refreshes every coin display and saves.
  virtual void updateCoins() {}
  // Opens the coin panel.
  virtual void earnCoins(int /*requester*/) {}
  // Grants achievement 1 to 10, unless the player has it.
  virtual void AchievementFun(int /*number*/) {}
  // Level `ssst` is marked completed and `SstarCount` is up to date, while `levelComplete` still
  // tells of a skip: checks achievements 1, 5, 6 and 7, and empties `Arr_hintUse`.
  virtual void checkCompletionAchievements() {}
  // Sends a trail of sparks to the news button, and calls `arrived` when it has got there.
  virtual void glitterFun(std::function<void()> /*arrived*/) {}
  // Counts a replay (1) or a completion (3) of level `ssst` towards the achievements.
  virtual void Achivement_Calcul(int /*kind*/) {}
  // Shows the advert consent form again.
  virtual void ShowFun() {}

  virtual void deductHintPuzzleCoins(Grant, int /*level*/, int /*id*/, int /*kind*/) {}
  virtual void reduceHint(Grant, int /*level*/, int /*id*/, int /*kind*/) {}
  virtual void deductSkipPuzzleCoins(int /*level*/, int /*puzzle*/, Grant) {}
  virtual void reduceSkip(int /*level*/, int /*puzzle*/, Grant) {}
  virtual void skipThisLevel(int /*level*/, Grant) {}
  virtual void walkthroughFun(int /*level*/) {}
  virtual void PuzzleVideoFun() {}

  // The level is over or being left: closes all five offers and drops their callbacks.
  virtual void closeOffers() {}
  // The player quits to the title: hides the coin panel and the achievement popup.
  virtual void hidePanels() {}
};

class Services {
 public:
  virtual ~Services() = default;

  // Uploads the saved game if the player is signed in.
  virtual void AutoSave() {}
  // Shows the new-game promotion if one is due.
  virtual void newGamePromotion() {}
  // Fetches that promotion.
  virtual void newgamepromotionHandler() {}
  // Shows the new-release banner on the level-complete panel.
  virtual void xmlfun() {}
  // Whether the maker promotes a new game: `newGamelaunch` is "YES".
  virtual bool isNewGameLaunched() const { return false; }
  virtual void news_btnFun() {}
  // Asks whether to leave the game, and opens the link on a yes.
  virtual void askFun1(const std::string& /*url*/) {}
  // The same for the maker's developer page, from the title.
  virtual void ShowMoreGamesPromotion() {}

  virtual bool isSignedIn() const { return false; }
  virtual void login() {}
  // Signs the player out, or offers to sign in.
  virtual void SwitchBetweenAccounts() {}
  // Loads the saved game from the cloud.
  virtual void CheckSnapShots() {}
  virtual void showLeaderBoard() {}
  // Submits `LearderValue` if the player is signed in.
  virtual void submitScore() {}

  virtual void logLevelStartEvent(int /*level*/) {}
  virtual void logRewardVideoSuccessEvent() {}
  virtual void logLevelEndEvent(int /*level*/) {}
};

// Never null. The application points each at its component.
class Peers {
 public:
  Peers() = default;
  Peers(const Peers&) = delete;
  Peers& operator=(const Peers&) = delete;

  Menus* menus = &noMenus_;
  Economy* economy = &noEconomy_;
  Services* services = &noServices_;

 private:
  Menus noMenus_;
  Economy noEconomy_;
  Services noServices_;
};

}  // namespace shell
