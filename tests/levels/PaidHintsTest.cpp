// The keys under which hints are bought. Saved games hold them, and a key that two hints share
// makes the second one free.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LevelPlayer.h"

namespace {

class PaidHints : public testing::Test {
 protected:
  // Asks for a hint after these commands, and checks what it has cost.
  void ask(const std::string& commands, int price) { costs(commands + "\ntap Bg_hint", price); }

  // Runs the commands, accepts what they offer, and checks what that has cost.
  void costs(const std::string& commands, int price) {
    SCOPED_TRACE(commands);
    const int before = driver.shell().state.totalCoins;
    driver.run(commands);
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
    EXPECT_EQ(before - driver.shell().state.totalCoins, price);
  }

  bool glowsOnCloseButton() {
    const stage::Clip glow = driver.shown("DownHintpath_mc.hintGlow");
    return glow && driver.shown("closeBtn").bounds().contains(glow.toStage({}));
  }

  drive::Driver driver;
};

TEST_F(PaidHints, OfLevel1AreFreeAndStillRemembered) {
  ask("level 1\ntap zm11.skipbtn\ntap downbtn1\ntap Tut_confirm.no\ntap zoom1", 0);
  ask("tap mcHintContainer.but\ntap downbtn\ntap zoom3", 0);
  ask("step\ntap zoom5", 0);
  driver.run("expect main.ZSarrShownHint [114,11,14]");
}

TEST_F(PaidHints, OfLevel2) {
  ask("level 2\ntap downbtn1", 1);
  ask("tap zoom2\ntap mc2\nsettle", 1);  // the way back to a spot is not that spot's own hint
  ask("step\nstep\ntap downbtn", 1);
  ask("tap zoom2", 0);  // the unread letter again
  ask("tap item:1\ntap closeBtn", 1);
  ask("step\nstep\ntap downbtn", 1);
  driver.run("expect main.ZSarrShownHint [21,211,212,213]");
}

TEST_F(PaidHints, OfLevel3) {
  ask("level 3\ntap downbtn1\nstep\ntap zoom3", 1);
  ask("tap zoom5", 0);  // the drawer again
  ask("tap zoom4\ntap mc4\nsettle", 1);
  ask("step\nstep\nstep\ntap downbtn", 1);
  ask("tap zoom4", 1);  // the same paper ball, but the box has keys of its own
  ask("step\nstep\ntap zoom5", 1);
  ask("tap zoom3", 1);
  ask("step\nstep\ntap downbtn\ntap zoom5", 0);  // shares its key with the papers' hand
  ask("tap zoom4", 1);
  driver.run("expect main.ZSarrShownHint [334,339,335,340,360,361,343]");
}

// The last slide of the tiles is still under way when the hint is asked for; the solved board
// then leads on to the cabinet behind the open panel, where that hint means nothing.
TEST_F(PaidHints, LeftBehindByPlayAreNotSold) {
  driver.run(
      "level 5\ntap downbtn1\nstep\nstep\nstep\nstep\nstep\nstep\ntap downbtn\ntap zoom4\n"
      "tap mc4.puz41.q1\ntap mc4.puz41.q3\nsettle\ntap mc4.puz41.q2\ntap mc4.puz41.q3\nsettle\n"
      "tap mc4.puz41.q3\ntap mc4.puz41.q4\ntap Bg_hint\nwait 4000");
  ASSERT_EQ(driver.get("scene"), "zoom5");
  ASSERT_TRUE(driver.canReach("btnConfirm"));
  const int before = driver.shell().state.totalCoins;
  driver.tap("btnConfirm");
  driver.settle();
  EXPECT_EQ(driver.shell().state.totalCoins, before);
  EXPECT_FALSE(driver.canReach("btnConfirm"));
  EXPECT_TRUE(driver.shell().state.ZSarrShownHint.items().empty());

  // Asked again in the room, where the cabinet is due, it is sold and shown.
  ask("tap downbtn\nsettle", 1);
  EXPECT_EQ(driver.get("shown.BGHintpath_mc.mcHintVis.hintGlow"), "true");
}

// Without the panel, a quick second tap lands in the room that the first hint led to, on the glow
// it lit there. It shows the glow again and costs nothing more.
TEST_F(PaidHints, ThatLeadToARoomAreNotSoldAgainThere) {
  driver.run("level 2\ntap downbtn1\ntap zoom2\ntap mc2\nsettle\ntap Bg_hint\ntap chk_box");
  const int before = driver.shell().state.totalCoins;
  driver.run("tap btnConfirm\nwait 100\nexpect scene main1\ntap Bg_hint\nsettle");
  EXPECT_EQ(before - driver.shell().state.totalCoins, 1);
  EXPECT_EQ(driver.get("shown.BGHintpath_mc.mcHintVis.hintGlow"), "true");
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "1");
}

