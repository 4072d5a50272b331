// Level 13 in the running game: the mailbox's lamps, the cabinet's keys and wheels, and the way
// out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "levels/level13/Puzzles.h"
#include "tests/levels/LevelTest.h"

namespace {

using level13::kLampRuns;
using level13::LampRuns;
using level13::TwinWheels;

// The lamps' rules, with the answer drawn on the Clue Paper.
TEST(LampRuns, EachTapIsComparedAtItsOwnPlaceInEveryRun) {
  LampRuns runs;
  for (int tap = 1; tap < 4; ++tap) EXPECT_EQ(runs.tap(1).tap, LampRuns::Tap::Counted);
  EXPECT_EQ(runs.tap(1).tap, LampRuns::Tap::Completed);
  EXPECT_EQ(runs.position(), 0);

  // A tap that fits the first run's place does not stop a later one from finishing another run.
  EXPECT_EQ(runs.tap(1).lamp, 1);
  const LampRuns::Result second = runs.tap(3);
  EXPECT_EQ(second.tap, LampRuns::Tap::Completed);
  EXPECT_EQ(second.lamp, 3);

  // The fourth place belongs to the first lamp's run alone, and a run has no fifth.
  for (int lamp : {2, 2, 1}) runs.tap(lamp);
  EXPECT_EQ(runs.tap(2).tap, LampRuns::Tap::Wrong);
  EXPECT_EQ(runs.position(), 0);
}

TEST(TwinWheels, MeetUprightOnlyWhenTheFirstButtonLeadsByThree) {
  TwinWheels wheels;
  EXPECT_FALSE(wheels.solved());
  wheels.turn(1);
  wheels.turn(2);
  EXPECT_EQ(wheels.angle(1), TwinWheels::kStart[0]);
  EXPECT_EQ(wheels.angle(2), TwinWheels::kStart[1]);
  for (int tap = 0; tap < 3; ++tap) wheels.turn(1);
  EXPECT_TRUE(wheels.solved());

  TwinWheels back;
  for (int tap = 0; tap < 8; ++tap) back.turn(2);
  EXPECT_FALSE(back.solved());
  back.turn(2);
  EXPECT_TRUE(back.solved()) << "nine turns the other way come round to the same place";
  EXPECT_EQ(back.angle(1), 0);
}

// The Clue Paper shows each lamp in the mailbox's order, with a stroke for each tap of its run.
TEST(Level13Art, TheCluePaperDrawsTheLampsRuns) {
  pugi::xml_document hall;
  ASSERT_TRUE(hall.load_file("levels/level13/hall.svg"));
  for (int lamp = 1; lamp <= level13::kLamps; ++lamp) {
    const pugi::xml_node clue =
        hall.select_node(fmt::format("//*[@id='clueLamp{}']", lamp).c_str()).node();
    ASSERT_TRUE(clue) << lamp;
    const pugi::xml_node strokes = clue.find_child_by_attribute("href", "#tapStroke");
    EXPECT_EQ(std::stoi(strokes.attribute("repeat").value()), kLampRuns[lamp - 1].size())
        << "lamp " << lamp;
  }
}

// The rows of sockets under the lamps are alike, so that none tells how long its lamp's run is.
TEST(Level13Art, TheRowsOfPipsUnderTheLampsAreAlike) {
  pugi::xml_document clips;
  ASSERT_TRUE(clips.load_file("levels/level13/clips.svg"));
  std::vector<std::size_t> frames;
  for (int lamp = 1; lamp <= level13::kLamps; ++lamp) {
    const pugi::xml_node row =
        clips.select_node(fmt::format("//*[@name='marks{}']", lamp).c_str()).node();
    ASSERT_TRUE(row) << lamp;
    frames.push_back(std::distance(row.children("g").begin(), row.children("g").end()));
  }
  EXPECT_EQ(frames, std::vector<std::size_t>(frames.size(), frames.front()));
  EXPECT_EQ(
      clips.select_nodes("//*[@r='3.6' and not(ancestor::*[starts-with(@name,'marks')])]").size(),
      4U * level13::kLamps)
      << "an empty socket for each pip of the longest run, under every lamp";
}

// Where a wheel's middle lands in its file, and at what scale: the translations and scales of it
// and the groups around it. A turn about its own middle moves nothing.
struct Placed {
  double x = 0, y = 0, scale = 1;
};

Placed placedAt(pugi::xml_node node) {
  Placed placed{node.attribute("x").as_double(), node.attribute("y").as_double(), 1};
  static const std::regex step(R"((translate|scale)\(([-\d.]+)[ ,]*([-\d.]*)\))");
  for (; node; node = node.parent()) {
    const std::string transform = node.attribute("transform").value();
    std::vector<std::smatch> steps(std::sregex_iterator(transform.begin(), transform.end(), step),
                                   std::sregex_iterator());
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      const double first = std::stod((*it)[2]);
      if ((*it)[1] == "scale") {
        placed = {placed.x * first, placed.y * first, placed.scale * first};
      } else {
        placed.x += first;
        placed.y += (*it)[3].length() > 0 ? std::stod((*it)[3]) : 0;
      }
    }
  }
  return placed;
}

