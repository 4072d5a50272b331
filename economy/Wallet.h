// The player's coins.
#pragma once

#include "shell/Context.h"

namespace economy {

class Wallet {
 public:
  explicit Wallet(const shell::Context& context) : context_(context) {}

  bool canPay(int price) const { return price == 0 || context_.state.totalCoins >= price; }
  // Takes the price if it is there. Record what was bought and then call `updateCoins`, so that
  // one write holds both.
  [[nodiscard]] bool pay(int price);
  // Adds the coins and saves.
  void earn(int coins);
  // Refreshes every coin display and saves.
  void updateCoins();

 private:
  shell::Context context_;
};

}  // namespace economy
