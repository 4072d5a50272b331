// Level 12 in the running game: the dial box, the regulator's needle and the way out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/LevelTest.h"

namespace {

// The regulator's needle, as its art draws it: the angle of its middle on each frame, and how far
// either side of that it reaches where it crosses the band.
struct Needle {
  std::vector<std::pair<int, double>> poses;  // frame, degrees right of the top
  double halfBase = 0, length = 0;

  double angle(int frame) const {
    for (std::size_t next = 1; next < poses.size(); ++next) {
      const auto& [from, start] = poses[next - 1];
      const auto& [to, end] = poses[next];
      if (frame <= to) return start + (end - start) * (frame - from) / (to - from);
    }
    return poses.back().second;
  }
  double halfWidthAt(double radius) const {
    return std::atan(halfBase * (1 - radius / length) / radius) * 180 / std::numbers::pi;
  }
};

std::vector<double> numbersIn(const std::string& text) {
  static const std::regex number(R"(-?\d+(?:\.\d+)?)");
  std::vector<double> numbers;
  for (std::sregex_iterator each(text.begin(), text.end(), number), end; each != end; ++each) {
    numbers.push_back(std::stod(each->str()));
  }
  return numbers;
}

// The band is drawn where the needle touches it on every frame that catches the needle, and on no
// other: a player who sees the needle on the band and presses has caught it.
TEST(Level12Art, TheNeedleTouchesTheBandOnExactlyTheFramesThatCatchIt) {
  pugi::xml_document loft, regulator;
  ASSERT_TRUE(loft.load_file("levels/level12/loft.svg"));
  ASSERT_TRUE(regulator.load_file("levels/level12/zoom4.svg"));

  // The band's corners, about the gauge's middle at 0,-50: outer from, outer to, inner to, inner
  // from.
  const std::vector<double> band =
      numbersIn(loft.select_node("//*[@id='catchBand']").node().attribute("d").value());
  ASSERT_EQ(band.size(), 18U);
  const auto degrees = [](double x, double y) {
    return std::atan2(x, -(y + 50)) * 180 / std::numbers::pi;
  };
  const double from = degrees(band[0], band[1]), to = degrees(band[7], band[8]);
  const double inner = std::hypot(band[16], band[17] + 50);

  Needle needle;
  const std::vector<double> shape =
      numbersIn(loft.select_node("//*[@id='needle']/path").node().attribute("d").value());
  needle.halfBase = -shape[0];
  needle.length = -shape[3];
  std::istringstream poses(
      regulator.select_node("//*[@name='arr']/g").node().attribute("poses").value());
  for (std::string pose; std::getline(poses, pose, ';');) {
    const std::vector<double> values = numbersIn(pose);
    needle.poses.emplace_back(static_cast<int>(values[0]), values[1]);
  }
  ASSERT_FALSE(needle.poses.empty());

  // The frames of the needle's clip that catch it.
  const auto caught = [](int frame) {
    return (frame >= 83 && frame <= 105) || (frame >= 280 && frame <= 307);
  };
  const double reach = needle.halfWidthAt(inner);
  for (int frame = 1; frame <= needle.poses.back().first; ++frame) {
    const double middle = needle.angle(frame);
    const bool touches = middle + reach >= from && middle - reach <= to;
    EXPECT_EQ(touches, caught(frame)) << "frame " << frame << ", the needle at " << middle;
  }
}

class Level12 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 12\nexpect scene zoom45\ntap downbtn1"); }

  void turn(int dial, int times) {
    for (int turn = 0; turn < times; ++turn) driver.tap(fmt::format("mc2.a{}", dial));
  }

  void openDials() { driver.run("tap zoom2\ntap mc2\nsettle\nexpect label.mc2 a2"); }

  // Winds the regulator and waits for its needle to stand on the frame.
  void needleAt(int frame) {
    driver.run(fmt::format("tap zoom4\nsettle\nuntil frame.mc4.arr {}", frame));
  }
};

TEST_F(Level12, TheDialsOpenOnAnyPairTheyShowThatMakesTen) {
  openDials();
  turn(1, 8);
  driver.run("expect frame.mc2.m1 9\nexpect frame.mc2.m2 1\nexpect level.puzzle2 1");
  turn(1, 1);
  driver.run("expect frame.mc2.m1 1");
  turn(1, 8);
  turn(2, 9);
  driver.run("expect frame.mc2.m2 1\nexpect level.puzzle2 1");

  // Three and seven, reached on the second dial's tap.
  turn(1, 3);
  turn(2, 6);
  // The box's lid lifts with input on.
  driver.run("expect level.puzzle2 2\nexpect locked false\nsettle\nexpect label.mc2 a3");
  driver.run("expect frame.mc2.m1 3\nexpect frame.mc2.m2 7");
  EXPECT_FALSE(driver.canReach("mc2.a1")) << "the dials take no taps once the box is open";
  driver.run("tap mc2.obj3\nsettle\nexpect level.puzzle2 3\nexpect items 3");
}