// The moon's face lies `reach` beyond each wheel's middle, towards the other wheel: the halves
// meet only where the wheels stand twice that apart, in the puzzle, its reward and on the cabinet.
TEST(Level13Art, TheWheelsStandWhereTheHalvesOfTheMoonMeet) {
  pugi::xml_document hall;
  ASSERT_TRUE(hall.load_file("levels/level13/hall.svg"));
  const pugi::xml_node face = hall.select_node("//*[@id='wheelFace']").node();
  const std::string with = face.attribute("with").value();
  const double reach = std::stod(with.substr(with.find("reach=") + 6));
  ASSERT_TRUE(face.select_node("//*[@href='#moonFace' and @x='{side*reach}']"));

  for (const char* file : {"zoom41.svg", "zoom14.svg", "clips.svg"}) {
    pugi::xml_document art;
    ASSERT_TRUE(art.load_file(fmt::format("levels/level13/{}", file).c_str()));
    std::vector<Placed> wheels;
    for (const pugi::xpath_node& use : art.select_nodes("//*[@href='#wheelFace']")) {
      wheels.push_back(placedAt(use.node()));
    }
    ASSERT_FALSE(wheels.empty()) << file;
    ASSERT_EQ(wheels.size() % 2, 0U) << file;
    for (std::size_t left = 0; left < wheels.size(); left += 2) {
      const Placed& one = wheels[left];
      const Placed& other = wheels[left + 1];
      EXPECT_NEAR((other.x - one.x) / one.scale, 2 * reach, 0.01) << file << " pair " << left / 2;
      EXPECT_NEAR(other.y, one.y, 0.01) << file << " pair " << left / 2;
    }
  }
}

class Level13 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 13\nexpect scene zoom45\ntap downbtn1"); }

  void tapLamp(int lamp, int times = 1) {
    for (int tap = 0; tap < times; ++tap) driver.tap(fmt::format("mc1.q{}", lamp));
  }
};

TEST_F(Level13, TheLampsCountOnlyOnceThePaperWasRead) {
  driver.run("tap zoom1\ntap mc1.front\nsettle\nexpect label.mc1 a2");
  tapLamp(1, 4);
  driver.run(
      "expect frame.mc1.q1 1\nexpect frame.mc1.marks1 1\nexpect level.puzzle1a undefined\ntap "
      "downbtn");

  playUntil("ipuzzle1", 2);
  driver.run("tap zoom1\nsettle");
  tapLamp(1, 2);
  driver.run("expect frame.mc1.marks1 3");
  // No run has the third lamp in third place: the tap is wrong, seen on every lamp, and the run
  // is gone.
  tapLamp(3);
  driver.run("expect frame.mc1.q1 3\nexpect frame.mc1.q2 3\nexpect locked true");
  driver.run("wait 250\nexpect frame.mc1.q1 1\nexpect frame.mc1.marks1 1\nexpect locked false");

  tapLamp(1, 4);
  tapLamp(2, 3);
  driver.run("expect frame.mc1.q1 2\nexpect frame.mc1.q2 2\nexpect level.puzzle1 1");
  tapLamp(3, 2);
  driver.run("expect level.puzzle1 2\nsettle\nexpect label.mc1 a3\nexpect items 4,3,2,1");
  EXPECT_FALSE(driver.canReach("mc1.q1")) << "a run at the inner door would set the lamps back";
}

