// The buttons that the title, the set chooser and the level map have in common.
#include "menus/CommonButtons.h"

#include "shell/Notices.h"
#include "stage/Row.h"

namespace menus {

using engine::ShellAction;
using stage::On;

// The press handlers hold a reference to `context.peers`, not a copy, so that object must outlive
// the buttons in `holder`.
void wireOutreachButtons(const shell::Context& context, const shell::OutgoingLinks& links,
                         const stage::Clip& holder, bool showsBadge) {
  const shell::Peers& peers = context.peers;
  holder["news_btn"].on(On::Press, "news_btnFun", [&peers] { peers.services->news_btnFun(); });
  holder["share_btn"].on(On::Press, "share_btnFun", [&peers] { peers.menus->share_btnFun(); });
  holder["support"].on(On::Press, "ContactFun2", [&peers] { peers.menus->ContactFun2(); });
  holder["news_btn.exm"].setVisible(showsBadge);
  // News stays out of this check: only its badge depends on an argument, while `links` decides
  // whether share and support show.
  links.showIfUseful(holder["share_btn"], ShellAction::share_btnFun);
  links.showIfUseful(holder["support"], ShellAction::ContactFun2);
}

void addCommonButtons(const shell::Context& context, const shell::OutgoingLinks& links,
                      const stage::Clip& panel) {
  // Both conditions must hold: with a new game launched but `get_now` already set, this is false
  // and the badge stays hidden.
  const bool hasNews = context.peers.services->isNewGameLaunched() && !context.state.get_now;
  const stage::Clip outreach = context.screens.place(shell::Layer::Screen, "outreach", "outreach");
  wireOutreachButtons(context, links, outreach, hasNews);
  // Runs after the wiring, so the visibility of share and support is settled before the row is
  // closed up.
  stage::closeUp({outreach["support"], outreach["share_btn"], outreach["news_btn"]},
                 stage::RowAlign::End);

  context.coinTexts.add(panel["coinT.cointxt"]);
  // Captures `context` by value, as the home button does, since the handler runs after this
  // function has returned.
  panel["coinT"].on(On::Click, "onEarnFun", [context] { context.peers.economy->earnCoins(0); });
  panel["Homebtn"].on(On::Click, "homefun3", [context] {
    context.sounds.btnSoundFun();
    context.screens.go(shell::Screen::Title);
  });
}

}  // namespace menus
