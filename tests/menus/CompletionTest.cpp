// Finishing a level: the record, the reward, the rating request and the ways on.
#include "platform/Files.h"
#include "tests/menus/MenuTest.h"

namespace menus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters levels and sends them straight to their "cong" frame, then checks what that leaves in the
// saved state, on the screen and with the mocked services. `complete` is `enter` followed by
// `finish`; tests call the two apart when flags, waiting or expectations must come between them. A
// test may complete several levels in one running game, so coins, stars and counters carry over
// from one to the next.
class CompletionTest : public MenuTest {
 protected:
  static std::string fileOf(int level) { return shell::levelPackageName(level) + ".zip"; }

  // The first level's package stands in for a downloaded one.
  void enter(int level) {
    if (!shell::isShipped(level)) {
      const std::filesystem::path first = platform::gameFolder() / fileOf(1);
      downloaded_[level] = platform::readFile(first, file_size(first)).bytes;
      game.storage().write(fileOf(level), downloaded_[level]);
      // The whole map goes in, not just the new package, so that levels entered earlier in the
      // same test stay covered.
      support::keepVersionDocument(game.storage(), levelsKey(), downloaded_);
    }
    game.run(fmt::format("level {}", level));
  }
  void finish() {
    // The level is not played, so time and skip flags are whatever the test has set up by then.
    game.stage().dispatch([&] { game.shell().level->gameMc().gotoAndStop("cong"); });
  }
  void complete(int level) {
    enter(level);
    finish();
  }
  int starEntry(int level) { return state().StarArray.items()[level].asInt(); }

  std::map<int, std::string> downloaded_;
};

TEST_F(CompletionTest, StarsCountOnceAndTheServicesHearOfIt) {
  enter(37);
  // The check runs inside the call, which proves that the value was already raised when the score
  // was submitted.
  EXPECT_CALL(services, submitScore).WillOnce([&] { EXPECT_EQ(state().LearderValue, 1); });
  EXPECT_CALL(services, logLevelEndEvent(37));
  EXPECT_CALL(services, AutoSave);
  game.wait(stage::Millis{3000});
  finish();
  game.run("wait 20\nexpect text.timeText 00:03\nexpect main.SstarCount 3");
  // Clearing here also lifts the limit of one call each, which the second completion below could
  // otherwise break.
  testing::Mock::VerifyAndClearExpectations(&services);
  // The entry is one more than the stars earned: three stars are kept as 4, while the skipped
  // level further down keeps 0.
  EXPECT_EQ(starEntry(37), 4);
  EXPECT_NE(game.storage().read("Tessivar2020.conf").bytes.find("Game37"), std::string::npos);

  complete(37);
  game.run("expect main.SstarCount 3\nexpect main.LearderValue 1");
}

TEST_F(CompletionTest, ASkipCompletesTheLevelButEarnsNothing) {
  enter(42);
  // Both flags must be set before `finish`, which uses them up: the script below finds them false
  // again.
  state().levelComplete = true;
  state().lskipvar = true;
  finish();
  game.run(R"(
    expect text.score1 0
    expect shown.LevelReward false
    expect main.levelComplete false
    expect main.lskipvar false
  )");
  EXPECT_TRUE(state().completed.contains(42));
  EXPECT_EQ(state().SstarCount, 0);
  EXPECT_EQ(starEntry(42), 0);
}

TEST_F(CompletionTest, TheAchievementsStillKnowOfTheSkip) {
  constexpr int kUnaidedLevel = 67;
  constexpr int kItsAchievement = 5;
  enter(kUnaidedLevel);
  state().levelComplete = true;
  finish();
  EXPECT_FALSE(state().Arr_achieveFin.contains(kItsAchievement));
  // The first completion has cleared `levelComplete`, so this one counts as unaided although the
  // level was already completed.
  complete(kUnaidedLevel);
  EXPECT_TRUE(state().Arr_achieveFin.contains(kItsAchievement));
}

TEST_F(CompletionTest, TheCoinIsOfferedUntilClaimedAndPaidOnce) {
  complete(1);
  game.run("expect label.LevelReward.mc purse\ntap playagnbtn1\nexpect shown.LevelReward false");
  complete(1);
  // The second tap comes while the first claim is still running, and must not pay again: the total
  // is 16, not 17.
  game.run("tap claim\ntap claim\nsettle\nexpect shown.LevelReward false");
  EXPECT_EQ(state().totalCoins, 16);
  complete(1);
  game.run("expect shown.LevelReward false");
}

TEST_F(CompletionTest, TheCardFollowsCoinsThatComeFromElsewhere) {
  complete(50);
  // Sharing adds 2 to the 15 coins while the card is open, so its text must move to 17 before the
  // claim makes it 18.
  game.run(R"(
    expect text.LevelReward.cointxt 15
    tap achieveMsg1.share
    settle
    expect main.totalCoins 17
    expect text.LevelReward.cointxt 17
    expect text.txtCoins 17
    tap FeedPanel.btnClose
    tap claim
    settle
    expect main.totalCoins 18
    expect text.txtCoins 18
  )");
}

