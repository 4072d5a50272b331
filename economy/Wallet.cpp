// Paying, earning, and keeping the displays and the save in step with the balance.
#include "economy/Wallet.h"

namespace economy {

bool Wallet::pay(int price) {
  if (!canPay(price)) return false;
  context_.state.totalCoins -= price;
  return true;
}

void Wallet::earn(int coins) {
  context_.state.totalCoins += coins;
  updateCoins();
}

void Wallet::updateCoins() {
  context_.coinTexts.refresh();
  if (context_.level) context_.level->updateCoins();
  context_.state.tcoin = context_.state.totalCoins;
  context_.store.MainStorage();
}

}  // namespace economy
