// Level 3 in the running game: its light, its papers, its code, its star and its way out.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/levels/LevelTest.h"

namespace {

using testing::ElementsAre;

class Level3 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 3\nexpect scene zoom45\ntap downbtn1"); }

  // Turns each wheel from its start to the sign that the chart's art draws in its place, letting
  // each turn settle, or in quick taps.
  void copyTheChart(bool settles = true) {
    pugi::xml_document art;
    ASSERT_TRUE(art.load_file("levels/level03/things.svg"));
    int place = 0;
    for (const auto& medallion : art.select_nodes("//*[@id='code']/use")) {
      const std::string drawn = medallion.node().attribute("with").value();
      ++place;
      for (const auto& face : art.select_nodes("//*[@id='wheel']/use")) {
        const std::string sign = face.node().attribute("href").value() + 1;
        if (drawn == fmt::format("place={} sign={}", place, sign)) break;
        driver.run(fmt::format("tap mc4.n{}{}", place, settles ? "\nsettle" : ""));
      }
    }
  }
};

TEST_F(Level3, TheDarkHidesAllButTheSwitchAndTheLampsComeOnAfterARestartToo) {
  driver.run(R"(
    tap 309,484
    expect scene main1
    expect shown.Mtxt true
    expect frame.Mtxt 8
    tap zoom1
    tap mc1
    until scene main1
    expect level.puzzle1 1
    restart
    level 3
    until scene main2
    expect level.puzzle1 2
    tap zoom3
    tap downbtn
    expect scene main2
  )");
}

TEST_F(Level3, TheStarShowsOnlyWhileItPlaysAndLeadsBackToTheDrawer) {
  playUntil("puzzle1", 2);
  driver.run(R"(
    tap zoom2
    expect shown.starAnim false
    tap mc2
    until shown.starAnim true
    until scene zoom13
    until scene zoom2
    expect shown.starAnim false
    expect shown.mc2.star1 false
    expect main.StarBox_Count 1
  )");
}

// Once the paper is in the bar, the emptied close-up closes by itself on the view it was opened
// from, so the next item's magnifier in the bar opens that item at once.
TEST_F(Level3, OneTapOpensABallAndItsPaperTakesItsPlaceInTheBar) {
  playUntil("puzzlea1", 1);
  driver.audio().takeStarted();
  driver.run(R"(
    expect items 2,1
    tap item:1
    tap item:2
    expect scene iner1
    tap imc1
    until items 3,2
    expect scene iner1
    expect level.ipuzzle1 2
    expect shown.imc1 false
    settle
    expect scene main2
    tap item:2
    expect scene iner2
  )");
  EXPECT_THAT(driver.audio().takeStarted(), ElementsAre("paperopen_1", "collect_1"));
}

// A game that ended while the opened paper was on its way to the bar gets it as soon as the ball
// is looked at again.
TEST_F(Level3, AnOpenedPaperThatNeverReachedTheBarIsGivenOnTheNextVisit) {
  playUntil("puzzlea1", 1);
  driver.run(R"(
    tap item:1
    settle
    tap imc1
    wait 700
    expect level.ipuzzle1 1
    restart
    level 3
    expect scene main2
    expect items 2,1
    tap item:1
    until items 3,2
    expect scene iner1
    expect level.ipuzzle1 2
    expect shown.imc1 false
    settle
    expect scene main2
  )");
}

TEST_F(Level3, ABallOpensAndIsTakenByATapOnAnyCornerOfItsPaper) {
  playUntil("puzzlea1", 1);
  driver.run("tap item:1\nsettle\ntap 420,575\nsettle\nexpect items 3,2\nexpect scene main2");
  driver.run("tap item:2\nsettle\ntap 740,215\nsettle\nexpect items 4,3");
}

TEST_F(Level3, ThePapersGoOnTheBoardAloneInEitherOrderAndLockNothing) {
  playUntil("ipuzzle2", 2);
  driver.run(R"(
    tap zoom5
    drag item:4 mc5
    expect items 4,3
    tap downbtn
    tap zoom3
    drag item:4 400,385
    expect locked false
    expect shown.mc3.p1 false
    expect shown.mc3.p2 true
    expect level.ipuzzle3 undefined
    drag item:3 mc3
    expect locked false
    expect label.mc3 a2
    expect level.ipuzzle3 1
    tap downbtn
    expect text.ProgressMc.Txt 60
  )");
}

