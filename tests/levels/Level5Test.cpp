// Level 5 in the running game: its poster and tiles, its barred door, its star and its way out.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "tests/levels/LevelTest.h"
#include "tools/drive/Targets.h"

namespace {

using testing::ElementsAre;

using Faces = std::vector<std::string>;

// The faces that an element of the level's art is drawn from, in their order.
Faces facesOf(const std::string& id) {
  pugi::xml_document art;
  art.load_file("levels/level05/things.svg");
  Faces faces;
  for (const auto& use : art.select_nodes(fmt::format("//*[@id='{}']/use", id).c_str())) {
    faces.emplace_back(use.node().attribute("href").value());
  }
  return faces;
}

class Level5 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 5\nexpect scene zoom45\ntap downbtn1"); }

  Faces board() {
    const Faces frames = facesOf("tileFaces");
    Faces faces;
    for (int tile = 1; tile <= 4; ++tile) {
      faces.push_back(frames[std::stoi(driver.get(fmt::format("frame.mc4.puz41.q{}", tile))) - 1]);
    }
    return faces;
  }

  void copyThePoster() {
    const Faces poster = facesOf("answer");
    for (Faces faces = board(); faces != poster; faces = board()) {
      const auto [wrong, wanted] = std::ranges::mismatch(faces, poster);
      driver.run(fmt::format("tap mc4.puz41.q{}\ntap mc4.puz41.q{}\nwait 750",
                             wrong - faces.begin() + 1,
                             std::ranges::find(faces, *wanted) - faces.begin() + 1));
    }
    driver.settle();
  }
};

TEST_F(Level5, ThePostersOrderSolvesTheBoardOnceItWasSeen) {
  playUntil("puzzle4", 1);
  driver.run("expect frame.mc6.mm 2\nexpect shown.mc6.tj true\ntap zoom4");
  driver.run("expect shown.posterCard false");
  copyThePoster();
  // The poster's order before the poster was seen brings the card that asks after it, by the box
  // and on the room's box; once the poster was seen it carries a copy too small to read.
  driver.run(R"(
    expect level.puzzle4 1
    expect shown.posterCard true
    expect shown.posterCard.ask true
    tap downbtn
    expect shown.posterCardRoom true
    tap zoom3
    tap downbtn
    tap zoom4
    expect shown.posterCard.copy true
    expect shown.posterCard.ask false
  )");
  EXPECT_EQ(board(), facesOf("unsolved"));

  copyThePoster();
  driver.run(R"(
    expect level.puzzle4 2
    expect scene zoom5
    expect level.puzzle5 1
    tap downbtn
    expect label.mc4 a3
    expect label.mc5 a2
    expect frame.mc6.mm 3
    expect shown.zoom3 false
    expect shown.zoom4 false
    expect shown.posterCardRoom false
    expect level.pcount 42
  )");
}

// From across the room the glare on the poster's glass hides its tiles wholly, the right column
// (its star above its moon) as well as the left; the close-up shows them.
TEST_F(Level5, ThePostersTilesCannotBeMadeOutFromTheRoom) {
  EXPECT_LE(spreadDownColumns(806, 192, 838, 260), 4);
  EXPECT_LE(spreadDownColumns(770, 192, 800, 260), 4);
  driver.run("tap zoom3\nsettle");
  EXPECT_GE(spreadDownColumns(585 + 124 + 10, 390 - 160, 585 + 124 + 160, 390 + 160), 40);
}

TEST_F(Level5, AChosenTileStaysChosenAndAPressDuringASlideWaitsForItsEnd) {
  playUntil("puzzle3", 1);
  driver.tap("zoom4");
  driver.audio().takeStarted();
  // The two points lie on the lower tiles, which are pressed while the upper ones slide.
  driver.run(R"(
    tap mc4.puz41.q1
    tap mc4.puz41.q1
    tap mc4.puz41.q2
    tap 630,474
    tap 784,474
  )");
  EXPECT_THAT(board(), ElementsAre("#starFace", "#moonFace", "#rocketFace", "#planetFace"));
  driver.settle();
  EXPECT_THAT(driver.audio().takeStarted(),
              ElementsAre("swap_s", "swap_s", "swap_s", "swap_s", "swap_s"));
  EXPECT_THAT(board(), ElementsAre("#moonFace", "#starFace", "#planetFace", "#rocketFace"));
}

TEST_F(Level5, TheLastSwapCountsForNothingIfTheBoxIsLeftDuringIt) {
  playUntil("puzzle3", 1);
  driver.tap("zoom4");
  for (const auto& [first, second] : {std::pair{1, 3}, {2, 3}, {3, 4}}) {
    driver.run(fmt::format("settle\ntap mc4.puz41.q{}\ntap mc4.puz41.q{}", first, second));
  }
  driver.run(R"(
    tap downbtn
    tap zoom4
    wait 1500
    expect scene zoom4
    expect level.puzzle4 1
  )");
  EXPECT_EQ(board(), facesOf("unsolved"));
}

TEST_F(Level5, ItemsWorkOnlyWhereTheyBelongAndTheRoomShowsWhatTheyDid) {
  playUntil("ipuzzle1", 2);
  driver.run(R"(
    expect items 3
    drag item:3 mc6
    tap zoom4
    drag item:3 mc4
    tap downbtn
    tap zoom5
    expect label.mc5 a1
    tap downbtn
    expect items 3
  )");
  playUntil("puzzle2", 1);
  // The room's parcel shows the robot, but only its close-up gives it.
  driver.run("expect shown.mc2.obj2 true\ntap 676,600\nexpect scene zoom2\nexpect items none");
  playUntil("puzzle2", 2);
  driver.run("expect shown.mc2.obj2 false\nexpect shown.zoom2 false\nexpect items 2");
}

