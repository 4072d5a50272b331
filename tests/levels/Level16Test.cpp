// Level 16 in the running game: the two halves of the cabinet's code against its wheels, the
// poster, the cleaner made whole, the keyhole's cover and the way out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>

#include "levels/level16/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level16;

const char* const kArt = "levels/level16/laundry.svg";

TEST(Level16Art, TheRailTheCareGuideTheHintAndTheSolutionGiveTheCabinetsCode) {
  // The rail draws garment g + 1 in each place, the guide sign s<g + 1> for garment g.
  const std::vector<int> rail = drawnWith(kArt, "airingRail", 'g', 4);
  const std::vector<int> guide = drawnWith(kArt, "careGuide", 's', 4);
  std::vector<int> read;
  for (const int garment : rail) read.push_back(guide.at(garment - 1));
  EXPECT_EQ(read, ansarr3) << "the care sign of each garment on the rail, in its order";
  for (std::size_t place = 0; place < kRail.size(); ++place) {
    EXPECT_EQ(rail[place], kRail[place] + 1);
  }
  EXPECT_EQ(drawnWith(kArt, "cabinetCode", 'c', 4), ansarr3);
  EXPECT_EQ(wheelsSetBySolution(16, "mc3", "n", 4), ansarr3);
  EXPECT_NE(ansarr3, std::vector<int>(4, 1)) << "a code unlike the wheels' start";
  for (const int sign : ansarr3) EXPECT_LT(sign, kWheelFrames);
  // Neither half is the code by itself: the guide's own order gives other signs.
  EXPECT_NE(guide, ansarr3);
}

TEST(Level16Art, ThePosterTilesAndTheSolutionMakeThePictureWhole) {
  const std::vector<int> drawn = drawnWith(kArt, "posterTile", 'p', 6);
  EXPECT_EQ(drawn, std::vector<int>(kPieceOn.begin(), kPieceOn.end()));
  EXPECT_EQ(tilesSetBySolution(16, "mc2", "a", puzz65frmArr), puzz65crctArr);
  EXPECT_NE(puzz65crctArr, puzz65frmArr);
  for (int place = 1; place <= 6; ++place) {
    EXPECT_EQ(kPieceOn.at(puzz65crctArr.at(place - 1) - 1), place) << "place " << place;
  }
}

class Level16 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 16\nexpect scene zoom45\ntap downbtn1"); }

  void setWheels(const std::vector<int>& frames) {
    for (std::size_t wheel = 0; wheel < frames.size(); ++wheel) {
      const std::string path = fmt::format("mc3.a{}", wheel + 1);
      while (driver.get("frame." + path) != std::to_string(frames[wheel])) {
        driver.tap(fmt::format("mc3.n{}", wheel + 1));
      }
    }
    driver.settle();
  }

  void swap(int first, int second) {
    driver.tap(fmt::format("mc2.a{}", first));
    driver.tap(fmt::format("mc2.a{}", second));
    driver.settle();
  }
  void expectTiles(const std::vector<int>& faces) {
    for (int tile = 1; tile <= 6; ++tile) {
      EXPECT_EQ(driver.get(fmt::format("frame.mc2.a{}", tile)), std::to_string(faces[tile - 1]));
    }
  }

  // Follows the solution until the flag is set, and goes back to the room.
  void playUntilSet(const std::string& flag) {
    while (driver.get("level." + flag) != "true") {
      if (driver.get("scene") == "cong") throw drive::Failure(flag + " was never set");
      driver.run("step");
    }
    driver.settle();
    for (const char* wayOut : {"closeBtn", "downbtn"}) {
      if (driver.canReach(wayOut)) driver.tap(wayOut);
    }
  }

  void openCabinetsLock() { driver.run("tap zoom3\ntap mc3\nsettle\nexpect label.mc3 a2"); }
};

