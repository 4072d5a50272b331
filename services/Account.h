// Signing in and out, and the leaderboard.
#pragma once

#include <functional>

#include "platform/GameServices.h"
#include "services/PlayerPanels.h"
#include "shell/Context.h"

namespace services {

class CloudSave;
class SlidingNotice;

class Account {
 public:
  Account(const shell::Context& context, platform::GameServices& service, CloudSave& cloud,
          SlidingNotice& notice);

  bool isSignedIn() const { return isInitialised_ && service_.isSignedIn(); }
  void login();
  void SwitchBetweenAccounts();

  // Each does nothing, or offers to sign in, unless the player is signed in.
  void AutoSave();
  void CheckSnapShots();
  void submitScore();
  void showLeaderBoard();

 private:
  void CheckPlayGamesServices(std::function<void()> onAvailable);
  void initialisedHandler();
  void signIn();
  void startSignIn(platform::GameServices::SignIn how);
  void signInSuccessHandler();
  void signout();
  void showLoginPopup();

  shell::Context context_;
  platform::GameServices& service_;
  CloudSave& cloud_;
  SlidingNotice& notice_;
  PlayerPanels panels_{context_};
  stage::Scope scope_{context_.stage};
  stage::Clip loginpopup_;
  bool isInitialised_ = false;  // the services have been found available in this run
  bool isSignInFailed_ = false;
};

}  // namespace services
