// Signing in and out, and the leaderboard.
#include "services/Account.h"

#include <utility>

#include "services/CloudSave.h"
#include "services/SlidingNotice.h"

namespace services {
namespace {

using SignIn = platform::GameServices::SignIn;

// The pause in signout() between having signed out and asking to sign in again.
constexpr stage::Millis kSwitchDelay{250};

}  // namespace

Account::Account(const shell::Context& context, platform::GameServices& service, CloudSave& cloud,
                 SlidingNotice& notice)
    : context_(context), service_(service), cloud_(cloud), notice_(notice) {
  context_.screens.onEnter(shell::Screen::Analytics,
                           [this] { CheckPlayGamesServices([this] { initialisedHandler(); }); });
}

void Account::CheckPlayGamesServices(std::function<void()> onAvailable) {
  // When the services are unavailable, `onAvailable` is dropped without a word and
  // `isInitialised_` stays as it was.
  service_.checkAvailability(panels_, [this, onAvailable = std::move(onAvailable)](bool available) {
    if (!available) return;
    isInitialised_ = true;
    onAvailable();
  });
}

void Account::initialisedHandler() {
  // The first session ends here, so the automatic attempt is first made in a later one; login()
  // and the popup work regardless.
  if (context_.state.SessionNumber == 1) return;
  if (!isSignedIn()) return startSignIn(SignIn::Automatic);
  notice_.ShowNotiPop(true);
  cloud_.playerSeen();
}

void Account::login() {
  context_.sounds.btnSoundFun();
  signIn();
}

void Account::signIn() {
  CheckPlayGamesServices([this] { startSignIn(SignIn::OnRequest); });
}

void Account::startSignIn(SignIn how) {
  service_.signIn(how, [this](bool succeeded) {
    // Kept for AutoSave(), which holds back after a failed attempt until another succeeds.
    isSignInFailed_ = !succeeded;
    if (succeeded) signInSuccessHandler();
  });
}

// Both the automatic and the requested sign-in end here, so the popup may never have been opened.
void Account::signInSuccessHandler() {
  notice_.ShowNotiPop(true);
  submitScore();
  context_.peers.menus->showSignInState();
  loginpopup_.remove();
  cloud_.playerSeen();
}

void Account::SwitchBetweenAccounts() { isSignedIn() ? signout() : showLoginPopup(); }

void Account::signout() {
  service_.signOut([this] {
    notice_.ShowNotiPop(false);
    // signIn() checks availability again and then signs in on request, not automatically.
    scope_.after(kSwitchDelay, [this] { signIn(); });
    context_.peers.menus->showSignInState();
  });
}

void Account::AutoSave() {
  if (isSignedIn() && !isSignInFailed_) cloud_.AutoSave();
}

void Account::CheckSnapShots() { isSignedIn() ? cloud_.CheckSnapShots() : showLoginPopup(); }

void Account::submitScore() {
  // A score skipped while signed out is not queued; signInSuccessHandler() submits the value
  // current at that time.
  if (isSignedIn()) service_.submitScore(context_.state.LearderValue);
}

void Account::showLeaderBoard() {
  context_.sounds.btnSoundFun();
  isSignedIn() ? service_.showLeaderboard() : showLoginPopup();
}

void Account::showLoginPopup() {
  loginpopup_ = context_.screens.place(shell::Layer::Popups, "loginpopup", "loginpopup");
  // The popup stays open during the attempt and after a failure, so the player can try again;
  // success or the close button removes it.
  loginpopup_["loginBtn"].on(stage::On::Click, "signIn", [this] { signIn(); });
  loginpopup_["closeBtn"].on(stage::On::Click, "close", [this] { loginpopup_.remove(); });
}

}  // namespace services
