// Random play with many hint requests, in every level: each coin that a hint takes buys something
// that the player sees.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Dice.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LevelPlayer.h"
#include "tools/drive/Solution.h"
#include "tools/drive/Targets.h"

namespace {

using stage::Clip;

constexpr int kPurse = 500;
constexpr int kSteps = 60;  // at most, in one game
constexpr int kDetour = 8;  // random moves before a step, at most
constexpr int kGames = 5;
constexpr stage::Millis kLook{50};
constexpr int kLooks = 8;  // after each move; longer than a return to the room takes

class Coins : public testing::TestWithParam<int> {
 protected:
  // The glow on a way out points at a way, not at what a hint sold.
  bool onAWayOut(const Clip& glow) {
    const stage::Point at = glow.toStage({});
    for (const char* way : {"closeBtn", "downbtn", "downbtn1"}) {
      const Clip button = driver.shown(way);
      if (button && button.bounds().contains(at)) return true;
    }
    return false;
  }

  // What only a paid hint shows: a glow on an item, on the arrow towards one or at a spot, a hand
  // or a text.
  bool paidShown() {
    if (driver.shown("slotGlow") || driver.shown("mcHintContainer")) return true;
    if (driver.shown("BGHintpath_mc.mcHintVis.hintGlow")) return true;
    const Clip glow = driver.shown("DownHintpath_mc.hintGlow");
    return glow && !onAWayOut(glow);
  }

  // A charge must be followed by what it bought before the next move.
  void look() {
    const int coins = driver.shell().state.totalCoins;
    if (coins < coins_) {
      owed_ = fmt::format("{} coins in \"{}\" after {}", coins_ - coins, player.level().scene(),
                          lastMove_);
    }
    coins_ = coins;
    if (paidShown()) owed_.clear();
  }

  void settleAfter(const std::string& move) {
    lastMove_ = move;
    for (int each = 0; each < kLooks; ++each) {
      look();
      driver.wait(kLook);
    }
    look();
    if (!owed_.empty()) ADD_FAILURE() << "nothing was shown for " << owed_;
    owed_.clear();
  }

  void askForHint() {
    if (!driver.canReach("Bg_hint")) return;
    driver.tap("Bg_hint");
    look();
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    settleAfter(fmt::format("a hint asked in \"{}\"", player.level().scene()));
  }

  void tapSomething() {
    const Clip gameMc = player.level().gameMc();
    std::vector<drive::Target> targets = drive::reactingTargets(driver.stage());
    std::erase_if(targets, [&](const drive::Target& target) {
      return !gameMc.contains(target.clip) || gameMc.find("Smc").contains(target.clip) ||
             target.clip.name() == "Bg_hint";
    });
    if (targets.empty()) return;
    const drive::Target& target = dice.among(targets);
    const std::string point = drive::toTarget(target.point);
    driver.tap(point);
    settleAfter(fmt::format("a tap on {} in \"{}\"", target.clip.path(), player.level().scene()));
  }

  void dragSomething() {
    const std::string slot = "mcContainer.i" + std::to_string(1 + dice.below(3));
    if (!driver.canReach(slot)) return;
    driver.drag(slot, drive::toTarget({385.0 + dice.below(400), 220.0 + dice.below(300)}));
    settleAfter("a drag from " + slot);
  }

  void pressItem() {
    const std::string slot = "mcContainer.i" + std::to_string(1 + dice.below(3));
    if (!driver.canReach(slot)) return;
    driver.tap(slot);
    settleAfter("a press on " + slot);
  }

  void detour() {
    const int roll = dice.below(100);
    if (driver.canReach("btnConfirm") && roll < 50) {
      driver.tap("btnConfirm");
      return settleAfter("a confirmation");
    }
    if (roll < 25) return askForHint();
    if (roll < 45) return tapSomething();
    if (roll < 75) {
      pressItem();
      return askForHint();
    }
    if (roll < 90) return dragSomething();
    driver.game().back();
    settleAfter("the back key");
  }

  // One game of the level, from where it stands to its end: a few random moves before each step
  // of the solution.
  void play() {
    // What was bought is free ever after, so each game starts with nothing bought.
    shell::SharedState& state = driver.shell().state;
    state.SarrShownHint.clear();
    state.ZSarrShownHint.clear();
    state.totalCoins = kPurse;
    coins_ = kPurse;
    for (int each = 0; each < kSteps && !player.isComplete(); ++each) {
      for (int moves = dice.below(kDetour); moves > 0 && !player.isComplete(); --moves) detour();
      lastMove_ = "a step of the solution";
      player.step();
      settleAfter(lastMove_);
    }
    driver.run("solve");
  }

  const std::string enter = fmt::format("level {}", GetParam());
  drive::Driver driver;
  drive::LevelPlayer player{driver};
  drive::Dice dice{static_cast<std::uint64_t>(GetParam())};
  int coins_ = 0;
  std::string owed_;      // the charge that has shown nothing yet
  std::string lastMove_;  // what was done before it
};

// The games follow one another in the same sitting, each played again from the end of the last
// where the way is free.
TEST_P(Coins, BuyOnlyWhatIsShown) {
  driver.run(enter);
  for (int game = 0; game < kGames; ++game) {
    play();
    player.dismiss();
    driver.run(driver.canReach("playagnbtn1") ? "tap playagnbtn1\ntap btnPlay" : enter);
  }
}

INSTANTIATE_TEST_SUITE_P(Level, Coins, testing::ValuesIn(drive::levelsWithSolution()),
                         testing::PrintToStringParamName());

}  // namespace
