// Makes the economy's components, answers the shell with them, and routes an advert's reward.
#pragma once

#include "economy/AchievementList.h"
#include "economy/Achievements.h"
#include "economy/AdvertConsent.h"
#include "economy/Assists.h"
#include "economy/CoinPanel.h"
#include "economy/Offers.h"
#include "economy/RewardedAdverts.h"
#include "economy/Wallet.h"

namespace shell {
// Puts one object behind the shell's economy interface and passes its requests on to the
// components, which share the wallet, the offers and the adverts. Paid help goes through `hints_`,
// `skips_` and `videos_`, and these use `offers_` to ask and be paid. A watched advert comes back
// through `doWatchVideoAction`, which picks the component that receives the reward.
struct Shell;
}

namespace economy {

// A request's level is always the current one, `ssst`, which is what the components read.
class Economy final : public shell::Economy {
 public:
  Economy(shell::Shell& shell, platform::Adverts& advertService);

  void updateCoins() override { wallet_.updateCoins(); }
  void earnCoins(int requester) override { coinPanel_.earnCoins(requester); }
  void ShowFun() override { consent_.ShowFun(); }
  void glitterFun(std::function<void()> arrived) override;

  void AchievementFun(int number) override { achievements_.AchievementFun(number); }
  void checkCompletionAchievements() override { achievements_.checkCompletion(); }
  void Achivement_Calcul(int kind) override;

  // The unnamed parameters are dropped here. The grant is taken by value and moved on.
  void deductHintPuzzleCoins(Grant grant, int, int id, int kind) override {
    hints_.deductHintPuzzleCoins(std::move(grant), id, kind);
  }
  void reduceHint(Grant grant, int, int, int) override { hints_.reduceHint(grant); }
  void deductSkipPuzzleCoins(int, int puzzle, Grant grant) override {
    skips_.deductSkipPuzzleCoins(puzzle, std::move(grant));
  }
  void reduceSkip(int, int puzzle, Grant grant) override {
    skips_.reduceSkip(puzzle, std::move(grant));
  }
  void skipThisLevel(int, Grant grant) override { skips_.skipThisLevel(std::move(grant)); }
  void walkthroughFun(int) override { videos_.walkthroughFun(); }
  void PuzzleVideoFun() override { videos_.PuzzleVideoFun(); }

  void closeOffers() override { offers_.closeAll(); }
  void hidePanels() override;

 private:
  void doWatchVideoAction();
  void WatchVideoSuccess();

  // Members are built in this order, whatever the constructor's list says. Each is handed
  // references to those above it, such as `coinPanel_` to `wallet_` and `adverts_`, so moving a
  // line up can pass on something not yet built.
  shell::Context context_;
  stage::Scope scope_{context_.stage};
  Wallet wallet_{context_};
  RewardedAdverts adverts_;
  AdvertConsent consent_;
  CoinPanel coinPanel_{context_, wallet_, adverts_};
  Achievements achievements_{context_, wallet_};
  AchievementList achievementList_{context_, achievements_};
  Offers offers_{context_, wallet_, coinPanel_, adverts_};
  PaidHints hints_{context_, offers_, wallet_};
  PaidSkips skips_{context_, offers_, wallet_, achievements_};
  // Without an initialiser here, as it needs the shell's links, which only the constructor has.
  PaidVideos videos_;
};

}  // namespace economy