TEST_F(Level5, TheDoorWaitsForTheRedButtonAndOpensBeforeTheObjectiveShowsItDone) {
  playUntil("puzzle6", 1);
  driver.run(R"(
    tap 980,214
    expect level.puzzle7 undefined
    tap mc6.red1
    expect sounds clicknew
    expect shown.mc4 false
    expect shown.mc5 false
    settle
    expect scene main1
    restart
    level 5
    expect scene main1
    expect level.pcount 71
    tap 980,214
    expect level.puzzle7 1
    until label.door a2
    expect scene main1
    until scene zoom45
    expect frame.obj1e 2
    restart
    level 5
    until scene zoom45
    tap downbtn1
    until scene zoom12
    until scene cong
  )");
}

// The hint that points at the door after the red button is sold while the television's film still
// runs; the door takes the tap it points at.
TEST_F(Level5, TheDoorTakesItsTapFromTheRedButtonOn) {
  playUntil("puzzle6", 1);
  driver.run(R"(
    tap mc6.red1
    wait 300
    tap Bg_hint
    tap btnClose
    wait 200
    expect frame.BGHintpath_mc 7
    tap 980,214
    expect level.puzzle7 1
    expect sounds clicknew
    until scene zoom45
    expect frame.obj1e 2
  )");
}

// Once the opened knife is in the bar, the emptied close-up closes by itself on the view it was
// opened from.
TEST_F(Level5, OneTapOpensTheKnifeAndTheBarKeepsTheOpenedOne) {
  playUntil("puzzle1", 1);
  driver.run("tap item:1\nsettle");
  driver.audio().takeStarted();
  driver.run(R"(
    tap imc1
    until items 3
    expect scene iner1
    expect level.ipuzzle1 2
    expect items 3
    expect label.imc1 a2
    expect shown.imc1.iobj1 false
  )");
  EXPECT_THAT(driver.audio().takeStarted(), ElementsAre("knifeopen", "collect"));
  for (const drive::Target& target : drive::reactingTargets(driver.stage())) {
    EXPECT_EQ(target.clip.path().find("imc1"), std::string::npos)
        << target.clip.path() << " still reacts in the emptied view";
  }
  driver.run("settle\nexpect scene main1\nexpect items 3");
}

// A game that ended while the opened knife was on its way, or was saved when it still waited in
// the close-up for a second tap, gets it from the close-up as soon as that is opened.
TEST_F(Level5, AnOpenedKnifeThatNeverReachedTheBarIsGivenOnTheNextVisit) {
  playUntil("puzzle1", 1);
  driver.run(R"(
    tap item:1
    settle
    tap imc1
    until label.imc1 a2
    expect level.ipuzzle1 1
    restart
    level 5
    expect items 1
    tap item:1
    until items 3
    expect scene iner1
    expect level.ipuzzle1 2
    expect shown.imc1.iobj1 false
    settle
    expect scene main1
  )");
}

TEST_F(Level5, AnItemsNameTagStaysClearOfTheCloseButton) {
  playUntil("puzzle1", 1);
  driver.run("tap item:1\nsettle\npress item:1");
  const stage::Rect tag = driver.shown("cell1.txtmc").bounds();
  EXPECT_FALSE(tag.overlaps(driver.shown("closeBtn").bounds()));
  EXPECT_GT(tag.width, 200) << "the whole tag is shown";
  EXPECT_EQ(driver.get("text.cell1.txtObject"), "Knife");
  // Pressed in the room, the Knife opens its close-up under the tag all the same.
  driver.run("release\nsettle\ntap closeBtn\nsettle\npress item:1");
  ASSERT_EQ(driver.get("scene"), "iner1");
  EXPECT_FALSE(driver.shown("cell1.txtmc").bounds().overlaps(driver.shown("closeBtn").bounds()));
}

TEST_F(Level5, TheStarIsFoundInTheFirstGameOnly) {
  driver.run("solve\nexpect main.StarBox_Count 1\nrestart\nlevel 5");
  playUntil("puzzle5", 2);
  driver.run("expect main.StarBox_Count 1\nexpect shown.mc5.star1 false\nexpect items 4");
}

// Every sound that the game names for an event of the living room, and none where it names none:
// the opened knife goes onto the parcel in silence, and the string cuts with its own sound.
TEST_F(Level5, EachEventPlaysItsOwnSound) {
  expectHeard({
      {"tap zoom1\ntap obj1", "collect"},
      {"settle\ntap downbtn\ntap item:1", "none"},
      {"settle\ntap imc1", "knifeopen"},
      {"settle", "collect"},
      {"tap zoom2\ndrag item:3 mc2", "none"},
      {"until label.mc2 a2", "cutting"},
      {"tap mc2.obj2", "collect"},
      {"settle\ntap downbtn\ntap zoom4\ndrag item:2 mc4", "hintsnd"},
      {"settle\ntap downbtn\ntap zoom3", "none"},
      {"tap downbtn\ntap zoom4\ntap mc4.puz41.q1", "swap_s"},
      {"tap mc4.puz41.q3", "swap_s"},
      {"wait 750\ntap mc4.puz41.q2\ntap mc4.puz41.q3\nwait 750\ntap mc4.puz41.q3\ntap mc4.puz41.q4",
       "swap_s"},
      {"until scene zoom5", "none"},
      {"until label.mc5 a3", "minis"},
      {"until scene zoom13", "soundBg"},
      {"until scene zoom5\ntap mc5.obj3", "collect"},
      {"settle\ntap downbtn\ndrag item:4 mc6", "hintsnd"},
      {"settle\ntap mc6.red1", "clicknew"},
      {"settle\ntap door", "clicknew"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

}  // namespace
