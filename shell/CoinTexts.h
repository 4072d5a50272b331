// The texts on the menus that show the player's coins.
#pragma once

#include <vector>

#include "stage/Clip.h"

namespace shell {

class SharedState;

class CoinTexts {
 public:
  explicit CoinTexts(const SharedState& state) : state_(state) {}

  // Shows the balance in `text` now and at every refresh, for as long as the clip lives.
  void add(const stage::Clip& text);
  void refresh();

 private:
  const SharedState& state_;
  std::vector<stage::Clip> texts_;
};

}  // namespace shell
