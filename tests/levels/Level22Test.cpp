// Level 22 in the running game: the shelf's code against the cupboard's wheels, the one way to lay
// the pipe board, its valve and reset, the order of the flasks, and the bar that stops at 99.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "levels/level22/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level22;

// Whether water let in at the boiler's side runs through every tile to the tap's side, with no
// pipe end left open anywhere on the board.
bool runsBoilerToTap(const std::vector<int>& faces) {
  const auto opens = [&](int tile, int side) { return (kOpenings.at(faces.at(tile)) & side) != 0; };
  const auto opposite = [](int side) { return side < 4 ? side * 4 : side / 4; };
  // Every pipe end meets a pipe end, or the rim at the inlet or the outlet.
  for (int tile = 0; tile < kBoardSide * kBoardSide; ++tile) {
    const int row = tile / kBoardSide;
    const int column = tile % kBoardSide;
    for (const int side : {North, East, South, West}) {
      if (!opens(tile, side)) continue;
      const int next = side == North   ? (row > 0 ? tile - kBoardSide : -1)
                       : side == South ? (row < kBoardSide - 1 ? tile + kBoardSide : -1)
                       : side == East  ? (column < kBoardSide - 1 ? tile + 1 : -1)
                                       : (column > 0 ? tile - 1 : -1);
      if (next >= 0 ? !opens(next, opposite(side))
                    : !(tile + 1 == kInletTile && side == kInletSide) &&
                          !(tile + 1 == kOutletTile && side == kOutletSide)) {
        return false;
      }
    }
  }
  if (!opens(kInletTile - 1, kInletSide) || !opens(kOutletTile - 1, kOutletSide)) return false;
  // Follow the water; a crossing passes it straight on.
  std::vector<bool> wet(faces.size());
  int tile = kInletTile - 1;
  int from = kInletSide;
  for (int step = 0; step < 2 * kBoardSide * kBoardSide; ++step) {
    wet.at(tile) = true;
    int out = opposite(from);
    if (faces.at(tile) != Crossing) out = kOpenings.at(faces.at(tile)) & ~from;
    if (tile + 1 == kOutletTile && out == kOutletSide) {
      return std::ranges::all_of(wet, [](bool each) { return each; });
    }
    const int row = tile / kBoardSide;
    tile += out == North ? -kBoardSide : out == South ? kBoardSide : out == East ? 1 : -1;
    if (row != tile / kBoardSide && (out == East || out == West)) return false;
    from = opposite(out);
  }
  return false;
}

TEST(Level22Art, TheShelfTheHintAndTheSolutionGiveTheCupboardsCode) {
  EXPECT_EQ(drawnWith("levels/level22/zoom1.svg", "shelfSigns", 's', 5), ansarr2);
  EXPECT_EQ(drawnWith("levels/level22/hints.svg", "codeHint", 's', 5), ansarr2);
  EXPECT_EQ(wheelsSetBySolution(22, "mc2", "n", ansarr2.size()), ansarr2);
  EXPECT_GT(std::ranges::count_if(ansarr2, [](int sign) { return sign != 1; }), 1);
  for (const int sign : ansarr2) EXPECT_LT(sign, kWheelFrames) << "never the spare frame";
}

// The board has no clue but itself: of every way to lay its nine tiles, exactly one runs the
// water from the boiler through all of them to the tap, and that is the answer, the hint's picture
// and where the solution's swaps end.
TEST(Level22Art, ExactlyOneLayoutOfThePipesRunsFromTheBoilerToTheTap) {
  std::vector<int> faces = mini2_Arr;
  std::ranges::sort(faces);
  std::vector<std::vector<int>> running;
  do {
    if (runsBoilerToTap(faces)) running.push_back(faces);
  } while (std::ranges::next_permutation(faces).found);
  ASSERT_EQ(running.size(), 1U);
  EXPECT_EQ(running.front(), mini2_final);
  EXPECT_FALSE(runsBoilerToTap(mini2_Arr));
  EXPECT_EQ(drawnWith("levels/level22/hints.svg", "boardLaidHint", 't', 9), mini2_final);
  EXPECT_EQ(tilesSetBySolution(22, "puz41", "q", mini2_Arr), mini2_final);
}