TEST_F(Level12, TheNeedleIsCaughtOnlyInsideItsWindowsAndAMissIsSeen) {
  playUntil("puzzle4", 1);
  for (const int frame : {82, 106, 279}) {
    needleAt(frame);
    driver.run("tap mc4.clk\nexpect level.puzzle4 1\nexpect locked false");
    EXPECT_GE(std::stoi(driver.get("frame.mc4.need")), 2) << "the miss shows, at " << frame;
    driver.run("wait 320\nexpect frame.mc4.need 1\ntap downbtn");
  }
  // A miss's feedback ends on time also when the regulator was left at once.
  needleAt(150);
  driver.run("tap mc4.clk\ntap downbtn\nwait 400\nexpect scene main1");
  // Caught by a press on the drawn button itself, on the case's top.
  needleAt(280);
  driver.run("tap 641,166\nexpect level.puzzle4 2\nexpect frame.mc4.arr 298\nsettle");
  driver.run("expect label.mc4 a3\nexpect locked false");
  EXPECT_FALSE(driver.canReach("mc4.clk")) << "a second catch would give the Key twice";
  driver.run("tap mc4.obj5\nsettle\nexpect level.puzzle4 3");
}

// The lock's turn leads straight back to the room, where the door swings open.
TEST_F(Level12, TheKeyTurnsAndTheDoorSwingsOpenInTheRoomBeforeTheObjectiveShows) {
  playUntil("puzzle4", 3);
  driver.run("tap zoom5\ndrag item:5 mc5");
  int turnedAndWaiting = 0;
  while (driver.get("scene") == "zoom5") {
    if (driver.get("label.mc5") == "a2") ++turnedAndWaiting;
    driver.run("wait 20");
  }
  EXPECT_LE(turnedAndWaiting, 1) << "the turned lock holds the view";
  driver.run(R"(
    expect scene main1
    until label.mc6 a2
    expect scene main1
    until scene zoom45
    expect frame.obj1e 2
  )");
}

// With the lid up and both Buttons in the bar, the hint hands over the one in the first slot,
// and is sold under that Button's own id.
TEST_F(Level12, TheBoxsHintTakesTheButtonThatComesFirstInTheBar) {
  playUntil("puzzle2", 3);
  driver.run("expect items 3,2,1\ntap item:2\ntap imc1\nsettle\ntap Bg_hint\ntap btnConfirm");
  driver.run("settle\nexpect main.ZSarrShownHint [12251]\nexpect level.hand_move true");
}

// The sound of each event on the way out, and none where there is none.
TEST_F(Level12, EachStepSoundsAsItShould) {
  expectHeard({
      {"tap zoom1\ntap obj1", "sound"},
      {"settle\ntap downbtn\ntap zoom2\ntap mc2", "clicknew"},
      {"settle\ntap mc2.a1", "clicknew"},
      {"tap mc2.a1\ntap mc2.a1\ntap mc2.a1\ntap mc2.a2\ntap mc2.a2\ntap mc2.a2", "clicknew"},
      {"tap mc2.a2", "clicknew"},  // five and five: the box opens with no sound of its own
      {"settle", "none"},
      {"tap mc2.obj3\nsettle\ntap downbtn\ntap zoom3\ntap obj2\nsettle\ntap downbtn", "clicknew"},
      {"tap item:2\ntap imc1", "clicknew"},
      {"settle\ndrag item:1 imc1.sockets", "bookopen"},
      {"settle\ndrag item:3 imc1.sockets", "bookopen,boxopen_1"},
      {"settle\ntap imc1.iobj1\nsettle\ntap closeBtn\ntap zoom4\ndrag item:4 mc4", "keysound"},
      {"settle\ntap mc4.clk", "clicknew"},  // a miss
      {"wait 400\nuntil frame.mc4.arr 290\ntap mc4.clk", "clicknew"},
      {"settle", "draweropen"},
      {"tap mc4.obj5\nsettle\ntap downbtn\ntap zoom5\ndrag item:5 mc5", "clicknew"},
      {"until scene main1", "dooropen"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

// Left at any point after the door opened, the level comes back to its ending.
TEST_F(Level12, TheOpenDoorLeadsToTheEndingAlsoAfterLeavingTheGame) {
  playUntil("puzzle5", 1);
  driver.run("wait 1000\nexpect scene zoom45\nrestart\nlevel 12\nexpect scene main1\nwait 2000");
  driver.run("expect scene zoom45\ntap downbtn1\nexpect level.puzzle5 2\nexpect scene zoom12");
  driver.run("restart\nlevel 12\nexpect scene zoom12\nsettle\nexpect scene cong");
}

// The emptied Box stays in the bar while its close-up still shows it, and goes as that closes.
TEST_F(Level12, TheEmptiedBoxLeavesTheBarAsItsCloseUpCloses) {
  playUntil("puzzle2", 3);
  driver.run("tap item:2\nsettle\ntap imc1\nsettle\ndrag item:1 imc1.sockets\nsettle");
  driver.run("drag item:3 imc1.sockets\nsettle\ntap imc1.iobj1\nsettle\nexpect scene iner1");
  EXPECT_NE(driver.get("items").find('2'), std::string::npos) << driver.get("items");
  driver.run("tap closeBtn\nsettle");
  EXPECT_EQ(driver.get("items").find('2'), std::string::npos) << driver.get("items");
}

}  // namespace
