// The keys under which hints are bought. Saved games hold them, and a key that two hints share
// makes the second one free.
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

namespace {

class PaidHints : public testing::Test {
 protected:
  // Asks for a hint after these commands, and checks what it has cost.
  void ask(const std::string& commands, int price) {
    SCOPED_TRACE(commands);
    driver.run(commands);
    const int before = driver.shell().state.totalCoins;
    driver.tap("Bg_hint");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
    EXPECT_EQ(before - driver.shell().state.totalCoins, price);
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
  ask("step\nstep\nstep\nstep\ntap closeBtn\ntap zoom5", 1);
  ask("tap zoom3", 1);
  ask("step\nstep\ntap downbtn\ntap zoom5", 0);  // shares its key with the papers' hand
  ask("tap zoom4", 1);
  driver.run("expect main.ZSarrShownHint [334,339,335,340,360,361,343]");
}

TEST_F(PaidHints, OfLevel7) {
  ask("level 7\ntap downbtn1", 1);
  ask("tap zoom1\ntap downbtn", 0);  // the suitcase's spot, once it was seen
  ask("tap zoom1\ntap mc1\nsettle\ntap mc1.obj1\nsettle\ntap downbtn", 1);
  ask("tap item:1\ntap imc1\nsettle", 1);              // back to the box on the counter
  ask("tap zoom3\ntap obj3\nsettle\ntap downbtn", 0);  // the way to the locker again
  driver.run("expect main.ZSarrShownHint [713,722]");
}

}  // namespace
