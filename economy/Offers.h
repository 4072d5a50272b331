// The one way in which all five kinds of paid help are offered, confirmed and paid for.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "shell/Context.h"

namespace economy {

class CoinPanel;
class RewardedAdverts;
class Wallet;

enum class Assist { Hint, PuzzleSkip, LevelSkip, Walkthrough, PuzzleVideo };

// On the first level of each set, hints, puzzle skips and puzzle videos cost nothing.
constexpr bool isFreeLevel(int level) { return level == 1 || level == 101 || level == 201; }

struct Offer {
  enum class Terms {
    Ask,     // unless it is free, or the player has asked not to be asked
    Agreed,  // the level has asked already
    Owned,   // paid for earlier: offered at no charge
  };

  Assist assist;
  int price = 0;
  Terms terms = Terms::Ask;
  // Called once the price is taken. It records the purchase, saves and delivers.
  stage::Action deliver;
  stage::Action declined = [] {};
  // Asked before the price is taken: help that no longer applies is withdrawn for nothing.
  std::function<bool()> stillWanted = [] { return true; };
};

// One offer of each kind can be open; a new one replaces it.
class Offers {
 public:
  Offers(const shell::Context& context, Wallet& wallet, CoinPanel& coinPanel,
         RewardedAdverts& adverts)
      : context_(context), wallet_(wallet), coinPanel_(coinPanel), adverts_(adverts) {}

  void make(const Offer& offer);
  // These two call nobody back.
  void close(Assist assist) { holders_[assist].remove(); }
  void closeAll();

 private:
  void open(const Offer& offer, std::string_view page);
  void answer(const Offer& offer, std::string_view page, const stage::Clip& control);
  void settle(const Offer& offer, int price);
  void flipDontShow(Assist assist, const stage::Clip& chk_box);
  bool dontShow(Assist assist) const;

  shell::Context context_;
  Wallet& wallet_;
  CoinPanel& coinPanel_;
  RewardedAdverts& adverts_;
  // An offer lives in its panel's handler, so that a level's callback goes with the panel.
  std::map<Assist, stage::Clip> holders_;
};

}  // namespace economy