class Level22 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 22\nexpect scene zoom45\ntap downbtn1"); }

  void swap(int first, int second) {
    driver.tap(fmt::format("puz41.q{}", first));
    driver.tap(fmt::format("puz41.q{}", second));
    driver.settle();
  }

  // The swaps of the solution, which lay the board right; the last one is left to the caller.
  void layAllButTheLastSwap() {
    for (auto [first, second] : {std::pair{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 8}}) {
      swap(first, second);
    }
  }

  void expectTiles(const std::vector<int>& faces) {
    for (std::size_t tile = 0; tile < faces.size(); ++tile) {
      EXPECT_EQ(driver.get(fmt::format("frame.puz41.q{}", tile + 1)), std::to_string(faces[tile]))
          << "tile " << tile + 1;
    }
  }

  void setWheels(const std::vector<int>& frames) {
    for (std::size_t wheel = 0; wheel < frames.size(); ++wheel) {
      const std::string path = fmt::format("mc2.a{}", wheel + 1);
      while (driver.get("frame." + path) != std::to_string(frames[wheel])) {
        driver.tap(fmt::format("mc2.n{}", wheel + 1));
      }
    }
    driver.settle();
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

  void openBoard() {
    playUntil("puzzle5", TapTurned);
    driver.run("tap zoom5\ntap mc5.zoom41\nsettle\nexpect scene zoom41");
    // The board's rules stand over it until they are tapped away.
    driver.run("expect shown.popup true\ntap popup\nexpect shown.popup false");
  }

  static constexpr int TapTurned = 2;
};

// The right code is turned down without a word until the shelf has been seen, but a little card
// comes by the wheels, asks after the shelf, rocks on its pin and is left askew; nothing points at
// the shelf before that. Once the shelf has been seen, the card carries its copy and the next step
// that leaves the wheels on it opens the cupboard.
TEST_F(Level22, TheCupboardWaitsSilentlyForTheShelf) {
  driver.run("expect shown.shelfCard false");
  driver.run("tap zoom2\ntap mc2\nsettle\nexpect label.mc2 a2\nexpect shown.mc2.card false");
  for (int tap = 0; tap < kWheelFrames - 1; ++tap) driver.tap("mc2.n2");
  driver.run("expect frame.mc2.a2 1");  // six signs, and never the spare frame
  driver.run("expect shown.mc2.card false");
  setWheels(ansarr2);
  driver.run("expect level.puzzle2 1\nexpect label.mc2 a2\nexpect shown.Mtxt false");
  driver.run("expect shown.mc2.card.ask true\nexpect shown.mc2.card.copy false");
  driver.run("expect label.mc2.card askew");
  driver.run("tap downbtn\ntap zoom1\nexpect level.clueseen1 true\ntap downbtn");
  driver.run("expect shown.shelfCard.ask false\nexpect shown.shelfCard.copy true\ntap zoom2");
  driver.run("expect shown.mc2.card.ask false\nexpect shown.mc2.card.copy true");
  std::vector<int> oneShort = ansarr2;
  oneShort.back() = oneShort.back() == 1 ? kWheelFrames - 1 : oneShort.back() - 1;
  setWheels(oneShort);
  driver.run("expect level.puzzle2 1");
  driver.tap(fmt::format("mc2.n{}", ansarr2.size()));
  driver.run("expect level.puzzle2 2\nexpect label.mc2.card askew");
  driver.run("until label.mc2 a3\nexpect shown.mc2.obj1 true");
  driver.run("settle\ntap downbtn\nexpect shown.shelfCard false");
}

