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

// Every sound that the walk through the kitchen makes, command by command, each with the level's
// own ending "_1"; "none" where a step is silent.
TEST_F(Level9, EachStepSoundsAsTheKitchenAsksAndTheRestIsSilent) {
  const std::vector<Heard> walk = {
      {"tap zoom1", "clicknew1_1"},
      {"tap obj1", "objcollect_1,collect_1"},
      {"settle", "none"},
      {"tap downbtn", "clicknew1_1"},
      {"tap zoom2", "clicknew1_1"},
      {"tap mc1", "fridgeopen_1"},
      {"settle", "none"},
      {"tap mc1", "clicknew1_1"},
      {"settle", "none"},
      {"drag item:1 300,600", "none"},
      {"settle", "none"},
      {"drag item:1 mc1.n1", "knifecut_1"},
      {"settle", "none"},
      {"tap mc1", "clicknew1_1"},
      {"settle", "none"},
      {"tap mc1.obj2", "objcollect_1,collect_1"},
      {"settle", "none"},
      {"tap item:3", "clicknew1_1"},
      {"tap closeBtn", "clicknew1_1"},
      {"tap Bg_hint", "hintsnd_1"},
      {"tap downbtn", "clicknew1_1"},
      {"tap zoom3", "clicknew1_1"},
      {"tap mc2", "clicknew1_1"},
      {"settle", "none"},
      {"tap mc2.puzz65.a8", "collect_1"},
      {"tap mc2.puzz65.a8", "none"},  // the chosen tile again
      {"tap mc2.puzz65.a1", "collect_1"},
      {"settle", "none"},
      {"tap mc2.puzz65.a1", "collect_1"},
      {"tap mc2.puzz65.a3", "collect_1"},  // not a neighbour
      {"tap mc2.puzz65.a2", "collect_1"},
      {"tap mc2.puzz65.a3", "collect_1"},
      {"settle", "none"},
      {"tap mc2.puzz65.a4", "collect_1"},
      {"tap mc2.puzz65.a5", "collect_1"},
      {"settle", "none"},  // solved, without a sound of its own
      {"tap mc2", "dooropen_1"},
      {"settle", "none"},
      {"tap mc2.obj2", "objcollect_1,collect_1"},
      {"settle", "objective_snd_1"},
      {"tap downbtn1", "clicknew1_1"},
      {"tap levelobj", "clicknew1_1"},
      {"tap downbtn1", "clicknew1_1"},
      {"tap zoom4", "clicknew1_1"},
      {"drag item:2 mc3", "boxopen_1"},
      {"until scene zoom12", "levels_1"},
  };
  driver.settle();
  expectHeard(walk);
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
    expect locked false
    until scene zoom12
  )");
}

// The knife let go on the shut fridge is refused. Let go on the tied box before it has been pulled
// forward, it pulls it forward, and goes back to the bar for the string that now shows.
TEST_F(Level9, TheKnifeOnTheBoxAtTheBackOfTheShelfPullsItForward) {
  playUntil("puzzle1", 1);
  driver.run(R"(
    tap zoom2
    drag item:1 mc1
    settle
    expect level.puzzle2 undefined
    expect items 1
    tap mc1
    settle
    expect label.mc1 a2
    drag item:1 mc1
    expect sounds clicknew1_1
    settle
    expect label.mc1 a3
    expect level.puzzle2 2
    expect items 1
    drag item:1 mc1.n1
    settle
    expect level.puzzle2 3
    expect items none
  )");
}

// The ring in the right order before the cake was seen brings the card beside it, which asks after
// the cake's top in the cabinet and in the room, and keeps its rough copy once the cake was seen.
TEST_F(Level9, TheRightRingBeforeTheCakeBringsTheCardThatAsksAfterIt) {
  playUntil("puzzle3", 1);
  driver.run("tap zoom3\nsettle\nexpect shown.mc2.card false");
  solveRing();
  driver.run(R"(
    expect level.puzzle4 1
    expect level.ringAsked true
    expect shown.mc2.card true
    expect shown.mc2.card.ask true
    tap downbtn
    expect shown.mc2.card true
    tap item:3
    tap closeBtn
    expect shown.mc2.card.ask false
    expect shown.mc2.card.copy true
    tap zoom3
    settle
    expect label.mc2.card askew
  )");
  solveRing();
  driver.run("expect level.puzzle4 2\nexpect shown.mc2.card false");
}

// The room's hint moves on from the cabinet only in the game in which it showed it: a new game,
// begun from the completion panel after a paid skip, shows the cabinet first again.
TEST_F(Level9, ANewGameAfterAPaidSkipPointsAtTheCabinetAgain) {
  const auto hintsAtTheKey = [this] {
    playUntil("puzzle4", 3);
    driver.run("tap Bg_hint\nsettle\nexpect frame.BGHintpath_mc 3");
  };
  hintsAtTheKey();
  driver.run("tap settings_btn\ntap Levelskip");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
  driver.run("settle\nexpect scene cong\ntap playagnbtn1\ntap btnPlay\ntap downbtn1");
  hintsAtTheKey();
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