// The right signs before the board showed them bring the card that asks after the board, by the
// wheels and on the room's casket; once the code was seen it carries a copy too small to read.
TEST_F(Level3, TheSignsOnTheChartOpenTheBoxOnceTheyWereSeen) {
  playUntil("puzzle1", 2);
  driver.run("tap zoom4\ntap mc4\nuntil label.mc4 a2\nexpect shown.Mtxt true\nexpect frame.Mtxt 3");
  driver.run("expect shown.chartCard false");
  copyTheChart();
  driver.run(R"(
    expect level.puzzle5 1
    expect level.chartAsked true
    expect shown.chartCard true
    expect shown.chartCard.ask true
    tap downbtn
    expect shown.chartCardRoom true
  )");

  playUntil("ipuzzle3", 1);
  driver.run("tap zoom4\nexpect shown.Mtxt false\nexpect shown.chartCard.copy true");
  driver.run("expect shown.chartCard.ask false");
  copyTheChart(false);
  // The lid opens with input held, so that the back button cannot leave it half open.
  driver.run("expect level.puzzle5 2\nwait 350\nexpect locked true\nuntil label.mc4 a3");
  driver.run(
      "expect locked false\nrestart\nlevel 3\nexpect label.mc4 a3\nexpect shown.chartCard false");
}

TEST_F(Level3, TheKeyTurnsAndTheDoorIsSeenOpenBeforeTheObjectiveShows) {
  playUntil("puzzle5", 3);
  driver.run(R"(
    tap zoom5
    drag item:5 mc5
    until frame.mc5 31
    expect scene zoom5
    until frame.mc5 46
    expect scene zoom5
    until scene main2
    until label.mc5 a2
    expect scene main2
    until scene zoom45
    expect frame.obj1e 2
  )");
}

TEST_F(Level3, AGameLeftWhileTheDoorOpensGoesOnToTheEnding) {
  playUntil("puzzle5", 3);
  driver.run(R"(
    tap zoom5
    expect frame.Mtxt 1
    tap mc5
    expect level.puzzle6 undefined
    drag item:5 mc5
    wait 200
    restart
    level 3
    until scene zoom45
    expect frame.obj1e 2
    tap downbtn1
    until scene zoom12
    until scene cong
  )");
}

// Every sound that the game names for an event of the attic, each from its class with the attic's
// ending, and none where it names none.
TEST_F(Level3, EachEventPlaysItsOwnSound) {
  expectHeard({
      {"tap 309,484", "none"},
      {"tap zoom1", "none"},
      {"tap mc1", "clicknew1_1"},
      {"until scene main2", "none"},
      {"tap zoom2\ntap mc2", "boxopen_1"},
      {"until label.mc2 a2", "minis_1"},
      {"until scene zoom13", "soundBg"},
      {"until scene zoom2\ntap mc2.obj1", "collect_1"},
      {"settle\ntap mc2.obj2", "collect_1"},
      {"settle\ntap downbtn", "clicknew1_1"},
      {"tap item:1", "none"},
      {"settle\ntap imc1", "paperopen_1"},
      {"until items 3,2", "collect_1"},
      {"settle\ntap item:2\nsettle\ntap imc2\nsettle\ntap zoom3\ndrag item:3 mc3", "boxopen_1"},
      {"drag item:4 mc3", "boxopen_1"},
      {"tap downbtn\ntap zoom4\ntap mc4", "clicknew1_1"},
      {"settle\ntap mc4.n1", "clicknew1_1"},
      {"tap mc4.n2\ntap mc4.n2\ntap mc4.n3\ntap mc4.n3\ntap mc4.n3\ntap mc4.n4\ntap mc4.n4\ntap "
       "mc4.n4\ntap mc4.n5\ntap mc4.n5\ntap mc4.n6",
       "clicknew1_1,boxopen_1"},
      {"settle\ntap mc4.obj1", "collect_1"},
      {"settle\ntap downbtn\ntap zoom5\ndrag item:5 mc5", "hintsnd_1"},
      {"until scene main2", "keyhit_1"},
      {"until scene zoom45", "objective_snd_1"},
      {"tap downbtn1", "clicknew1_1,levels_1"},
  });
}

}  // namespace