// Counted out right before the Clue Paper was read, the lamps stay dark, and a card by the
// mailbox asks after the paper, in the close-up and in the hall, for good; once the paper is read
// it shows a rough copy, and it goes with the inner door's latch.
TEST_F(Level13, LampsCountedOutBeforeThePaperBringTheCardThatAsksAfterIt) {
  driver.run("tap zoom1\ntap mc1.front\nsettle\nexpect shown.lampCard false");
  tapLamp(1, 4);
  tapLamp(2, 3);
  driver.run("wait 400\nexpect shown.lampCard false");
  driver.run("tap mc1.q3\ntap mc1.q3\nexpect sounds none\nexpect frame.mc1.q3 1");
  driver.run("expect shown.lampCard true\nexpect shown.lampCard.ask true\nexpect level.puzzle1 1");
  driver.run("wait 1000\nexpect label.lampCard askew\ntap downbtn\nexpect shown.lampCard true");
  driver.run("restart\nlevel 13\nexpect shown.lampCard true\nexpect label.lampCard askew");

  playUntil("ipuzzle1", 2);
  driver.run("expect shown.lampCard.ask false\nexpect shown.lampCard.copy true\ntap zoom1");
  driver.run("expect shown.lampCard.copy true");
  tapLamp(1, 4);
  tapLamp(2, 3);
  tapLamp(3, 2);
  driver.run("expect level.puzzle1 2\nexpect shown.lampCard false");
}

// Each lamp has its own row of pips, as long as its run, and the open run's taps fill the row of
// the lamp whose run took the latest of them, also after leaving the mailbox and coming back.
TEST_F(Level13, TheTapsOfARunFillTheRowOfPipsUnderItsOwnLamp) {
  playUntil("puzzle1", 1);
  const auto expectPips = [&](const std::array<int, 3>& filled) {
    for (int lamp = 1; lamp <= 3; ++lamp) {
      EXPECT_EQ(driver.get(fmt::format("frame.mc1.marks{}", lamp)),
                std::to_string(filled[lamp - 1] + 1))
          << lamp;
    }
  };
  driver.run("tap zoom1\nsettle");
  expectPips({0, 0, 0});
  tapLamp(3);
  expectPips({0, 0, 1});
  driver.run("tap downbtn\ntap zoom1\nsettle");
  expectPips({0, 0, 1});  // the run is still open
  tapLamp(3);
  driver.run("expect frame.mc1.q3 2");
  expectPips({0, 0, 0});
  tapLamp(1);
  expectPips({1, 0, 0});
  // The square's run has a square in second place: it takes the tap, and its row shows how far
  // the run has come.
  tapLamp(2);
  expectPips({0, 2, 0});
  tapLamp(2);
  driver.run("expect frame.mc1.q2 2");
  expectPips({0, 0, 0});
}

// Each of the mailbox's doors opens where it is drawn, and only when it is its turn: the front
// first, then the inner door below it with its latch.
TEST_F(Level13, TheMailboxOpensOnlyWhereItsDoorIs) {
  driver.run("tap zoom1\ntap 709,519\nsettle\nexpect label.mc1 a1");
  driver.run("tap 585,312\nsettle\nexpect label.mc1 a2");
  playUntil("puzzle1", 2);
  driver.run("tap zoom1\nsettle\nexpect label.mc1 a3\ntap 585,290\nsettle\nexpect label.mc1 a3");
  driver.run("tap 709,519\nsettle\nexpect label.mc1 a4");
}

// Runs finished on an earlier visit count; with a lamp dark the inner door waits for the next.
// The tick under each lamp tells which runs are counted, lit or not, and the sprung latch that
// the door is free.
TEST_F(Level13, ADarkLampHoldsTheInnerDoorUntilTheNextVisit) {
  playUntil("puzzle1", 1);
  driver.run("tap zoom1");
  tapLamp(1, 4);
  tapLamp(2, 3);
  driver.run("tap downbtn\ntap zoom1\nexpect frame.mc1.q1 1");
  driver.run("expect shown.mc1.f1 true\nexpect shown.mc1.f2 true\nexpect shown.mc1.f3 false");
  tapLamp(2, 2);
  tapLamp(3);
  driver.run("wait 250\nexpect frame.mc1.q2 1\nexpect frame.mc1.marks1 1");
  driver.run("expect shown.mc1.f1 true\nexpect shown.mc1.f2 true\nexpect frame.mc1.latch 1");
  driver.run(
      "tap mc1.q3\ntap mc1.q3\nexpect sounds clicknew\nsettle\nexpect level.puzzle1 2\nexpect "
      "label.mc1 a2");
  driver.run("expect shown.mc1.f3 true\nexpect frame.mc1.latch 2");
  // The hint sends the player out and back, not to an inner door that does not answer yet.
  driver.run("tap Bg_hint\nexpect shown.DownHintpath_mc true");
  driver.run("tap downbtn\ntap zoom1\nsettle\nexpect label.mc1 a3");
}

