// The chain of steps from the splash to the preloader.
#include "shell/StartUp.h"

#include "shell/LevelPackages.h"
#include "shell/PrivacyNotice.h"

namespace shell {
namespace {

// Walks the game from its splash to the preloader by hanging handlers on the entry of each screen.
// The splash moves on when its animation ends, the declaration once the privacy notice is dealt
// with, and the steps from `Purchase` on by a short timer. Progress is written to the main save
// along the way.
constexpr stage::Millis kStepDelay{500};
constexpr int kSplashEnd = 84;

Screen after(Screen screen) { return static_cast<Screen>(static_cast<int>(screen) + 1); }

}  // namespace

StartUp::StartUp(const Context& context, PrivacyNotice& privacy, LevelPackages& packages)
    : context_(context), privacy_(privacy), packages_(packages) {
  Screens& screens = context_.screens;
  screens.onEnter(Screen::Splash, [this] { splash(); });
  screens.onEnter(Screen::Declaration, [this] { declaration(); });
  screens.onEnter(Screen::Purchase, [this] { purchase(); });
  screens.onEnter(Screen::Promote, [this] { promote(); });
  // Preloader is left out, since UiPackages moves on from there itself once its packages are
  // loaded.
  for (Screen step = Screen::Purchase; step < Screen::Preloader; step = after(step)) {
    screens.onEnter(step, [this] { goOnShortly(); });
  }
}

void StartUp::splash() {
  // Read before anything is played, so that a player who has turned the sound off hears no splash.
  context_.store.readMainFile();
  const stage::Clip QUV = context_.screens.place(Layer::Screen, "splash", "QUV");
  QUV.setScript(kSplashEnd, [this] {
    context_.sounds.soundOff();
    context_.screens.go(Screen::Declaration);
  });
  QUV.gotoAndPlay(2);
  context_.sounds.Playsound1("splash");
}

void StartUp::declaration() {
  SharedState& state = context_.state;
  // Set before `MainStorage`, so that this save already carries it.
  state.GameEntered = true;
  context_.store.MainStorage();

  const stage::Clip loading = context_.screens.place(Layer::Screen, "loading", "loading");
  const stage::Clip LoaderPlay = loading["LoaderPlay"];
  if (state.ReadPrivacy) {
    goOnShortly();
  } else {
    // The loading animation stands still until the notice's callback restarts it and the chain.
    LoaderPlay.stop();
    privacy_.showFirstRun([this, LoaderPlay] {
      LoaderPlay.play();
      goOnShortly();
    });
  }
  packages_.levelVersionCheckFun();
}

void StartUp::purchase() {
  // Coming this far means the notice was passed, so the next start takes the short way through
  // `declaration`.
  context_.state.ReadPrivacy = true;
  context_.store.MainStorage();
}

void StartUp::promote() {
  context_.state.SessionNumber += 1;
  context_.store.MainStorage();
}

void StartUp::goOnShortly() {
  Screens& screens = context_.screens;
  // The next screen is worked out when the delay ends, from the one then current.
  screens.scope().after(kStepDelay, [&screens] { screens.go(after(screens.current())); });
}

}  // namespace shell