TEST_F(PaidHints, OfLevel7) {
  ask("level 7\ntap downbtn1", 1);
  ask("tap zoom1\ntap downbtn", 0);  // the suitcase's spot, once it was seen
  ask("tap zoom1\ntap mc1\nsettle\ntap mc1.obj1\nsettle\ntap downbtn", 1);
  ask("tap item:1\ntap imc1\nsettle", 1);              // back to the box on the counter
  ask("tap zoom3\ntap obj3\nsettle\ntap downbtn", 0);  // the way to the locker again
  driver.run("expect main.ZSarrShownHint [713,722]");
}

// In an item close-up such a hint first points at the close button, for nothing. The close
// button sells it and shows it.
TEST_F(PaidHints, ThatWaitForACloseUpToCloseAreSoldAsItCloses) {
  const char* const openCase =
      "tap downbtn\ntap zoom3\ntap mc3\nsettle\ntap mc3.obj3\nsettle\ntap downbtn\n"
      "tap item:3\ntap imc2\nsettle";
  ask(fmt::format("level 11\ntap downbtn1\nstep\nstep\n{}", openCase), 0);
  EXPECT_TRUE(glowsOnCloseButton());
  costs("tap closeBtn", 1);
  EXPECT_EQ(driver.get("shown.slotGlow"), "true");

  // Level 7: the Wallet's close-up points back to the Box while its board is not solved.
  driver.run("restart\nlevel 7\ntap downbtn1");
  for (int step = 0; step < 7; ++step) driver.run("step");
  ask("tap closeBtn\ntap item:1", 0);
  EXPECT_TRUE(glowsOnCloseButton());
  costs("tap closeBtn", 1);
  EXPECT_EQ(driver.get("shown.slotGlow"), "true");
}

// Level 7: the Box's hint that the Wallet's close-up puts off ends with its game. The level is
// skipped and played again in the same sitting, and the new game's Wallet, taken before the Box,
// closes with nothing to sell.
TEST_F(PaidHints, PutOffEndWithTheirGame) {
  driver.run("level 7\ntap downbtn1");
  for (int step = 0; step < 7; ++step) driver.run("step");
  ask("tap closeBtn\ntap item:1", 0);
  costs("tap settings_btn\ntap Levelskip", 5);
  driver.run(
      "expect scene cong\ntap playagnbtn1\ntap btnPlay\ntap downbtn1\ntap zoom1\ntap "
      "mc1\nsettle\ntap mc1.obj1\n"
      "settle\ntap downbtn\nexpect items 1");
  costs("tap item:1\ntap closeBtn", 0);
}

// Level 14: the room's glow on the bag is the same that the close-ups sell, under one key.
TEST_F(PaidHints, OfLevel14SellTheBagOnce) {
  ask("level 14\ntap downbtn1\nstep\nstep\ntap downbtn", 1);
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "3");
  ask("tap item:1\ntap imc1\nsettle", 0);
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "3");
}

// Level 14: a case opened before the Battery was used leaves the Video camera, the Box and the
// Camera with nothing to do, and the hints lead on to the case.
TEST_F(PaidHints, OfLevel14LeaveTheBatteryOnceTheCaseIsOpen) {
  driver.run("level 14\ntap downbtn1\nstep");
  drive::LevelPlayer(driver).level().data().asObject().set("puzzle4", 2);
  ask("restart\nlevel 14\ntap downbtn\ntap zoom5", 1);
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "4");
}

// A hot spot visited again and again is remembered once, so that the save does not grow with
// every visit and every replay.
TEST_F(PaidHints, AVisitedSpotIsRememberedOnce) {
  driver.run("level 15\ntap downbtn1");
  for (int visit = 0; visit < 3; ++visit) driver.run("tap zoom1\nsettle\ntap downbtn\nsettle");
  const auto& visited = driver.shell().state.SarrShownHint.items();
  EXPECT_EQ(std::ranges::count(visited, record::Value("151")), 1)
      << driver.get("main.SarrShownHint");
}

}  // namespace
