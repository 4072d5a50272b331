// Makes the services' components, and passes the other folders' calls on to them.
#pragma once

#include "services/Account.h"
#include "services/CloudSave.h"
#include "services/Events.h"
#include "services/LinkConfirmation.h"
#include "services/NetworkWatch.h"
#include "services/NewGamePromotion.h"
#include "services/NewReleaseBanner.h"
#include "services/NewsPanel.h"
#include "services/SlidingNotice.h"
#include "services/Updates.h"

namespace services {

// What the platform provides to this folder alone.
struct Providers {
  // The constructor passes these on: analytics to the events, the game services to the cloud save
  // and the account, the network to watchNetwork(). The struct itself is read only during
  // construction.
  platform::Analytics& analytics;
  platform::GameServices& gameServices;
  platform::NetworkMonitor& network;
};

// The other folders reach this one through the shell::Services interface. Nearly all methods here
// just forward, so behaviour belongs in the components, and what they share is passed to them in
// the constructor.
class Services final : public shell::Services {
 public:
  Services(const shell::Context& context, const shell::Host& host, shell::OutgoingLinks& links,
           shell::GamePage& gamePage, const Providers& providers)
      : settings_(host.settings),
        events_(providers.analytics),
        confirmation_(context, links),
        notice_(context),
        cloud_(context, providers.gameServices, notice_),
        account_(context, providers.gameServices, cloud_, notice_),
        banner_(context, host, confirmation_, events_),
        promotion_(context, host, links, events_),
        updates_(context, host, links, promotion_),
        news_(context, settings_, links, events_, promotion_, updates_) {
    // Called in the body, when all the components have been made.
    watchNetwork(context, providers.network, gamePage);
  }

  bool isSignedIn() const override { return account_.isSignedIn(); }
  void login() override { account_.login(); }
  void SwitchBetweenAccounts() override { account_.SwitchBetweenAccounts(); }
  void AutoSave() override { account_.AutoSave(); }
  void CheckSnapShots() override { account_.CheckSnapShots(); }
  void showLeaderBoard() override { account_.showLeaderBoard(); }
  void submitScore() override { account_.submitScore(); }

  void xmlfun() override { banner_.xmlfun(); }
  void newGamePromotion() override { promotion_.newGamePromotion(); }
  void newgamepromotionHandler() override { promotion_.newgamepromotionHandler(); }
  // Answers from the campaign that the promotion currently holds.
  bool isNewGameLaunched() const override { return promotion_.campaign().isLaunched; }
  void news_btnFun() override { news_.news_btnFun(); }
  void askFun1(const std::string& url) override { confirmation_.askFun1(url); }
  // Takes the same way as any other link given to askFun1(), through the confirmation.
  void ShowMoreGamesPromotion() override { askFun1(settings_.pages.developer); }

  void logLevelStartEvent(int level) override { events_.logLevelStartEvent(level); }
  void logLevelEndEvent(int level) override { events_.logLevelEndEvent(level); }
  void logRewardVideoSuccessEvent() override { events_.logRewardVideoSuccessEvent(); }

 private:
  // A reference, so the host's settings must outlive this object. It comes first because `news_`
  // is built from it, and the panel's bars are views of lists in the settings.
  const platform::Settings& settings_;
  // Members are built in the order of declaration, whatever the order in the initializer list.
  // Each must therefore stand below those it is given: `cloud_` needs `notice_`, `account_` needs
  // both, and `banner_` needs `confirmation_` and `events_`.
  Events events_;
  LinkConfirmation confirmation_;
  SlidingNotice notice_;
  CloudSave cloud_;
  Account account_;
  NewReleaseBanner banner_;
  NewGamePromotion promotion_;
  // Must follow `promotion_`, on which its constructor registers a callback, and precede `news_`,
  // which asks it about versions.
  Updates updates_;
  NewsPanel news_;
};

}  // namespace services