// The hall shows the cabinet behind the mailbox from the start, and the emptied mailbox swings
// aside in its own close-up, so that the cabinet of the goal is never another thing. Its plates
// then show large, and they are the cabinet's own: the view moves on to it, where they take keys.
TEST_F(Level13, TheEmptiedMailboxSwingsAsideBeforeTheCabinetsEyes) {
  driver.run("expect shown.mc6 true\nexpect shown.mc1 true\nexpect shown.m1 false");
  playUntil("puzzle1", 3);
  driver.run("tap zoom1\ntap mc1.obj1\nuntil level.puzzle1 4\nwait 100\nexpect scene zoom1");
  driver.run(
      "expect locked true\nsettle\nexpect level.puzzle1 4\nexpect scene zoom6\nexpect locked "
      "false");
  driver.run("drag item:5 mc6.lock3\nsettle\nexpect level.puzzle8 1");
  driver.run("tap downbtn\nexpect shown.mc6 true\nexpect shown.mc1 false\nexpect shown.m1 true");
}

// A game left while the mailbox swings comes back to the cabinet's close-up.
TEST_F(Level13, AGameLeftAsTheMailboxSwingsResumesAtTheCabinet) {
  playUntil("puzzle1", 3);
  driver.run("tap zoom1\ntap mc1.obj1\nuntil level.puzzle1 4\nwait 100\nexpect scene zoom1");
  driver.run("expect locked true\nrestart\nlevel 13");
  driver.run("settle\nexpect scene zoom6\nexpect label.mc6 a1");
}

// A second tap where the back button sat in a close-up opens nothing in the hall.
TEST_F(Level13, TheBackButtonsPlaceInTheHallIsNoHotSpot) {
  driver.run("tap zoom5\ntap downbtn\nexpect scene main1");
  for (const char* place : {"65,655", "30,620", "100,690"}) {
    driver.run(fmt::format("tap {}\nsettle\nexpect scene main1", place));
  }
}

TEST_F(Level13, EachKeyFitsOnlyThePlateOfItsSignAndTheFifthLightsTheWheels) {
  playUntil("puzzle1", 4);
  driver.run(
      "tap zoom6\ndrag item:1 mc6.lock1\nexpect level.puzzle6 undefined\nexpect level.puzzle10 "
      "undefined");
  driver.run("drag item:1 mc6.lock5\nsettle\nexpect level.puzzle10 1\nexpect label.mc6.lock5 a2");
  driver.run(
      "drag item:2 mc6.lock1\nsettle\ndrag item:3 mc6.lock4\nsettle\ndrag item:4 "
      "mc6.lock2\nsettle");
  driver.run("expect label.mc6 a1\ndrag item:5 mc6.lock3\nsettle\nexpect label.mc6 a2");
  driver.run("expect items none\ntap mc6.zoom41\nexpect scene zoom41");
}

TEST_F(Level13, TheWheelsOpenTheCabinetOnTheMoonKeyAndTheStar) {
  playUntil("puzzle10", 1);
  // Taps made while the wheels turn are all counted.
  driver.run("tap zoom41\ntap puz41.w1\ntap puz41.w2\nsettle\nexpect level.puzzle6 1");
  driver.run("tap puz41.w1\ntap puz41.w1\ntap puz41.w1");
  driver.run("until scene zoom14\nuntil scene zoom13\nexpect level.puzzle25 1");
  driver.run("expect level.puzzle6 2\nexpect main.StarBox_Count 1\nsettle");
  driver.run("expect scene zoom6\ntap mc6.obj6\nsettle\nexpect scene zoom45");
  driver.run("tap downbtn1\nexpect level.puzzle6 4\nexpect scene main1");
}

