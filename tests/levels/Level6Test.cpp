// Level 6 in the running game: its viewer and box, its hints, and the way out through the panel.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "tests/levels/LevelTest.h"

namespace {

using testing::Contains;
using Signs = std::vector<std::string>;

pugi::xml_document art(const std::string& file) {
  pugi::xml_document document;
  document.load_file(("levels/level06/" + file).c_str());
  return document;
}

// The signs that an element of the level's things are drawn from, in their order.
Signs signsOf(const std::string& id) {
  Signs signs;
  const pugi::xml_document things = art("things.svg");  // outlives the nodes found in it
  for (const auto& use : things.select_nodes(fmt::format("//*[@id='{}']/use", id).c_str())) {
    signs.emplace_back(use.node().attribute("href").value());
  }
  return signs;
}

class Level6 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 6\nexpect scene zoom45\ntap downbtn1"); }

  void tapViewer(int times) {
    driver.run("tap zoom1");
    for (; times > 0; --times) driver.run("tap mc1");
    driver.run("settle\ntap downbtn");
  }

  void turn(int dial, std::ptrdiff_t steps) {
    for (; steps > 0; --steps) driver.run(fmt::format("tap mc2.n{}\nuntil locked false", dial));
  }

  // Turns the dials from their start to the signs of the code, as the last slide shows them.
  void copyTheCode() {
    const Signs drum = signsOf("dial");
    int dial = 0;
    for (const std::string& sign : signsOf("codeSigns")) {
      turn(++dial, std::ranges::find(drum, sign) - drum.begin());
    }
    driver.settle();
  }
};

TEST(Level6Art, TheLastSlideAndTheHintShowTheCodeThatTheDialsCanShow) {
  const Signs code = signsOf("codeSigns");
  const Signs drum = signsOf("dial");
  ASSERT_EQ(code.size(), 4U);
  for (const std::string& sign : code) EXPECT_THAT(drum, Contains(sign));
  EXPECT_TRUE(
      art("things.svg").select_node("//*[@id='viewer']//*[@at='a7..']/use[@href='#codeCard']"));
  EXPECT_TRUE(art("hints.svg")
                  .select_node("//*[@name='mcHintContainer']/use[@at='11'][@href='#codeCard']"));
}

TEST_F(Level6, TheBoxTakesTheCodeOnlyOnceTheViewerHasBeenTappedTwice) {
  driver.run("tap zoom2\nexpect frame.Mtxt 2\nexpect shown.Mtxt true\ntap downbtn");
  tapViewer(1);
  driver.run("tap zoom2\nexpect shown.Mtxt false");
  copyTheCode();
  driver.run("expect level.puzzle2 undefined\nexpect label.mc2 a1\ntap downbtn");

  tapViewer(1);
  driver.run("tap zoom2");
  turn(4, 4);  // a full turn, through four wrong codes
  driver.run("expect level.puzzle2 undefined\nexpect frame.mc2.a4 1");
  copyTheCode();
  driver.run(R"(
    expect level.puzzle2 1
    expect label.mc2 a2
    tap lock1
    expect scene zoom3
    tap downbtn
    expect shown.zoom1 false
    expect label.mc3 a2
  )");
}

TEST_F(Level6, TheViewerKeepsItsLastSlideAndStillCountsInTheRoom) {
  tapViewer(2);
  driver.run("tap zoom2");
  copyTheCode();
  driver.run(R"(
    tap downbtn
    expect shown.zoom1 false
    tap mc1
    settle
    expect level.puzzle1 3
    expect label.mc1 a4
  )");
  for (int tap = 0; tap < 8; ++tap) driver.run("tap mc1\nsettle");
  driver.run("expect level.puzzle1 9\nexpect label.mc1 a10");
}

// Each blink takes about 270 ms; pulls that come sooner are kept, and the viewer blinks through
// them one slide at a time. None counts past the last slide.
TEST_F(Level6, PullsWhileTheShutterBlinksAreKeptAndShownOneByOne) {
  driver.run(R"(
    tap zoom1
    tap mc1
    tap mc1
    tap mc1
    expect level.puzzle1 3
    wait 400
    expect label.mc1 a1
    settle
    expect label.mc1 a4
  )");
  for (int tap = 0; tap < 8; ++tap) driver.run("tap mc1");
  driver.run("expect level.puzzle1 9\nsettle\nexpect label.mc1 a10");
}

TEST_F(Level6, TheDeviceSellsNoHintAtTheViewerOnceTheBoxIsOpen) {
  tapViewer(2);
  driver.run("tap zoom2");
  copyTheCode();
  driver.run(R"(
    tap downbtn
    tap zoom5
    tap Bg_hint
    tap btnConfirm
    until scene main1
    settle
    expect shown.BGHintpath_mc true
    expect frame.BGHintpath_mc 11
  )");
}

TEST_F(Level6, TheRoomsViewerOpensItsCloseUpUntilTheBoxIsUnlocked) {
  EXPECT_FALSE(driver.canReach("mc1"));
  driver.run("tap 420,360\nexpect scene zoom1\nexpect label.mc1 a1");
}

TEST_F(Level6, TheOldPhoneStaysInTheBarUntilItsCloseUpCloses) {
  playUntil("ipuzzle1", 3);
  driver.run(R"(
    tap item:1
    tap imc1.obj2
    settle
    expect level.ipuzzle1 4
    expect scene iner1
    expect items 2,1
    tap closeBtn
    expect items 2
  )");
}

TEST_F(Level6, ThePanelOpensTheDoorBeforeTheObjectiveShows) {
  playUntil("puzzle5", 1);
  driver.run(R"(
    tap zoom5
    tap mc5.gg
    until label.door a2
    expect scene zoom5
    until scene zoom45
    expect frame.obj1e 2
  )");
}

TEST_F(Level6, AGameLeftWhileThePanelRingsGoesOnToTheEnding) {
  playUntil("puzzle5", 1);
  driver.run(R"(
    tap zoom5
    tap mc5.gg
    wait 300
    restart
    level 6
    expect scene zoom5
    until scene zoom45
    expect frame.obj1e 2
    tap downbtn1
    until scene zoom12
    until scene cong
  )");
}

}  // namespace
