// The texts on the menus that show the player's coins.
#include "shell/CoinTexts.h"

#include "shell/SharedState.h"

namespace shell {

void CoinTexts::add(const stage::Clip& text) {
  std::erase(texts_, text);
  texts_.push_back(text);
  refresh();
}

void CoinTexts::refresh() {
  std::erase_if(texts_, [](const stage::Clip& text) { return !text; });
  for (const stage::Clip& text : texts_) text.setText(std::to_string(state_.totalCoins.get()));
}

}  // namespace shell
