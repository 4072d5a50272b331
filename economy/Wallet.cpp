// Paying, earning, and keeping the displays and the save in step with the balance.
#include "economy/Wallet.h"

#include <algorithm>
#include <limits>

namespace economy {

bool Wallet::pay(int price) {
  if (!canPay(price)) return false;
  context_.state.totalCoins -= price;
  return true;
}

void Wallet::earn(int coins) {
  // A restored save may hold any balance.
  const int held = context_.state.totalCoins;
  context_.state.totalCoins = std::min(held, std::numeric_limits<int>::max() - coins) + coins;
  context_.sounds.Playsound1("coinboxsnd");
  updateCoins();
}

void Wallet::updateCoins() {
  context_.coinTexts.refresh();
  if (context_.level) context_.level->updateCoins();
  context_.state.tcoin = context_.state.totalCoins;
  context_.store.MainStorage();
}

}  // namespace economy