TEST_F(CompletionTest, LeavingDuringTheClaimKeepsTheCoinAndSpoilsNoLaterOffer) {
  complete(1);
  game.run("tap claim\ntap next_btn\nsettle\nexpect main.totalCoins 16");
  // The tap on `next_btn` has already opened a level, so only `finish` is needed to bring up the
  // next offer.
  finish();
  game.run("wait 2000\nexpect shown.LevelReward.mc true\nexpect label.Animmc rest");
}

TEST_F(CompletionTest, TheMenuMusicFollowsOnlyAPlayerWhoStays) {
  complete(1);
  EXPECT_THAT(music(), IsEmpty());
  game.run("wait 1000");
  EXPECT_THAT(music(), ElementsAre("Mainsound"));

  for (const char* moveOn : {"tap next_btn", "tap playagnbtn1", "tap playagnbtn2", "background"}) {
    complete(1);
    // The music starts within a second of completion; waiting 1100 lets a start that was not
    // cancelled show itself.
    game.run(fmt::format("{}\nwait 1100", moveOn));
    EXPECT_THAT(music(), testing::Not(testing::Contains("Mainsound"))) << moveOn;
  }
}

TEST_F(CompletionTest, ARatingIsAskedAfterEveryFifthLevelUntilGiven) {
  // Only multiples of five ask. 300 comes after 301, so the number of the level decides and not
  // how many were completed.
  for (const auto& [level, asks] : {std::pair{34, false}, {35, true}, {301, false}, {300, true}}) {
    complete(level);
    EXPECT_EQ(game.canReach("email_btn"), asks) << level;
  }
  // Closing the panel and using `rate_btn` opens the store but does not count as given, since
  // level 35 asks again. Only `email_btn` ends the asking.
  game.run("tap FeedPanel.btnClose\ntap rate_btn");
  complete(35);
  game.run("tap email_btn");
  complete(35);
  game.run("expect shown.FeedPanel false");
  EXPECT_THAT(game.links().opened,
              ElementsAre("https://example.org/store", "https://example.org/store"));
}

TEST_F(CompletionTest, NextCarriesTheMapIntoTheFollowingSetAndStopsAtTheLastLevel) {
  // Level 100 is a multiple of five, so without this the rating request would come up as well.
  state().Rating_already = true;
  complete(100);
  game.run("tap next_btn\nexpect screen game page\nexpect main.ssst 101");
  EXPECT_EQ(state().game_no, 2);
  EXPECT_FALSE(state().arrcurrentLevela.contains(100));

  complete(301);
  game.run("tap next_btn\nexpect screen gameselection\nexpect main.ssst 301");
  game.run("expect label.a301 completed");
}

TEST_F(CompletionTest, QuittingTakesThePanelsOverItAlong) {
  complete(1);
  game.run("tap share_btn\ntitle");
  // The start button can be reached only if no panel is left lying over the title.
  EXPECT_TRUE(game.canReach("start_mc"));
  complete(1);
  game.run("tap support\ntitle");
  EXPECT_TRUE(game.canReach("start_mc"));
}

TEST_F(CompletionTest, OtherCompletedLevelsLeaveTheCache) {
  complete(31);
  // Level 32 is entered but not finished, so its package must outlive the completion of 33, which
  // removes that of 31.
  enter(32);
  complete(33);
  EXPECT_FALSE(game.storage().exists(fileOf(31)));
  EXPECT_TRUE(game.storage().exists(fileOf(32)));
  EXPECT_TRUE(game.storage().exists(fileOf(33)));
}

TEST_F(CompletionTest, PostersTakeTurnsAndThePromotionComesWithTheThirdLevel) {
  // Set before the loop, so that a call after level 31 or 32 would fail the check on `ssst`.
  EXPECT_CALL(services, newgamepromotionHandler).WillOnce([&] { EXPECT_EQ(state().ssst, 33); });
  for (const int level : {31, 32}) {
    complete(level);
    game.tap("promo1.btn");
  }
  EXPECT_THAT(game.links().opened, ElementsAre("https://example.org/a", "https://example.org/b"));
  complete(33);
  EXPECT_FALSE(game.shown("promo1")) << "the third poster has no page";

  // 12 is the last poster: it is shown once more as frame 12, and the counter then goes back to 1.
  state().fpromo1 = 12;
  complete(34);
  EXPECT_EQ(game.shell().level->mcGameCong()["promo1"].currentFrame(), 12);
  game.run("expect main.fpromo1 1");
}

}  // namespace
}  // namespace menus
