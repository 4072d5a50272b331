// What each kind of paid help costs on the current level, and how buying it is remembered.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {
class OutgoingLinks;
class VideoLinks;
}  // namespace shell

namespace economy {

class Achievements;
class Offers;
class Wallet;

using Grant = shell::Economy::Grant;

class PaidHints {
 public:
  PaidHints(const shell::Context& context, Offers& offers, Wallet& wallet)
      : context_(context), offers_(offers), wallet_(wallet) {}

  // `kind` is 0 for a hint that points at a spot of the room.
  void deductHintPuzzleCoins(Grant grant, int id, int kind);
  // A hint that was bought before.
  void reduceHint(const Grant& grant);

 private:
  int price() const;
  std::string shownScene() const;
  void showCharge(int coins) const;

  shell::Context context_;
  Offers& offers_;
  Wallet& wallet_;
};

class PaidSkips {
 public:
  PaidSkips(const shell::Context& context, Offers& offers, Wallet& wallet,
            Achievements& achievements)
      : context_(context), offers_(offers), wallet_(wallet), achievements_(achievements) {}

  // The level has asked the player already.
  void deductSkipPuzzleCoins(int puzzle, Grant grant);
  // A puzzle that was skipped before. With `dontshow_skipvar`, any puzzle, at the last price.
  void reduceSkip(int puzzle, Grant grant);
  void skipThisLevel(Grant grant);

 private:
  shell::Context context_;
  Offers& offers_;
  Wallet& wallet_;
  Achievements& achievements_;
  int lastPuzzlePrice_ = 2;
};

class PaidVideos {
 public:
  PaidVideos(const shell::Context& context, Offers& offers, Wallet& wallet,
             const shell::VideoLinks& videoLinks, shell::OutgoingLinks& links)
      : context_(context),
        offers_(offers),
        wallet_(wallet),
        videoLinks_(videoLinks),
        links_(links) {}

  void walkthroughFun();
  // The video of the puzzle that is shown, or else of the one last asked for.
  void PuzzleVideoFun();

 private:
  // Tells the player when there is none.
  bool checkLink(const std::string& url) const;
  void watch(const std::string& url);

  shell::Context context_;
  Offers& offers_;
  Wallet& wallet_;
  const shell::VideoLinks& videoLinks_;
  shell::OutgoingLinks& links_;
  int skippuzzleNum_ = 0;
};

}  // namespace economy
