// Finishing a level by doing only what its hints point at.
#include <fmt/format.h>

#include "shell/Shell.h"
#include "tools/drive/LevelPlayer.h"

namespace drive {
namespace {

constexpr int kMostHints = 120;

std::string originOf(const stage::Clip& clip) { return toTarget(clip.toStage({})); }

void askForHint(Driver& driver, const LevelPlayer& player) {
  // What is tried is whether the hints lead through, not whether the purse lasts.
  auto& coins = driver.shell().state.totalCoins;
  if (coins < 2) coins = 2;

  driver.tap("Bg_hint");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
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
