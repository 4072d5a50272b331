// Reaching and claiming achievements. Levels that do not ship are played through the shell.
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

namespace {

// Levels are played by writing the shell's shared state and calling the economy inside the stage's
// dispatch, and the outcome is read as a list of ids in the order they were reached, such as
// "[1,5]". The current level has to be set before an action runs, because some ids count only on
// certain levels. Popups and the list of achievements are worked by scripted taps instead, and a
// restart in a script shows what was saved.
class Achievements : public testing::Test {
 protected:
  void SetUp() override { driver.run("title"); }

  shell::SharedState& state() { return driver.shell().state; }
  shell::Economy& economy() { return *driver.shell().peers.economy; }
  std::string reached() { return toString(record::Value(state().Arr_achieveFin.items())); }

  void onLevel(int level, const stage::Action& action) {
    state().ssst = level;
    driver.stage().dispatch(action);
  }
  // The level and its time are stored before the two checks, which read them. The default of 999
  // seconds is beyond the 660 of the timed achievement, so a plain completion cannot bring it by
  // accident.
  void complete(int level, int seconds = 999) {
    onLevel(level, [&] {
      state().completed.add(level);
      state().timeValue = seconds;
      economy().checkCompletionAchievements();
      economy().Achivement_Calcul(3);
    });
  }
  void takeHint(int level) {
    onLevel(level, [&] { economy().reduceHint([](bool) {}, level, 1, 0); });
  }
  void grant(int id) {
    driver.stage().dispatch([&] { economy().AchievementFun(id); });
  }

  drive::Driver driver;
};

TEST_F(Achievements, AHintOrASkipSpoilsTheUnaidedOnes) {
  // While levelComplete is true the completions count as skipped, so 67 does not bring 5 here and
  // 90 does not bring 6 below. The hinted 67 fails as well, and only the last, unaided one adds 5.
  state().levelComplete = true;
  complete(50);
  complete(67);
  state().levelComplete = false;
  takeHint(67);
  complete(67);
  EXPECT_EQ(reached(), "[1]");

  state().levelComplete = true;
  complete(90);
  state().levelComplete = false;
  complete(67);
  EXPECT_EQ(reached(), "[1,5]");
}

// Once the first is reached, hints are no longer recorded, so the second goes by the skip alone.
TEST_F(Achievements, AfterTheFirstUnaidedOneHintsAreNoLongerRecorded) {
  takeHint(66);
  complete(67);
  EXPECT_EQ(toString(record::Value(state().Arr_hintUse.items())), "[]");
  takeHint(90);
  EXPECT_EQ(toString(record::Value(state().Arr_hintUse.items())), "[]");
  EXPECT_EQ(driver.get("main.Arr_hintUse"), "[]");
  complete(90);
  EXPECT_EQ(reached(), "[5,6]");
}

TEST_F(Achievements, StarsAndTheGemCountOnlyOnTheirLevels) {
  state().SstarCount = 29;
  complete(15);
  state().SstarCount = 30;
  complete(16);
  // The current level is still 16 here, and id 4 counts only on 27.
  grant(4);
  EXPECT_EQ(reached(), "[]");
  complete(15);
  onLevel(27, [&] { economy().AchievementFun(4); });
  EXPECT_EQ(reached(), "[7,4]");
}

TEST_F(Achievements, TheFirstThreeLevelsMustTakeUnderElevenMinutes) {
  // 230 + 230 + 200 is 660 and just too long, while 199 gives 659. The failing time goes first, so
  // the second round starts with nothing reached.
  for (const int third : {200, 199}) {
    driver.run("restart\ntitle");
    complete(1, 230);
    complete(2, 240);  // whole minutes count as not recorded
    complete(3, third);
    EXPECT_EQ(reached(), "[]");
    // Replaying level 2 supplies the missing time, so the total is also checked when level 3 was
    // not the last one played.
    complete(2, 230);
    EXPECT_EQ(reached(), third == 199 ? "[3]" : "[]");
  }
}

TEST_F(Achievements, ReplaysAndSkipsAddUpOverRuns) {
  state().totalCoins = 50;
  // Levels 2 to 11 make ten runs. The check at the head of the last round shows that nine are not
  // yet enough, and the restarts mean that the counts must come from the save.
  for (int level = 2; level <= 11; ++level) {
    EXPECT_EQ(reached(), "[]");
    driver.run("restart\ntitle");
    onLevel(level, [&] {
      state().completed.add(level);
      economy().Achivement_Calcul(1);
      economy().Achivement_Calcul(1);
      economy().deductSkipPuzzleCoins(level, 1, [](bool) {});
    });
  }
  EXPECT_EQ(reached(), "[2,8]");
}

TEST_F(Achievements, PlayingTheFirstThreeLevelsBringsThePopup) {
  driver.run(R"(
    level 1
    solve
    level 2
    solve
    level 3
    solve
    expect frame.achieveMsg1.txt 3
    tap achieveMsg1.share
    expect text.mcGameCong.txtCoins 17
  )");
}

// Sharing pays 2 coins, 15 to 17, and granting 1 again pays nothing more. The popup for 10 follows
// about six seconds later and is closed unshared, which leaves 10 to be claimed in the list for
// 19.
TEST_F(Achievements, EachIsClaimedOnceFromThePopupOrTheList) {
  grant(1);
  driver.run("tap achieveMsg1.share\nexpect main.totalCoins 17");
  grant(1);
  grant(10);
  driver.run(R"(
    wait 5900
    expect shown.achieveMsg1 false
    wait 200
    tap achieveMsg1.btnClose
    restart
    title
    tap Achievebtn
    expect label.mcContainer.a1 a3
    expect shown.fmc1 false
    expect shown.Ar_Left false
    tap fmc2
    expect text.coins_mc.txtCoins 17
  )");
  for (int page = 2; page <= 4; ++page) {
    driver.tap("Ar_Right");
    EXPECT_FALSE(driver.canReach("Ar_Right")) << "while the list scrolls";
    // The arrow cannot be reached during the scroll, so each page has to settle before the next
    // tap.
    driver.settle();
  }
  driver.run(R"(
    expect shown.Ar_Right false
    tap fmc10
    expect text.coins_mc.txtCoins 19
    expect main.Arr_isAchieve [1,10]
    expect main.Arr_isAchieveGet [1,10]
    tap close_btn
    expect screen Title
  )");
}

// The popup's share button claims 2 first. The list's own button for 2 lies beneath it and must
// then add nothing to the 17.
TEST_F(Achievements, APopupOverTheListDoesNotPayASecondTime) {
  driver.tap("Achievebtn");
  grant(2);
  driver.run(R"(
    tap share
    tap fmc2
    expect label.mcContainer.a2 a3
    expect main.totalCoins 17
  )");
}

}  // namespace
