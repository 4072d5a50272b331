// Finishing a level by doing only what its hints point at.
#include <fmt/format.h>

#include <utility>

#include "shell/Shell.h"
#include "tools/drive/LevelPlayer.h"

namespace drive {
namespace {

constexpr int kMostHints = 120;

std::string originOf(const stage::Clip& clip) { return toTarget(clip.toStage({})); }

// Grants every hint for as long as it exists: what is tried is whether the hints lead through, not
// whether the purse lasts.
class FreeHints : public shell::Economy {
 public:
  explicit FreeHints(shell::Peers& peers)
      : peers_(peers), real_(std::exchange(peers.economy, this)) {}
  ~FreeHints() override { peers_.economy = real_; }

  void deductHintPuzzleCoins(Grant grant, int, int, int) override { grant(true); }
  void reduceHint(Grant grant, int, int, int) override { grant(true); }

 private:
  shell::Peers& peers_;
  shell::Economy* real_;
};

void askForHint(Driver& driver, const LevelPlayer& player) {
  FreeHints freeHints(driver.shell().peers);
  driver.tap("Bg_hint");
  // No settling: a hand that flies only once would be gone by then.
  driver.waitUntil("the hint", [&] { return !player.level().busy(); });
}

void obeyHint(Driver& driver, const LevelPlayer& player) {
  if (driver.shown("hintHand")) {
    driver.drag(originOf(driver.shown("slotGlow")), originOf(driver.shown("mcHintVis1")));
  } else if (const stage::Clip slot = driver.shown("slotGlow")) {
    driver.tap(originOf(slot));
  } else if (const stage::Clip glow = driver.shown("hintGlow")) {
    driver.tap(originOf(glow));
  } else if (driver.shown("mcHintContainer")) {
    player.step();  // a text tells the answer
  } else {
    throw Failure(fmt::format("there is no hint in \"{}\"", player.level().scene()));
  }
}

}  // namespace

void followHints(Driver& driver) {
  const LevelPlayer player(driver);
  for (int hint = 0; hint < kMostHints; ++hint) {
    player.dismiss();
    if (player.isComplete()) return;
    if (player.level().scene() == "zoom45") {
      driver.tap("downbtn1");
      continue;
    }
    askForHint(driver, player);
    obeyHint(driver, player);
  }
  throw Failure(fmt::format("the hints go round in circles in \"{}\"", player.level().scene()));
}

}  // namespace drive