// The rack takes the conical flask only once the wall card has been read, and the round flask only
// after it. A flask refused before that brings a little card by the rack, which asks after the wall
// card, rocks and is left askew, and stays; once it has been read, the card shows its copy and
// stays still.
TEST_F(Level22, TheRackTakesTheFlasksInTheCardsOrder) {
  playUntilSet("objtaken_2");
  driver.run("expect shown.card false\ntap zoom4\nexpect shown.card false");
  driver.run("drag item:2 mc4\nexpect label.card wobble\nsettle\nexpect label.card askew");
  driver.run("expect shown.card.ask true\nexpect shown.card.copy false");
  driver.run("restart\nlevel 22\nsettle\nexpect scene zoom4\nexpect shown.card true");
  driver.run("drag item:1 mc4");
  driver.run(
      "expect label.mc4 a1\nexpect items 2,1\nexpect shown.Mtxt false\ntap downbtn\ntap zoom3\ntap "
      "downbtn");
  driver.run("expect shown.card.ask false\nexpect shown.card.copy true\ntap zoom4");
  driver.run("expect shown.card.copy true\ndrag item:1 mc4\nexpect label.mc4 a1");
  driver.run("expect label.card askew\ndrag item:2 mc4\nsettle");
  driver.run("expect level.puzzle4 1\nexpect label.mc4 a2\ndrag item:1 mc4\nsettle");
  driver.run("expect level.puzzle4 2\nexpect label.mc4 a3\nexpect items none");
}

// Before the Beaker is in its cradle the tap's knob judders in place and turns nothing; with the
// Beaker in, the same tap turns it and bares the pipe board.
TEST_F(Level22, TheTapJuddersUntilTheBeakerIsInItsCradle) {
  driver.run("tap zoom5\ntap mc5.gastap\nexpect locked false\nsettle\nexpect label.mc5 a1");
  EXPECT_NE(driver.get("level.puzzle5"), "2");
  playUntil("puzzle5", 1);
  driver.run("tap zoom5\ntap mc5.gastap\nsettle\nexpect level.puzzle5 2\nexpect label.mc5 a3");
}

// A board laid right and then reset is scrambled with its valve dead and pinned again: the valve
// strains against its pin on a wrong layout and lets no water through, and the board can be laid
// again.
TEST_F(Level22, ResetAfterLayingTheBoardLeavesTheValveDead) {
  openBoard();
  driver.run("expect shown.puz41.pin.bolt true");
  driver.run("tap puz41.startplay\nwait 40");
  EXPECT_GT(driver.shown("puz41.startplay").pose().rotation, 0) << "the wheel gives a little";
  driver.run("settle\nexpect scene zoom41\nexpect frame.water 1");
  EXPECT_EQ(driver.shown("puz41.startplay").pose().rotation, 0) << "and the pin catches it";
  layAllButTheLastSwap();
  driver.run("expect shown.puz41.pin.bolt true");
  swap(8, 9);
  expectTiles(mini2_final);
  driver.run("settle\nexpect shown.puz41.pin.bolt false\ntap resetbtn\nsettle");
  driver.run("expect shown.puz41.pin.bolt true");
  expectTiles(mini2_Arr);
  driver.run("tap puz41.startplay\nsettle\nexpect scene zoom41\nexpect frame.water 1");
  driver.run("expect level.puzzle5 2");
  layAllButTheLastSwap();
  swap(8, 9);
  // The freed wheel glints round its rim, over and over, until it is turned.
  driver.run("settle\nexpect shown.puz41.pin.bolt false\nexpect frame.puz41.glint 2");
  const std::string glintAt = driver.get("frame.puz41.glint.shine");
  driver.run("wait 300");
  EXPECT_NE(driver.get("frame.puz41.glint.shine"), glintAt) << "the glint runs on";
  driver.run("tap puz41.startplay\nexpect frame.puz41.glint 1");
  driver.run("until scene zoom14\nuntil scene zoom5\nexpect level.puzzle5 3");
  driver.run("expect level.puzzle25 1\nexpect label.mc5 a4");
}

