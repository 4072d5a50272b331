// The set chooser and the map: pages, tiles and the way into a level.
#include "menus/LevelSets.h"
#include "tests/menus/MenuTest.h"

namespace menus {
namespace {

// Drives the set chooser and the map through scripted taps, then reads back labels, texts and
// positions. The tests reach the map through showMap, which starts from the title, so each call
// begins from a known screen. Progress is put straight into the shared state, and the screens are
// opened afterwards to show it. expectPage is the common check that strip, arrows and page buttons
// tell the same story.
class LevelMapTest : public MenuTest {
 protected:
  // The strip rests exactly on the page, and the arrows and page buttons agree.
  void expectPage(int page) {
    // The strip must have come to rest before its position is read; during a slide it would lie
    // between two pages.
    game.settle();
    EXPECT_EQ(game.shown("lpan.page" + std::to_string(page)).toStage({0, 0}).x, 196);
    EXPECT_EQ(game.canReach("pre"), page > 1);
    EXPECT_EQ(game.canReach("nxt"), page < kPagesPerSet);
    for (int button = 1; button <= kPagesPerSet; ++button) {
      EXPECT_EQ(game.get(fmt::format("label.b{}", button)), button == page ? "marked" : "plain");
    }
  }
};

TEST_F(LevelMapTest, EveryLevelHasOneTileWithItsNumberOnItsPage) {
  int level = 1;
  for (int set = 1; set <= kSetCount; ++set) {
    showMap(set);
    for (int page = 1; page <= kPagesPerSet; ++page) {
      if (page > 1) game.tap("nxt");
      expectPage(page);
      // The level number runs on across pages and sets and is never reset, so a tile that is
      // absent or on the wrong page stops the count there and the checks after it fail.
      for (; game.canReach(fmt::format("a{}", level)); ++level) {
        EXPECT_EQ(game.get(fmt::format("text.a{}.Txt", level)), std::to_string(level));
        EXPECT_EQ(setOf(level), set);
        EXPECT_EQ(pageOf(level), page);
      }
    }
  }
  // One past the last level, 301, since the loop stops at the first number without a tile.
  EXPECT_EQ(level, 302);
}

TEST_F(LevelMapTest, AnArrowDuringASlideStillEndsOnAPageOfTheSet) {
  showMap(2);
  // The second tap comes while the strip still slides. The arrow counts from the page being headed
  // for: 5 and then one on gives 6. At either end it goes no further, so 10 stays 10 and 1 stays
  // 1.
  game.run("tap b5\nwait 130\ntap nxt");
  EXPECT_FALSE(game.canReach("b1"));
  expectPage(6);
  game.run("tap b10\nwait 130\ntap nxt");
  expectPage(10);
  game.run("tap b3\nwait 130\ntap b1\nwait 130\ntap pre");
  expectPage(1);
}

TEST_F(LevelMapTest, OpensOnThePageOfTheLastLevelIfThatIsInTheSet) {
  // Level 301 lies in the third set on its tenth page. The first set does not hold it and so opens
  // on page 1.
  game.run("choose 301");
  showMap(3);
  expectPage(10);
  showMap(1);
  expectPage(1);
}

TEST_F(LevelMapTest, TilesAndCountsShowTheProgress) {
  // Levels 57, 58 and 100 belong to the first set, 101 to the second and 301 to the third, which
  // gives the counts 3, 1 and 1 below. Level 57 is both completed and current, and its tile shows
  // current.
  for (const int level : {57, 58, 100, 101, 301}) state().completed.add(level);
  game.run("choose 57\nexpect main.ssst 57");
  EXPECT_EQ(state().arrcurrentLevela.items().size(), 3);

  game.run(R"(
    title
    tap start_mc
    settle
    expect text.ltxt1 3
    expect text.ltxt2 1
    expect text.ltxt3 1
    tap game1
    expect label.a56 open
    expect label.a57 current
    expect label.a58 completed
  )");
}

TEST_F(LevelMapTest, ALockedTileLeadsNowhere) {
  game.stage().dispatch([&] { game.shell().screens.go(shell::Screen::LevelMap); });
  game.run("expect label.a1 open\nexpect label.a2 locked\ntap a2\nexpect screen gameselection");
}

TEST_F(LevelMapTest, APromotionTileAsksAboutTheLinkOfItsSetAndIsHiddenWithoutOne) {
  // The expectation has to stand before the tap that fulfils it. The options hold two tile links,
  // so the third set has none.
  EXPECT_CALL(services, askFun1("https://example.org/2"));
  showMap(2);
  game.tap("m2");
  showMap(3);
  EXPECT_FALSE(game.shown("m3"));
}

TEST_F(LevelMapTest, OnlyTheTitleKeepsTheNewsBadgeOnceTheLinkIsTaken) {
  ON_CALL(services, isNewGameLaunched).WillByDefault(testing::Return(true));
  showMap(1);
  game.run("expect shown.exm true");
  state().get_now = true;
  game.run("title\nexpect shown.exm true\ntap start_mc\nsettle\nexpect shown.exm false");
}

}  // namespace
}  // namespace menus
