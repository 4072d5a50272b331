// Pausing, leaving, restarting and quitting, with a real level loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tests/shell/Fixtures.h"
#include "tests/support/LoadedCode.h"
#include "tools/drive/Driver.h"

namespace shell {
namespace {

using testing::StrictMock;

// Used as a StrictMock, so a call that no test expects is a failure too.
class MockEconomy : public Economy {
 public:
  MOCK_METHOD(void, AchievementFun, (int), (override));
  MOCK_METHOD(void, closeOffers, (), (override));
};

class LifecycleTest : public testing::Test {
 protected:
  LifecycleTest() { cacheLevel27(game.storage(), key); }

  // Reads the store's record and not the running level, so it shows what has been saved.
  int saved(std::string_view key) { return game.shell().store.levelRecord(27)[key].asInt(); }
  void leave(engine::Leave where) {
    game.stage().dispatch([&] { game.shell().levelAccess.MainMenu(where); });
  }
  std::vector<std::string> music() {
    std::vector<std::string> names;
    for (const auto& loop : game.audio().loops()) names.push_back(loop.name);
    return names;
  }

  // The order matters: key is needed to build game, and game is destroyed first, so the mock
  // outlives a shell that still points to it.
  StrictMock<MockEconomy> economy;
  support::SigningKey key;
  drive::Driver game{{.settings = {.servers = {.levelsKey = key.publicKey()}}}};
};

TEST_F(LifecycleTest, APauseStopsTheClockAndTheMusicUntilItsButtonIsPressed) {
  // The 2100 ms of play give 2 ticks. The 5000 ms after the return add none, because coming to the
  // foreground does not resume the level; only the button does, and 3100 ms more make 5.
  game.run("level 27\nwait 2100\nbackground\nbackground\nforeground\nwait 5000");
  EXPECT_EQ(saved("timeCount"), 2);
  EXPECT_THAT(music(), testing::IsEmpty());
  EXPECT_FALSE(game.canReach("lever"));
  // The time is already in the file while the pause lasts, so a game that is killed in the
  // background keeps it.
  EXPECT_NE(game.storage().read("File21to30.conf").bytes.find("timeCount"), std::string::npos);

  game.run("tap continu\nwait 3100");
  EXPECT_EQ(saved("timeCount"), 5);
  EXPECT_THAT(music(), testing::ElementsAre("soundBg"));
}

// The level's settings panel holds the clock as well, and still holds it after a pause.
TEST_F(LifecycleTest, TheClockStaysStillBehindTheLevelsSettingsAfterAPause) {
  game.run("level 27\nwait 2100\ntap settings_btn\nwait 2000\nbackground\ntap continu\nwait 3000");
  EXPECT_EQ(saved("timeCount"), 2);
  game.run("tap close_sound\nwait 1000");
  EXPECT_EQ(saved("timeCount"), 3);
}

TEST_F(LifecycleTest, ALevelThatLoadsDuringAPauseWaitsAndThenRunsOneClock) {
  // Level 27 comes from the cache and level 2 ships with the game, so both ways of loading meet
  // the pause.
  for (const char* choose : {"choose 27", "choose 2"}) {
    SCOPED_TRACE(choose);
    game.run(choose);
    game.run("background\nwait 5000");
    ASSERT_TRUE(game.shell().level);
    EXPECT_EQ(game.shell().level->data()["timeCount"].asInt(), 0);
    EXPECT_THAT(music(), testing::IsEmpty());

    game.run("tap continu\nwait 3100");
    // A second clock, started once by the load and once by the button, would give 6 here.
    EXPECT_EQ(game.shell().level->data()["timeCount"].asInt(), 3);
  }
}

TEST_F(LifecycleTest, ATitleThatArrivesDuringAPauseStaysSilent) {
  game.run("title\nrestart\nuntil screen preloader\nbackground\nuntil screen Title");
  EXPECT_THAT(music(), testing::IsEmpty());

  game.run("foreground\ntap continu");
  EXPECT_THAT(music(), testing::ElementsAre("Mainsound"));
}

// Unlike in the test above, no foreground event comes before the press: the button alone starts
// the music.
TEST_F(LifecycleTest, ATitleThatArrivesDuringAPauseWaitsWithItsMusic) {
  game.run("title\nrestart\nuntil screen preloader\nbackground\nuntil screen Title");
  EXPECT_THAT(music(), testing::IsEmpty());
  game.tap("continu");
  EXPECT_THAT(music(), testing::ElementsAre("Mainsound"));
}

TEST_F(LifecycleTest, TheBackKeyAsksFirstAndLeavesTheLevelBeforeTheGame) {
  // The second press of back closes the panel that the first one opened. The panel's label tells
  // what its exit button leaves: the level at first, then, on the title, the game.
  game.run(R"(
    level 27
    tap lever
    back
    back
    expect shown.exit_panel false
    back
    tap enter_inside
    back
    expect label.exit_panel level
    tap exit_panel.exit_btn
    expect screen Title
    back
    expect label.exit_panel menu
    tap exit_panel.exit_btn
  )");
  EXPECT_TRUE(game.game().hasEnded());
  // One pull from before the exit and one from after the restart make 2.
  game.run("restart\nlevel 27\ntap lever");
  EXPECT_EQ(saved("pulls"), 2);
}

TEST_F(LifecycleTest, ClosingTheWindowLosesNothing) {
  // Nothing leaves the level before the restart, so whatever the script then finds was saved
  // without a proper exit. The second tap on gemBox must not list 27 twice in minarr.
  game.run("level 27\ntap lever\ntap gemBox");
  game.shell().levelAccess.StarSaveFun();
  game.shell().levelAccess.setBgsoundon(false);
  game.run(R"(
    restart
    level 27
    tap gemBox
    expect main.totalCoins 16
    expect main.minarr [,27]
    expect main.StarBox_Arr [,27]
    expect main.StarBox_Count 1
    expect main.bgsoundon false
  )");
  EXPECT_EQ(saved("pulls"), 1);
}

TEST_F(LifecycleTest, LeavingClosesTheOffersAndUnloadsTheCode) {
  for (const auto& [where, screen] : {std::pair{engine::Leave::ToTitle, "gameselection"},
                                      {engine::Leave::ToLevels, "gameselection1"}}) {
    game.run("level 27");
    // Without this check, the one after leaving would also pass if the code had never been loaded.
    EXPECT_TRUE(support::levelCodeIsLoaded());
    // The mock stands in only while the level is left, since loading one may call the economy in
    // ways that a strict mock refuses. The real one is back before the next round loads its level.
    Economy* const real = std::exchange(game.shell().peers.economy, &economy);
    EXPECT_CALL(economy, closeOffers());
    leave(where);
    game.shell().peers.economy = real;

    EXPECT_EQ(game.get("screen"), screen);
    EXPECT_FALSE(support::levelCodeIsLoaded());
    EXPECT_THAT(music(), testing::ElementsAre("Mainsound"));
  }
}

TEST_F(LifecycleTest, ARestartEntersTheSameLevelAfreshAndOnlyOnce) {
  game.run("level 27\ntap lever\nwait 5000");
  leave(engine::Leave::ToReset);
  // The first visit lasted 5000 ms, so a count of 1 after 1100 ms shows a fresh record and a
  // single clock.
  game.run("wait 1100\nexpect screen game page");
  EXPECT_EQ(saved("pulls"), 0);
  EXPECT_EQ(saved("timeCount"), 1);
  EXPECT_THAT(music(), testing::ElementsAre("soundBg"));

  // Leaving for the title now has to stay there: a reset that was still remembered would enter the
  // level again.
  leave(engine::Leave::ToTitle);
  EXPECT_EQ(game.get("screen"), "gameselection");
}

TEST_F(LifecycleTest, TheTwentiethStarAndThisLevelsGemEarnTheirAchievements) {
  game.run("level 27");
  Shell& shell = game.shell();
  shell.peers.economy = &economy;
  // Each walkNO stands for another level's star. The second save of the same star must not count,
  // or the twentieth would be reached at walkNO 10.
  for (shell.state.walkNO = 1; shell.state.walkNO <= 21; shell.state.walkNO += 1) {
    EXPECT_CALL(economy, AchievementFun(10)).Times(shell.state.walkNO == 20 ? 1 : 0);
    shell.levelAccess.StarSaveFun();
    shell.levelAccess.StarSaveFun();
    // Settles each round by itself, so that a missing or extra call is reported for the walkNO
    // that caused it.
    testing::Mock::VerifyAndClearExpectations(&economy);
  }
  // The popup's close answers once its stars have come to rest, after 63 frames.
  game.run(R"(
    tap art
    expect text.Starpopup.count 21 / 20
    wait 2000
    tap closeBtn6
    expect shown.Starpopup true
    wait 100
    tap closeBtn6
    expect shown.Starpopup false
  )");

  // The loop left walkNO at 22; the gem has to be taken as that of the loaded level.
  shell.state.walkNO = 27;
  game.run("tap gemBox\nwait 900");
  // Expected only now, so a call within the first 900 ms fails the strict mock. The achievement
  // has to come between 900 and 1200 ms after the tap.
  EXPECT_CALL(economy, AchievementFun(4));
  game.run("wait 300");
}

}  // namespace
}  // namespace shell
