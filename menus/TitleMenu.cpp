// The title's buttons and the credits page.
#include "menus/TitleMenu.h"

#include "menus/CommonButtons.h"
#include "platform/Settings.h"
#include "shell/ExitPanel.h"
#include "shell/Notices.h"
#include "stage/Row.h"

namespace menus {
namespace {

using shell::Screen;
using stage::On;

// Entering the title screen looks its panel up again and gives the buttons their handlers, so the
// later methods work on the panel that enter() stored last. Most handlers pass straight on to a
// peer service, another screen or the exit panel. Start and the credits have steps of their own:
// start locks the panel and moves on after a short delay, and the credits page lies over the title
// until it is closed.
constexpr stage::Millis kStartDelay{100};

}  // namespace

TitleMenu::TitleMenu(const shell::Context& context, const shell::Host& host,
                     shell::ExitPanel& exitPanel, const shell::OutgoingLinks& links)
    : context_(context), host_(host), exitPanel_(exitPanel), links_(links) {
  // The handler keeps `this`, so the menu must stay at its address for as long as the screen can
  // be entered.
  context_.screens.onEnter(Screen::Title, [this] { enter(); });
}

void TitleMenu::enter() {
  const shell::Peers& peers = context_.peers;
  panel_ = context_.screens.layer(shell::Layer::Screen)["Titlepanel"];
  // Not passed through wire(), because onclickstartFun() plays a sound of its own.
  panel_["start_mc"].on(On::Click, "onclickstartFun", [this] { onclickstartFun(); });
  panel_["Leadbtn"].on(On::Click, "leaderboard", [&peers] { peers.services->showLeaderBoard(); });
  wire("credit", [this] { creditbook(); });
  wire("moreGames", [&peers] { peers.services->ShowMoreGamesPromotion(); });
  wire("Achievebtn", [this] { context_.screens.go(Screen::Achievements); });
  wire("exitbtn", [this] { exitPanel_.exitFromGame(); });
  wire("setting_mc", [this] { context_.screens.go(Screen::Settings); });
  wire("earnbtn", [&peers] { peers.economy->earnCoins(0); });
  wireOutreachButtons(context_, links_, panel_, peers.services->isNewGameLaunched());
  // Settled before closeUp() below, which is given this button along with its neighbours.
  panel_["moreGames"].setVisible(shell::OutgoingLinks::isSet(host_.settings.pages.developer));
  stage::closeUp({panel_["Achievebtn"], panel_["Leadbtn"], panel_["moreGames"], panel_["share_btn"],
                  panel_["support"], panel_["credit"]},
                 stage::RowAlign::Start);
}

void TitleMenu::wire(const char* button, stage::Action action) {
  // The clip's name serves as the handler's name too.
  panel_[button].on(On::Click, button, context_.sounds.withClick(std::move(action)));
}

void TitleMenu::onclickstartFun() {
  // A panel that opened during the delay would be left lying over the chooser.
  panel_.setAllInputEnabled(false);
  context_.sounds.btnSoundFun1();
  context_.screens.scope().after(kStartDelay, [this] { context_.screens.go(Screen::SetChooser); });
}

void TitleMenu::creditbook() {
  const stage::Clip page =
      context_.screens.place(shell::Layer::OverLevel, "creditpage", "creditpage");
  // Hidden only while the credits are open; the close handler shows it again.
  panel_["versiontxt"].hide();
  page["creditscreen"].gotoAndPlay(2);
  // `page` is captured by value, since the click comes after creditbook() has returned.
  page["closepage"].on(On::Click, "closefun2", [this, page] {
    context_.sounds.btnSoundFun();
    panel_["versiontxt"].show();
    page.remove();
  });
}

}  // namespace menus