// The right code does not open the cabinet until both halves were seen, in either order; then the
// next step that leaves the wheels on it does. Its first refusal pins a card by the cabinet that
// asks after both halves, rocks and is left askew, and stays until the cabinet is open.
TEST_F(Level16, TheCabinetWaitsForBothHalvesOfItsCodeAndItsCardAsksAfterThem) {
  playUntilSet("objtaken_1");
  driver.run("expect level.clueseen1 true");
  openCabinetsLock();
  driver.run("expect shown.card false");
  // A wheel runs through its six signs and never shows its spare frame.
  for (int tap = 0; tap < kWheelFrames - 1; ++tap) driver.tap("mc3.n2");
  driver.run("expect frame.mc3.a2 1\nexpect shown.card false");
  setWheels(ansarr3);
  driver.run("expect level.puzzle3 1\nexpect label.mc3 a2\nexpect shown.Mtxt false");
  driver.run("expect shown.card true\nexpect label.card askew\nexpect level.cabinetAsked true");
  driver.run("expect shown.card.railSeen true\nexpect shown.card.guideAsk true\ntap downbtn");
  driver.run("settle\nexpect shown.card true\nexpect label.card askew");  // and in the room

  driver.run("tap item:1\ntap imc1\nsettle\nexpect level.clueseen3 true\ntap closeBtn");
  openCabinetsLock();
  driver.run("expect shown.card true\nexpect shown.card.guideSeen true");
  driver.run("expect shown.card.guideAsk false");
  // The right signs: the cabinet takes no input from the winning turn until its doors stand open.
  for (std::size_t wheel = 0; wheel < ansarr3.size(); ++wheel) {
    const std::string path = fmt::format("mc3.a{}", wheel + 1);
    while (driver.get("frame." + path) != std::to_string(ansarr3[wheel])) {
      driver.tap(fmt::format("mc3.n{}", wheel + 1));
    }
  }
  driver.run("expect level.puzzle3 2\nexpect locked true\nwait 450\nexpect locked true");
  driver.run("expect label.mc3 a2\nuntil label.mc3 a3");
  driver.run("expect level.puzzle3 3\nuntil scene zoom3\nexpect label.mc3 a3");
  driver.run("expect shown.card false\nsettle\ntap downbtn\nsettle\nexpect shown.card false");
  driver.run("expect items 4");  // the Book has served; the body is still to be built
}

TEST_F(Level16, TheBookReadBeforeTheCupboardArmsTheCabinetAsWell) {
  driver.run("tap zoom2");
  swap(1, 4);
  swap(2, 3);
  swap(2, 6);
  swap(4, 5);
  driver.run("expect level.puzzle2 1\ntap mc2.obj1\nsettle\ntap downbtn");
  driver.run("tap item:1\ntap imc1\nsettle\nexpect level.clueseen2 true\ntap closeBtn");
  driver.run("tap zoom1\ntap mc1\nsettle");
  driver.run("expect level.clueseen3 true\ntap downbtn");
  openCabinetsLock();
  setWheels(ansarr3);
  driver.run("expect level.puzzle3 3");
}

TEST_F(Level16, AnyTwoTilesTradeFacesAndTheBoardStartsAgainOnEveryVisit) {
  driver.run("tap zoom2");
  expectTiles(puzz65frmArr);
  driver.run("tap mc2.a3\ntap mc2.a3");  // the chosen tile again: nothing moves
  expectTiles(puzz65frmArr);
  driver.run("tap mc2.a4\nsettle");
  expectTiles({1, 2, 4, 3, 5, 6});  // not side by side, yet they trade
  swap(1, 6);
  expectTiles({6, 2, 4, 3, 5, 1});
  driver.run("tap mc2.a2\ntap downbtn\ntap zoom2\nsettle");
  expectTiles(puzz65frmArr);  // and nothing is left chosen
  driver.run("tap mc2.a5\ntap mc2.a6\nsettle");
  expectTiles({1, 2, 3, 4, 6, 5});
}

// With its second part in, the whole cleaner stands on the mat long enough to be seen, then goes to
// the bar by itself and takes the body's place there, and the emptied close-up closes on the view
// it was opened from. A game left while it stood there shows it again when the body is looked at.
TEST_F(Level16, TheWholeCleanerIsSeenThenTakesTheBodysPlaceInTheBar) {
  playUntilSet("objtaken_3");
  driver.run("tap item:4\ndrag item:2 imc2\nexpect items 3,4");
  driver.run("drag item:3 imc2\nuntil label.imc2 a2\nwait 400");
  driver.run("expect shown.imc2.obj5 true\nexpect shown._tween false\nexpect items 4");
  driver.run("restart\nlevel 16\nexpect items 4\ntap zoom5\ntap item:4\nexpect label.imc2 a2");
  driver.run("expect shown.imc2.obj5 true\nsettle\nexpect scene zoom5\nexpect items 5");
  driver.run("restart\nlevel 16\nexpect items 5");
}

// Both parts go in, in either order, and the second one makes the cleaner whole.
TEST_F(Level16, ThePartsFitTheirSocketsInEitherOrder) {
  playUntilSet("objtaken_3");
  driver.run("tap item:4\nexpect frame.imc2.a1 1\nexpect frame.imc2.a2 1");
  driver.run("drag item:2 imc2\nexpect level.i_hit2 true\nexpect frame.imc2.a2 2");
  driver.run("expect label.imc2 a1\ntap closeBtn\ntap item:4\nexpect frame.imc2.a2 2");
  driver.run("drag item:3 imc2\nexpect level.i_hit1 true\nuntil label.imc2 a2");
}

// A hint asked in the cleaner's close-up while the Book is unread points at the close button, and
// the Book's hint is offered only once the close-up has closed.
TEST_F(Level16, TheBooksHintFromTheCleanerWaitsForTheCloseButton) {
  playUntilSet("objtaken_1");
  driver.run("expect items 1,4\ntap item:4\ntap Bg_hint\nsettle");
  driver.run("expect shown.hintGlow true\nexpect shown.slotGlow false\ntap closeBtn\nsettle");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
  driver.run("settle\nexpect scene main1\nexpect shown.slotGlow true");
}