// A paid skip leads straight to the open cabinet, and no confirmation outlives the wheels.
TEST_F(Level13, ASkipOpensTheCabinetWithoutTheReward) {
  playUntil("puzzle10", 1);
  driver.run("tap zoom41\ntap skipbtn\ntap btn1\nsettle\nexpect level.puzzle6 2");
  driver.run("expect level.puzzle25 undefined\nexpect scene zoom6\nexpect label.mc6 a3");
}

// From the turn of the street door's lock to the objective screen no hint can be bought for the
// key that it took: the lock, the way back and the door hold input until the screen shows.
TEST_F(Level13, TheDoorLeadsToTheEndingWithNoHintToBeBoughtOnTheWay) {
  playUntil("puzzle6", 3);
  driver.run("expect scene zoom45\ntap downbtn1\nexpect level.puzzle6 4");
  driver.run("tap zoom7\ndrag item:6 mc7");
  while (driver.get("scene") != "zoom45") {
    ASSERT_EQ(driver.get("locked"), "true") << "in " << driver.get("scene");
    driver.run("wait 50");
  }
  driver.run("expect level.puzzle11 1\ntap downbtn1\nexpect level.puzzle11 2");
  driver.run("expect scene zoom12\nsettle\nexpect scene cong");
}

// The sound of each event, from the first key to the street door, and none where there is none:
// not at the lamps' inner door, the cabinet's fifth lock or its opening, nor the door.
TEST_F(Level13, EachStepSoundsAsItShould) {
  expectHeard({
      {"tap zoom2\ntap obj2", "collect"},
      {"settle\ntap downbtn\ntap zoom3\ntap obj33", "collect"},
      {"settle\ntap obj3\nsettle\ntap downbtn\ntap zoom1\ntap mc1.front", "mailbox"},
      {"settle\ntap mc1.q1", "none"},  // the paper is unread
      {"wait 400\ntap downbtn\ntap item:7\ntap imc1", "clicknew"},
      {"settle\ntap closeBtn\ntap zoom1\ntap mc1.q1\ntap mc1.q1\ntap mc1.q3", "clicknew"},  // wrong
      {"wait 300\ntap mc1.q1\ntap mc1.q1\ntap mc1.q1\ntap mc1.q1", "clicknew"},
      {"tap mc1.q2\ntap mc1.q2\ntap mc1.q2\ntap mc1.q3\ntap mc1.q3", "clicknew"},
      {"settle", "none"},
      {"tap mc1.inner", "mailbox"},
      {"settle\ntap mc1.obj1", "collect"},
      {"settle\ndrag item:1 mc6.lock5", "clicknew"},
      {"settle\ndrag item:2 mc6.lock1\nsettle\ntap downbtn\ntap zoom4\ntap obj4\nsettle\ntap "
       "downbtn\ntap zoom5\ntap obj5\nsettle\ntap downbtn\ntap zoom6\ndrag item:3 "
       "mc6.lock4\nsettle\ndrag item:4 mc6.lock2\nsettle\ndrag item:5 mc6.lock3",
       "clicknew"},
      {"settle", "none"},
      {"tap mc6.zoom41\ntap puz41.w1", "puz2"},
      {"tap puz41.w1\ntap puz41.w1\nuntil scene zoom14", "minis"},
      {"until scene zoom13", "minis,soundBg"},  // the star, and the music again
      {"until scene zoom6", "none"},            // the cabinet opens
      {"settle\ntap mc6.obj6", "collect"},
      {"settle", "objective_snd"},
      {"tap downbtn1\ntap zoom7\ndrag item:6 mc7", "clicknew"},
  });
  // The turned lock leads straight back to the hall, whose door opens without a sound.
  int turnedAndWaiting = 0;
  while (driver.get("scene") == "zoom7") {
    if (driver.get("label.mc7") == "a2") ++turnedAndWaiting;
    driver.run("wait 20");
  }
  EXPECT_LE(turnedAndWaiting, 1) << "the turned lock holds the view";
  driver.run(
      "until label.door a2\nexpect sounds none\nuntil scene zoom45\nexpect sounds objective_snd");
  driver.run("tap downbtn1\nexpect sounds clicknew,levels");
}

// A key let go in its lock leaves input on, so that the next key can follow at once.
TEST_F(Level13, AKeyInItsLockLeavesInputOn) {
  playUntil("puzzle6", 1);
  driver.run("tap zoom6\nsettle\ndrag item:4 mc6.lock2\nexpect locked false");
}

}  // namespace
