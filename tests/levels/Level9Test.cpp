// Level 9 in the running game: the cake against the ring it opens, and the ring's own rules.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "levels/level09/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using level09::kRingAnswer;
using level09::kRingStart;

// The faces `f1` to `f8` that a drawing of the ring takes, clockwise from the candle.
std::vector<int> facesOf(const char* id) {
  return drawnWith("levels/level09/things.svg", id, 'f', level09::kTiles);
}

class Level9 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 9\nexpect scene zoom45\ntap downbtn1"); }

  void swap(int first, int second) {
    driver.tap(fmt::format("mc2.puzz65.a{}", first));
    driver.tap(fmt::format("mc2.puzz65.a{}", second));
    driver.settle();
  }
  std::string face(int tile) { return driver.get(fmt::format("frame.mc2.puzz65.a{}", tile)); }
  void expectFaces(const std::vector<int>& faces) {
    for (int tile = 1; tile <= 8; ++tile) EXPECT_EQ(face(tile), std::to_string(faces[tile - 1]));
  }
  void solveRing() {
    swap(8, 1);
    swap(2, 3);
    swap(4, 5);
  }
};

TEST_F(Level9, TheCakeTheSolvedRingAndTheHintShowTheAnswer) {
  EXPECT_EQ(facesOf("cakeAnswer"), kRingAnswer);
  EXPECT_EQ(facesOf("cabinet"), kRingAnswer);
  EXPECT_NE(kRingStart, kRingAnswer);
}

TEST_F(Level9, OnlyRingNeighboursTradeAndTheRightRingWaitsForTheCake) {
  playUntil("puzzle3", 1);
  driver.run("expect level.puzzle4 1\nexpect level.ipuzzle1 undefined\ntap zoom3\nsettle");
  expectFaces(kRingStart);

  swap(1, 3);  // not neighbours: nothing moves, and nothing stays chosen
  expectFaces(kRingStart);
  driver.tap("mc2.puzz65.a1");
  driver.tap("mc2.puzz65.a1");  // the chosen tile stays chosen
  driver.tap("mc2.puzz65.a8");  // the ring closes over the top
  driver.settle();
  EXPECT_EQ(face(1), std::to_string(kRingStart[7]));
  EXPECT_EQ(face(8), std::to_string(kRingStart[0]));
  swap(8, 1);

  solveRing();
  expectFaces(kRingAnswer);
  driver.run("expect level.puzzle4 1\nexpect label.mc2 a2");

  // The cake seen, the board starts again from the start and takes the answer.
  driver.run("tap item:3\nexpect scene iner1\ntap closeBtn\nexpect scene zoom3");
  expectFaces(kRingStart);
  solveRing();
  driver.run("expect level.puzzle4 2\nexpect items none\nexpect label.mc2 a3");
}

TEST_F(Level9, AHotSpotClicksAsItOpensItsView) {
  driver.settle();
  driver.audio().takeStarted();
  driver.tap("zoom1");
  EXPECT_THAT(driver.audio().takeStarted(), testing::ElementsAre("clicknew1_1"));
}

// The knife's mark on the string is drawn only once the box is out; a knife dropped on the fridge
// before that is simply refused.
TEST_F(Level9, AKnifeDroppedBeforeTheStringShowsIsRefused) {
  driver.run(R"(
    tap zoom1
    tap obj1
    settle
    tap downbtn
    tap zoom2
    tap mc1
    settle
    expect label.mc1 a2
    drag item:1 mc1
    settle
    expect level.puzzle2 1
    expect items 1
  )");
}

TEST_F(Level9, TheKeyTurnsAndTheDoorStandsOpenBeforeTheEnding) {
  playUntil("puzzle4", 4);
  driver.run(R"(
    tap downbtn1
    settle
    tap zoom4
    drag item:2 mc3
    expect level.puzzle5 1
    until label.mc3 a2
    expect scene zoom4
    expect level.puzzle5 2
    until scene zoom12
  )");
}

TEST_F(Level9, OnceTheRoomsHintHasShownTheCabinetItShowsTheDoor) {
  playUntil("puzzle4", 3);
  // The cabinet's hint is free, since its close view was opened from the room; the door's is not.
  driver.run(R"(
    tap Bg_hint
    settle
    expect frame.BGHintpath_mc 3
    tap Bg_hint
    tap btnConfirm
    settle
    expect frame.BGHintpath_mc 4
  )");
}

}  // namespace