// A pipe joined from the boiler to the tap shows its standing water, and the tiles it misses show
// dry, while the valve stays pinned; a pipe that does not reach the tap shows neither, and the
// right layout is wet in all nine, over the crossing both ways. The gauge under the boiler has a
// full window for each wet tile and an empty one for every other.
TEST_F(Level22, AJoinedPipeShowsItsWaterAndTheTilesItLeavesDry) {
  constexpr int Dry = 11;
  constexpr int Unjoined = 1;
  constexpr int EmptyWindow = 1;
  constexpr int FullWindow = 2;
  const auto wet = [](int piece) { return piece + 1; };
  const auto expectWetness = [&](const std::vector<int>& frames) {
    for (std::size_t tile = 0; tile < frames.size(); ++tile) {
      EXPECT_EQ(driver.get(fmt::format("frame.wet.w{}", tile + 1)), std::to_string(frames[tile]))
          << "tile " << tile + 1;
      const bool full = frames[tile] != Unjoined && frames[tile] != Dry;
      EXPECT_EQ(driver.get(fmt::format("frame.gauge.g{}", tile + 1)),
                std::to_string(full ? FullWindow : EmptyWindow))
          << "the gauge's window of tile " << tile + 1;
    }
  };
  openBoard();
  expectWetness(std::vector<int>(9, Unjoined));
  layAllButTheLastSwap();
  // Across the crossing, round to the bottom row and out to the tap: five tiles stay dry.
  swap(2, 9);
  expectTiles({EastSouth, WestNorth, SouthWest, Crossing, SouthWest, NorthSouth, NorthEast,
               NorthEast, EastWest});
  expectWetness(
      {Dry, Dry, Dry, wet(Crossing), wet(SouthWest), Dry, Dry, wet(NorthEast), wet(EastWest)});
  driver.run("expect frame.wet.ends 2\nexpect shown.puz41.pin.bolt true");
  driver.run("tap puz41.startplay\nsettle\nexpect frame.water 1\nexpect level.puzzle5 2");
  // A swap that breaks the pipe dries nothing and wets nothing.
  swap(2, 9);
  expectWetness(std::vector<int>(9, Unjoined));
  driver.run("expect frame.wet.ends 1");
  swap(8, 9);
  std::vector<int> allWet(9);
  std::ranges::transform(mini2_final, allWet.begin(), wet);
  allWet[kInletTile - 1] = 10;  // the crossing, both ways
  expectWetness(allWet);
  driver.run("settle\nexpect shown.puz41.pin.bolt false\ntap resetbtn\nsettle");
  expectWetness(std::vector<int>(9, Unjoined));
}

// The layout is judged as the last two tiles land, before any press is taken again: presses made
// during that slide cannot spoil it, and the valve runs the water at once.
TEST_F(Level22, PressesDuringTheLastSlideCannotSpoilTheLaidBoard) {
  openBoard();
  layAllButTheLastSwap();
  driver.run("tap puz41.q8\ntap puz41.q9\ntap 455,240\ntap 585,240\nsettle");
  expectTiles(mini2_final);
  driver.run("expect level.puzzle5 2\ntap puz41.q3\ntap puz41.q4\nsettle");
  expectTiles(mini2_final);
  // The water runs 200 ms, then the pipes stand full and the reward follows.
  driver.run("tap puz41.startplay\nwait 100\nexpect scene zoom41\nexpect locked true");
  EXPECT_LT(std::stoi(driver.get("frame.water")), 29);
  driver.run("wait 120\nexpect frame.water 29\nuntil scene zoom14");
}

// A skip goes straight back to the fume cupboard with the key showing, with neither the water run
// nor the reward.
TEST_F(Level22, ASkipReturnsToTheFumeCupboardWithoutTheReward) {
  openBoard();
  swap(1, 9);
  driver.run("tap skipbtn\ntap btn1\nsettle\nexpect scene zoom5\nexpect level.puzzle5 3");
  driver.run("expect label.mc5 a4\nexpect shown.mc5.obj4 true");
  EXPECT_NE(driver.get("level.puzzle25"), "1") << "the reward was passed over";
}