// The key let go on the door beside the keyhole's cover leaves the cover be; let go on the cover
// while it hangs over the hole, it rattles the cover on its pin, and the cover falls back over the
// hole, so that the hole is never seen free while the key is refused. A tap swings the cover
// aside, and the key then opens the door.
TEST_F(Level16, TheKeyLetGoOnTheHangingCoverRattlesIt) {
  playUntilSet("objtaken_6");
  driver.run("tap zoom6\ndrag item:6 300,500\nsettle\nexpect frame.mc6.keyCover 1");
  driver.run("drag item:6 mc6.keyCover\nexpect label.mc6.keyCover wobble\nwait 200");
  EXPECT_GT(std::abs(driver.shown("mc6.keyCover").pose().rotation), 1) << "it rattles";
  driver.settle();
  driver.run("expect label.mc6.keyCover askew\nexpect level.puzzle6 undefined\nexpect items 6");
  EXPECT_NEAR(driver.shown("mc6.keyCover").pose().rotation, 0, 0.5) << "and hangs over the hole";
  driver.run("tap mc6\nsettle\ndrag item:6 mc6.q1\nexpect level.puzzle6 2");
}

// The door opens only with the key in its keyhole, is seen open, and the objective screen then
// leads only on to the ending, which has no way back; a game left on the way comes back to it.
TEST_F(Level16, TheKeyOpensTheDoorAndTheEndingHasNoWayBack) {
  playUntil("puzzle6", 1);
  driver.run("tap zoom6\ndrag item:6 mc6\nexpect level.puzzle6 1");  // beside the keyhole
  driver.run("drag item:6 mc6.q1\nuntil label.mc6 a3\nexpect scene zoom6\nuntil scene zoom45");
  driver.run("expect frame.obj1e 2\nexpect level.puzzle6 2");
  driver.run("restart\nlevel 16\nuntil scene zoom45\nexpect frame.obj1e 2");
  driver.run("tap downbtn1\nexpect level.puzzle6 3\nexpect scene zoom12");
  driver.run("restart\nlevel 16\nexpect scene zoom12\nsettle\nexpect scene cong");
}

// The sound of each thing done in the utility room, or none, walked through from the first tap to
// the open door: each row is a driver command and the sounds that it starts.
TEST_F(Level16, EachThingDoneSoundsAsItShould) {
  expectHeard({
      {"tap zoom4", "none"},  // a hot spot opens its close-up in silence
      {"tap obj4", "collect"},
      {"settle\ntap downbtn", "clicknew"},
      {"settle\ntap zoom1\ntap mc1", "clicknew1"},
      {"settle\ntap downbtn\nsettle\ntap zoom2\ntap mc2.a1", "none"},  // a tile chosen
      {"tap mc2.a4", "swap"},
      {"settle\ntap mc2.a2\ntap mc2.a3\nsettle\ntap mc2.a2\ntap mc2.a6\nsettle\ntap mc2.a4",
       "none"},
      {"tap mc2.a5", "swap"},
      {"settle\ntap mc2.obj1", "collect"},
      {"settle\ntap downbtn\nsettle\ntap item:1\ntap imc1", "clicknew1"},
      {"settle\ntap closeBtn", "clicknew"},
      {"settle\ntap zoom3\ntap mc3", "clicknew1"},
      {"settle\ntap mc3.n1", "clicknew"},  // a wheel
      {"tap mc3.n1\ntap mc3.n1\ntap mc3.n3\ntap mc3.n3\ntap mc3.n3\ntap mc3.n3\ntap mc3.n4",
       "clicknew,draw"},                        // the cabinet opens
      {"until scene zoom13", "minis,soundBg"},  // the star, and the music after it
      {"until scene zoom3\nsettle\ntap mc3.obj2", "collect"},
      {"settle\ntap mc3.obj3", "none"},  // the knob is taken in silence
      {"settle\ntap downbtn\nsettle\ntap item:4\ndrag item:3 imc2", "clicknew"},
      {"drag item:2 imc2", "clicknew"},
  });
  // The whole cleaner goes to the bar by itself, and the close-up closes on the room.
  driver.run(
      "settle\nexpect items 5\nexpect scene main1\ntap zoom5\nsettle\ndrag item:5 mc5\nexpect "
      "sounds vacuum\nsettle");
  driver.run("tap mc5.obj6\nexpect sounds collect\nsettle\ntap downbtn\nsettle");
  driver.run("tap zoom6\ntap mc6\nexpect sounds clicknew1\nsettle");
  driver.run(
      "drag item:6 mc6.q1\nexpect sounds key\nuntil scene zoom45\nexpect sounds objective_snd");
}

}  // namespace
