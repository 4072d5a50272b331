// The settings screen, with the sound switches and the ways to the other options.
#include "menus/SettingsScreen.h"

#include "menus/Contact.h"
#include "shell/Notices.h"
#include "shell/PrivacyNotice.h"
#include "stage/Row.h"

namespace menus {

using shell::Screen;
using stage::On;

SettingsScreen::SettingsScreen(const shell::Context& context, Contact& contact,
                               shell::PrivacyNotice& privacy)
    : context_(context), contact_(contact), privacy_(privacy) {
  context_.screens.onEnter(Screen::Settings, [this] { enter(); });
}

// Also called from outside through `Menus`, and works on the panel of the latest entry. Just one
// of the two buttons is made visible.
void SettingsScreen::showSignInState() const {
  const bool signedIn = context_.peers.services->isSignedIn();
  panel_["gplayLogin"].setVisible(!signedIn);
  panel_["switchAcc1"].setVisible(signedIn);
}

void SettingsScreen::enter() {
  panel_ = context_.screens.place(shell::Layer::Screen, "settingPanels_mc", "settingPanels");
  // Without its consent button the panel closes the gap.
  panel_.gotoAndStop(context_.state.consent_showed ? "withConsent" : "plain");
  wireButtons();
  context_.sounds.btnSoundFun();
  showAndStoreSwitches();
  showSignInState();
}

void SettingsScreen::wireButtons() {
  const shell::Peers& peers = context_.peers;
  // The name serves twice, for the button and for its handler.
  const auto wire = [&](const char* button, const stage::Action& action) {
    panel_[button].on(On::Click, button, action);
  };
  const auto wireWithClick = [&](const char* button, const stage::Action& action) {
    wire(button, context_.sounds.withClick(action));
  };

  wireWithClick("close_btn", [this] { context_.screens.go(Screen::Title); });
  wireWithClick("LangBtn", [this] { context_.screens.go(Screen::Language); });
  wireWithClick("rate_mc", [this] { contact_.Ratingfun1(); });
  wireWithClick("pribtn", [this] { privacy_.ShowPrivacyPop(); });
  wireWithClick("switchAcc1", [&peers] { peers.services->SwitchBetweenAccounts(); });
  wireWithClick("btnMute", [this] { effectfun(); });
  // This button and those wired below it with `wire` go without the click that `wireWithClick`
  // adds.
  wire("bgsnd_btn", [this] { bgSoundfun(); });
  wire("gplayLogin", [&peers] { peers.services->login(); });
  wire("LoadcloudSave", [&peers] { peers.services->CheckSnapShots(); });
  // The same condition chose the frame in `enter`, which has to come first: this button goes with
  // the `withConsent` frame.
  if (context_.state.consent_showed) wire("test_btn", [&peers] { peers.economy->ShowFun(); });
  // `Contact` wires its link buttons itself, so the click goes along as the action that runs
  // before a link opens.
  contact_.wireLinks(panel_, [this] { context_.sounds.btnSoundFun(); });
  const shell::OutgoingLinks& links = contact_.links();
  links.showIfUseful(panel_["rate_mc"], engine::ShellAction::rateusFun);
  // Runs after `rate_mc` has been shown or hidden.
  stage::closeUp({panel_["LangBtn"], panel_["rate_mc"]}, stage::RowAlign::Centre);
  for (const char* part : {"contactRule", "contactCaption"}) {
    links.showIfUseful(panel_[part], engine::ShellAction::ContactFun2);
  }
}

void SettingsScreen::effectfun() {
  context_.state.effctsound = !context_.state.effctsound;
  showAndStoreSwitches();
}

void SettingsScreen::bgSoundfun() {
  context_.state.bgsoundon = !context_.state.bgsoundon;
  // Called for both positions of the switch. When the music has just been turned off, `soundOff`
  // has to follow, so that silence is the final state.
  context_.sounds.mainplaysound();
  showAndStoreSwitches();
  if (!context_.state.bgsoundon) context_.sounds.soundOff();
}

// Sets both switches, whichever was changed, and so serves `enter` as well, which therefore saves
// the game on each visit.
void SettingsScreen::showAndStoreSwitches() {
  shell::SharedState& state = context_.state;
  panel_["btnMute"].gotoAndStop(state.effctsound ? "on" : "off");
  panel_["bgsnd_btn"].gotoAndStop(state.bgsoundon ? "on" : "off");
  // Both values are stored before `MainStorage` is called, so that the save comes after the
  // change.
  state.effctsound.store();
  state.bgsoundon.store();
  context_.store.MainStorage();
}

}  // namespace menus