// The door says it is locked until the key is in hand; the bar reaches 99 with all six steps and
// never 100, and the open door leads to the objective screen, then the ending.
TEST_F(Level22, TheBarStopsAt99AndTheOpenDoorLeadsToTheEnding) {
  driver.run("tap zoom6\nexpect shown.Mtxt true\ntap downbtn\nexpect text.ProgressMc.Txt 0");
  playUntilSet("objtaken_4");
  driver.run("settle\nexpect scene zoom45\nexpect frame.obj1e 2\nexpect frame.obj2e 1");
  driver.run("tap downbtn1\nexpect scene main1\nexpect text.ProgressMc.Txt 99");
  driver.run("tap zoom6\nexpect shown.Mtxt false\ndrag item:4 mc6\nexpect locked false");
  // The door, once it stands open, leads on at once.
  int standingOpen = 0;
  while (driver.get("scene") == "zoom6") {
    if (driver.get("label.mc6") == "a2") ++standingOpen;
    driver.run("wait 50");
  }
  EXPECT_EQ(standingOpen, 0);
  driver.run("expect scene zoom45\nexpect frame.obj2e 2\nexpect text.ProgressMc.Txt 99");
  // Left on the objective screen, the game comes back to the open door, and so to the ending.
  driver.run("restart\nlevel 22\nuntil scene zoom12\nsettle\nexpect scene cong");
}

// Each event of the way through the laboratory sounds as it should, or keeps silent: the cupboard
// and its wheels, the star, the flasks, the rack, the cradle and the tap, the pipe board, whose
// tiles, reset, valve and water make no sound, the key and the door.
TEST_F(Level22, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom1", "none"},  // the shelf
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew1"},  // the plate lifts off the wheels
      {"settle", "none"},
      {"tap mc2.n1", "clicknew"},
  });
  for (const auto& [button, taps] : {std::pair{"n1", 2}, {"n3", 5}, {"n4", 2}, {"n5", 3}}) {
    for (int tap = 0; tap < taps; ++tap) driver.tap(fmt::format("mc2.{}", button));
  }
  expectHeard({
      {"tap mc2.n5", "clicknew,draw"},  // the last wheel, and the cupboard opens
      {"settle", "minis,soundBg"},      // the star, counted, and the music again
      {"tap mc2.obj1", "collect"},      // the round flask
      {"settle", "none"},
      {"tap mc2.obj2", "none"},  // the conical flask is taken in silence
  });
  playUntil("puzzle4", 1);
  expectHeard({
      {"tap zoom4", "none"},
      {"drag item:1 mc4", "clicknew"},  // the round flask beside the conical one
      {"settle", "none"},
      {"tap mc4.obj3", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom5", "none"},
      {"drag item:3 mc5", "hintsnd"},  // the beaker in its cradle
      {"settle", "none"},
      {"tap mc5.gastap", "clicknew1"},
      {"settle", "none"},
      {"tap mc5.zoom41", "none"},
      {"tap start_btn", "clicknew"},
      {"tap puz41.q1", "none"},
      {"tap puz41.q9", "none"},
      {"settle", "none"},
      {"tap resetbtn", "none"},
      {"tap hintbtn", "none"},  // the free text hint
      {"tap mcHintContainer.but", "clicknew"},
  });
  for (const auto& [first, second] : {std::pair{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 8}, {8, 9}}) {
    driver.run(fmt::format("tap puz41.q{}\ntap puz41.q{}\nsettle", first, second));
  }
  expectHeard({
      {"tap puz41.startplay", "none"},  // the valve, and the water runs
      {"settle", "art"},                // the hot water frees the key, and the fume cupboard again
      {"tap mc5.obj4", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew,objective_snd"},  // the key ticks the first goal
      {"tap downbtn1", "clicknew"},
      {"tap zoom6", "none"},
      {"drag item:4 mc6", "key"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

}  // namespace
