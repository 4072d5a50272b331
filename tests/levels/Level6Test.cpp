// Level 6 in the running game: its viewer and box, its hints, and the way out through the panel.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "record/Value.h"
#include "tests/levels/LevelTest.h"
#include "tools/drive/LevelPlayer.h"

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
    for (; steps > 0; --steps) driver.run(fmt::format("tap mc2.n{}", dial));
  }

  // Turns the dials from their start to the signs of the code, as the slides show them.
  void copyTheCode() {
    const Signs drum = signsOf("dial");
    int dial = 0;
    for (const std::string& sign : signsOf("codeSigns")) {
      turn(++dial, std::ranges::find(drum, sign) - drum.begin());
    }
  }
};

// The box listens from the second pull on, and the slide that it brings already shows the code.
TEST(Level6Art, TheSlidesAndTheHintShowTheCodeThatTheDialsCanShowOnceTheBoxListens) {
  const Signs code = signsOf("codeSigns");
  const Signs drum = signsOf("dial");
  ASSERT_EQ(code.size(), 4U);
  for (const std::string& sign : code) EXPECT_THAT(drum, Contains(sign));
  EXPECT_TRUE(
      art("things.svg").select_node("//*[@id='viewer']//use[@at='a3..'][@href='#codeCard']"));
  EXPECT_TRUE(art("hints.svg")
                  .select_node("//*[@name='mcHintContainer']/use[@at='11'][@href='#codeCard']"));
}

// Before the code is on the viewer's screen the box refuses it, and a card pinned beside it asks
// after the viewer, here and in the room; once the code is shown the card holds a blurred copy.
// The right code springs the latch at once, and the lid can be lifted straight away.
TEST_F(Level6, TheBoxTakesTheCodeOnlyOnceTheViewerHasBeenTappedTwice) {
  driver.run("tap zoom2\nexpect frame.Mtxt 2\nexpect shown.Mtxt true\nexpect shown.boxCard false");
  driver.run("tap downbtn");
  tapViewer(1);
  driver.run("tap zoom2\nexpect shown.Mtxt false");
  copyTheCode();
  driver.run(R"(
    expect level.puzzle2 undefined
    expect label.mc2 a1
    expect sounds clicknew1_1
    expect level.boxAsked true
    expect shown.boxCard true
    expect shown.boxCard.ask true
    tap downbtn
    expect shown.boxCard true
  )");

  tapViewer(1);
  driver.run(R"(
    expect shown.boxCard.copy true
    expect shown.boxCard.ask false
    tap zoom2
    expect label.boxCard askew
  )");
  turn(4, 4);  // a full turn, through four wrong codes
  driver.run("expect level.puzzle2 undefined\nexpect frame.mc2.a4 1");
  copyTheCode();
  driver.run(R"(
    expect sounds clicknew1_1,boxopen_1
    expect level.puzzle2 1
    expect label.mc2 a2
    expect locked false
    tap lock1
    expect scene zoom3
    tap downbtn
    expect shown.boxCard false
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

// A record that has lost its bar lists, or holds nonsense in them, gets back the phone that its
// state says is in hand; otherwise the box, empty and its hot spot gone, would leave no way on.
TEST_F(Level6, ARecordWithoutItsBarGetsBackThePhoneItsStateHolds) {
  const drive::LevelPlayer player(driver);
  struct Case {
    const char* variable;
    int value;
    const char* items;
  };
  for (const Case& each : {Case{"puzzle3", 1, "1"}, Case{"ipuzzle1", 4, "2"}}) {
    SCOPED_TRACE(each.variable);
    playUntil(each.variable, each.value);
    record::Object data = player.level().data().asObject();
    data.erase("invShownHint");
    data.set("invFrameHint", -7);
    driver.run(fmt::format("restart\nlevel 6\nexpect items {}", each.items));
  }
  driver.run("solve\nexpect scene cong");
}

// What the Parts have each event play, level 6's sound names ending in "_1"; "none" where they
// name no sound.
TEST_F(Level6, EachEventPlaysItsOwnSound) {
  expectHeard({
      {"tap zoom6", "none"},  // a hot spot
      {"tap Bg_hint", "hintsnd_1"},
      {"tap downbtn", "clicknew1_1"},
      {"tap levelobj", "clicknew1_1"},
      {"tap downbtn1", "clicknew1_1"},
      {"tap zoom2", "hintsnd_1"},  // the box's message, before the viewer was pulled
      {"tap downbtn\ntap zoom1", "none"},
      {"tap mc1", "clicknew1_1"},
      {"settle\ntap mc1", "clicknew1_1"},
      {"settle\ntap downbtn\ntap zoom2\ntap mc2.n1", "clicknew1_1"},
      {"tap mc2.n1\ntap mc2.n1\ntap mc2.n3\ntap mc2.n3\ntap mc2.n4", "clicknew1_1,boxopen_1"},
      {"tap lock1", "none"},
      {"tap mc3.obj1", "objsound_1"},
      {"settle\ntap item:1", "none"},
      {"tap imc1", "clicknew1_1"},
      {"settle\ntap imc1\nsettle\ntap imc1\nsettle\ntap imc1.obj2", "objsound_1"},
      {"settle\ntap closeBtn", "clicknew1_1"},
      {"tap downbtn\ntap zoom5\ndrag item:2 mc5.q1", "none"},
      {"settle\ntap mc5.gg", "none"},
      {"until scene zoom45", "objective_snd_1"},  // the panel rings the door open in silence
      {"tap downbtn1", "clicknew1_1,doorsound_1"},
      {"until scene zoom12", "levels_1"},
  });
}

}  // namespace
