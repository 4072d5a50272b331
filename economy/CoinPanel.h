// The panel on which the player gets more coins.
#pragma once

#include "shell/Context.h"

namespace economy {

// Declares the coin panel, which holds its own clip and borrows the wallet and the adverts; the
// clip alone tells whether it is open.
class RewardedAdverts;
class Wallet;

class CoinPanel {
 public:
  CoinPanel(const shell::Context& context, Wallet& wallet, RewardedAdverts& adverts)
      : context_(context), wallet_(wallet), adverts_(adverts) {}

  void earnCoins(int requester);
  void close();
  bool isOpen() const { return static_cast<bool>(mcEarnCoins_); }

 private:
  void earnCoinsActivity(const stage::Clip& control);
  void showGiftNotFound();
  stage::Clip versiontxt() const;

  shell::Context context_;
  // Both references are kept, so their objects must outlive the panel.
  Wallet& wallet_;
  RewardedAdverts& adverts_;
  stage::Clip mcEarnCoins_;
};

}  // namespace economy
