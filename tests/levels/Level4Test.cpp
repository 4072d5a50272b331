// Level 4: its two pads and their clues, its hints, and its three mini-games.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <pugixml.hpp>

#include "levels/level04/RingPairs.h"
#include "levels/level04/ToggleGrid.h"
#include "levels/level04/TokenBoard.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

using engine::GraphBoard;
using level04::RingPairs;
using level04::ToggleGrid;
namespace tokens = level04::tokens;
using testing::ElementsAre;

// The characters that a group of answers.svg draws.
std::string drawnAnswer(const std::string& id) {
  pugi::xml_document art;
  // The path is relative, so the tests have to run from the directory that holds levels/.
  art.load_file("levels/level04/answers.svg");
  std::string answer;
  for (const auto& text : art.select_nodes(fmt::format("//g[@id='{}']/text", id).c_str())) {
    // child_value() gives the text directly inside an element; a character wrapped in a further
    // element would not be picked up.
    answer += text.node().child_value();
  }
  return answer;
}

// One move on the token board, as two cell numbers counted from 1. A move counts as one however
// many cells the token passes on its way.
struct Move {
  int from, to;
};

// The shortest way from the start to every arrangement of the token board.
std::map<GraphBoard, std::vector<Move>> shortestWays() {
  // The map is both the result and the record of arrangements already reached. The start is in it
  // from the outset with an empty way, so a move back to it is not taken for a new arrangement.
  std::map<GraphBoard, std::vector<Move>> ways{{tokens::board(), {}}};
  // This is a breadth-first search: arrangements are taken from the front and added at the back,
  // so those fewer moves away come first. The front is popped only after the body, which reads it
  // for every pair of cells.
  for (std::deque<GraphBoard> open{tokens::board()}; !open.empty(); open.pop_front()) {
    for (int from = 1; from <= tokens::kCells; ++from) {
      for (int to = 1; to <= tokens::kCells; ++to) {
        // Each pair of cells gets a fresh copy, as move() changes the board it is called on.
        GraphBoard next = open.front();
        const auto token = next.tokenAt(from);
        if (!token || !next.canMove(*token, to)) continue;
        next.move(*token, to);
        // An arrangement that is already known keeps its earlier way, which is no longer than this
        // one. A new one starts with a copy of its parent's way, and the next line adds the last
        // step: a child of the start gets an empty way plus one move.
        if (!ways.emplace(next, ways[open.front()]).second) continue;
        ways[next].push_back({from, to});
        open.push_back(next);
      }
    }
  }
  return ways;
}

TEST(TokenBoardRules, ReachEveryArrangementAndTheGoalInFiftyThreeMoves) {
  const auto ways = shortestWays();
  EXPECT_EQ(ways.size(), 81);
  for (const auto& [board, way] : ways) {
    if (board.solved()) {
      // The ways are the shortest ones, so 53 is the least number of moves to the goal and not
      // just the length of one solution.
      EXPECT_EQ(way.size(), 53);
    }
  }
  GraphBoard board = tokens::board();
  EXPECT_THAT(tokens::legs(10, *board.way(3, 12)), ElementsAre(12));
  board.move(3, 12);
  // This way is asked for on the board that the move above has left, so the two checks cannot
  // change places.
  EXPECT_THAT(tokens::legs(7, *board.way(2, 8)), ElementsAre(10, 11, 8));
}

TEST(RingPairsRules, TurnTheFirstRingThatHoldsBothTiles) {
  // The third ring below runs over all of 1 to 12, so it holds the pairs 8, 7 and 6, 7 as well.
  // That these get shorter rings shows that the order in which the rings are searched matters.
  EXPECT_THAT(RingPairs::ringOf(8, 7), ElementsAre(7, 8, 9, 10, 11, 12));
  EXPECT_THAT(RingPairs::ringOf(6, 7), ElementsAre(12, 6, 7));
  EXPECT_THAT(RingPairs::ringOf(1, 12), ElementsAre(1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7));
}

TEST(ToggleGridArt, IsDrawnForTheTargets) {
  pugi::xml_document art;
  art.load_file("levels/level04/zoom41.svg");
  for (int tile = 1; const int target : ToggleGrid::kTargets) {
    const auto drawn = art.select_node(fmt::format("//use[@name='q{}']/@with", tile++).c_str());
    // The blank after the number keeps a target of 1 from matching a drawn 12. A tile missing from
    // the art gives an empty value and fails here.
    EXPECT_THAT(drawn.attribute().value(), testing::StartsWith(fmt::format("target={} ", target)));
  }
}

// Works the level through its own buttons. The login word and the door code are read from the art,
// so most tests follow a change in the drawing by themselves.
class Level4 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 4\ntap downbtn1"); }

  // Finds each character on the keyboard.
  void typeLogin(const std::string& text) {
    // The place in this string, plus one, is the button's number: X is btn1, the blank btn16 and
    // '<', which takes back a character, btn17. A character not listed would ask for btn0, since
    // npos + 1 wraps to 0.
    const std::string keys = "XTRSUJANPMIE10. <";
    for (const char character : text) driver.tap(fmt::format("lc.btn{}", keys.find(character) + 1));
  }

  void typeCode(const std::string& digits) {
    for (const char digit : digits) driver.tap(fmt::format("lk.btn{}", digit));
  }

  // Joins the four places of the keypad's display; places not yet filled add nothing, so two typed
  // digits read as a text of two.
  std::string shownCode() {
    std::string digits;
    for (int place = 1; place <= 4; ++place) digits += driver.get(fmt::format("text.t{}", place));
    return digits;
  }

  void solveGrid() {
    for (int tile = 1; tile <= ToggleGrid::kTiles; ++tile) {
      // The taps are counted from an untouched grid, so a grid that was played with must be reset
      // first.
      for (int taps = ToggleGrid::kTargets[tile - 1]; taps > 0; --taps) {
        driver.tap(fmt::format("q{}", tile));
      }
    }
    driver.settle();
  }

  // Chooses the two tiles on which the screen shows the symbol.
  void matchPair(int symbol) {
    for (int tile = 1; tile <= RingPairs::kTiles; ++tile) {
      // The rings move the symbols about, so the tiles are found by what they show now and not by
      // fixed numbers. No turn may be running when this is called.
      const std::string name = fmt::format("puz43.n{}", tile);
      if (driver.get("frame." + name) == std::to_string(symbol)) driver.tap(name);
    }
  }

  const std::string word = drawnAnswer("loginWord");
  const std::string code = drawnAnswer("doorCode");
};

// Both wrong orders are tried: zoom1 does not open at the start, and the item found in mc2 stays
// in the bar when it is dragged to mc3 first.
TEST_F(Level4, TheGlueIsReachedOnlyThroughThePigAndGoesOnBeforeTheGlass) {
  driver.run(R"(
    tap zoom1
    expect scene main1
    tap zoom2
    tap mc2
    settle
    tap mc2
    settle
    tap obj_2
    settle
    tap downbtn
    expect text.ProgressMc.Txt 20
    tap Bg_hint
    expect frame.FreeZoomHintpath_mc 10
    tap zoom3
    drag item:2 mc3
    settle
    expect items 2
    expect label.mc3 a1
  )");
}

// Each pad's right entry before its clue is not shown as wrong: it brings the card that asks after
// the clue, by the pad and in the study; once the clue was seen the card carries a copy too small
// to read.
TEST_F(Level4, NeitherPadTakesItsAnswerBeforeItsClueIsFound) {
  driver.run("tap zoom4\ntap mc4\nsettle\nexpect shown.loginCard false");
  typeLogin(word);
  // A wrong login would go to label a3 and lock input; here the pad stays at a2 and free, and
  // puzzle4 does not move on.
  driver.run(R"(
    tap login
    expect label.mc4 a2
    expect locked false
    expect level.puzzle4 1
    expect shown.loginCard true
    expect shown.loginCard.ask true
  )");
  // The shut door leads to its keypad.
  driver.run("tap downbtn\nexpect shown.loginCardRoom true\ntap 1040,420\ntap mc5\nsettle");
  typeCode(code);
  driver.run(R"(
    tap btne
    expect level.puzzle5 1
    expect shown.lk.wrong false
    expect shown.codeCard true
    expect shown.codeCard.ask true
  )");
  // The entry is cleared although it was not marked as wrong, so the code has to be typed again
  // later.
  EXPECT_EQ(shownCode(), "");
  driver.run("tap downbtn\nexpect shown.codeCardRoom true");
  playUntil("puzzle3", 3);
  driver.run("tap zoom4\nexpect shown.loginCard.copy true\nexpect shown.loginCard.ask false");
  playUntil("puzzle4", 2);
  driver.run("expect shown.loginCardRoom false\ntap zoom5\nexpect shown.codeCard.copy true");
}

// The study's glare lies whole over the picture's word and the screen's code, which are read close
// up; it is the glare of the lamp and of the window, not a box.
TEST_F(Level4, TheWordAndTheCodeCannotBeMadeOutFromTheStudy) {
  // The login must have been taken by now, or the screen would not yet show the code that the
  // glare has to hide.
  playUntil("puzzle4", 2);
  EXPECT_LE(spreadDownColumns(792, 243, 900, 269), 12);
  EXPECT_LE(spreadDownColumns(566, 356, 660, 391), 12);
  driver.run("tap zoom4\nsettle");
  // The same measure must find the writing in the close-up, at 637 to 877 across and 246 to 306
  // down. Without this, the two low limits above could pass on a measure that never reacts.
  EXPECT_GE(spreadDownColumns(585 + 92 - 40, 276 - 30, 585 + 92 + 200, 276 + 30), 60);
}

TEST_F(Level4, TheLoginIsThePicturesWordAndARefusalClearsTheDisplay) {
  playUntil("puzzle4", 1);
  driver.run("tap zoom4");
  // A trailing blank, a letter too many and a letter too few are refused, and so is an emptied
  // display: the sound test below types the word in five taps, so six '<' go one past its start.
  for (const std::string& wrong : {word + " ", word + "S", word.substr(1), word + "<<<<<<"}) {
    typeLogin(wrong);
    // The refusal empties the display, which lets the next entry start clean without the cancel
    // button.
    driver.run("tap login\nexpect label.mc4 a3\nexpect locked true\nsettle\nexpect label.mc4 a2");
    EXPECT_EQ(driver.get("text.output.m"), "") << wrong;
  }
  typeLogin("X1.");
  driver.tap("cancl");
  // The T is taken back by the '<', and the text typed before it by the cancel button; if either
  // failed, the display would not be exactly the word.
  typeLogin("T<" + word);
  EXPECT_EQ(driver.get("text.output.m"), word);
  driver.run("tap login\nexpect label.mc4 a4\ntap downbtn\nexpect text.ProgressMc.Txt 80");
}

TEST_F(Level4, TheKeypadTakesTheScreensCodeAndTheDoorOpensAgainUntilItIsSeen) {
  playUntil("puzzle5", 1);
  driver.run("tap zoom5");
  // Three digits are one short, so the entry is refused and the red flash starts.
  typeCode(code.substr(0, 3));
  driver.run("tap btne\nexpect level.puzzle5 1\nexpect shown.lk.wrong true");
  typeCode("11");
  EXPECT_EQ(shownCode(), "11") << "the red flash takes no key";
  driver.run("wait 600\nexpect shown.lk.wrong false");
  driver.tap("btnc");
  // On a full display a further digit replaces the last one. With the code 7294 as the sound test
  // types it, the keys 7, 2, 9, 0, 5, 4 show 7290, then 7295, then 7294.
  typeCode(code.substr(0, 3) + "05" + code.substr(3));
  EXPECT_EQ(shownCode(), code);
  // The door is seen to open in the room before the objective screen shows it done.
  driver.run(R"(
    tap btne
    expect shown.lk.wrong false
    until scene main1
    expect label.door a1
    until label.door a2
    until scene zoom45
    expect frame.obj1e 2
    restart
    level 4
    expect text.ProgressMc.Txt 100
    wait 500
    tap zoom42
    wait 3000
    expect scene zoom42
    tap skippanels.downbtn
    until scene zoom45
    tap downbtn1
    until scene zoom12
  )");
}

TEST_F(Level4, ALampOfTheGridWatchesItsOwnGroupAndTheSolutionLeadsBackToTheCode) {
  playUntil("puzzle4", 2);
  driver.run("tap zoom4\ntap zoom41");
  // One tap on q9, three on q10, two on q11 and one on q12 bring lamp a3 to frame 2 while a4 stays
  // on 1. The fourth tap on q10 below puts a3 back to 1, and the reset gives solveGrid() the
  // untouched grid it counts from.
  for (const char* tile : {"q9", "q10", "q10", "q10", "q11", "q11", "q12"}) driver.tap(tile);
  driver.run(R"(
    expect frame.puz41.a3 2
    expect frame.puz41.a4 1
    tap q10
    expect frame.q10 4
    expect frame.puz41.a3 1
    tap resetbtn
  )");
  solveGrid();
  driver.run("expect scene zoom4\nexpect level.puzzle4 3\nexpect label.mc4 a4\nsolve");
}

TEST_F(Level4, AGridSolvedBeforeTheLoginNeitherLocksInputNorLogsIn) {
  // The other tests come to the grid from zoom4 after the login. Here the game is sent there
  // directly, to have it solved while mc4 is still at a1.
  driver.stage().dispatch([&] { driver.shell().level->gameMc().gotoAndStop("zoom41"); });
  solveGrid();
  driver.run("expect scene zoom4\nexpect locked false\nexpect label.mc4 a1");
}

TEST_F(Level4, TheTokenBoardMarksLegalMovesAndIsSolvedForGood) {
  driver.run(R"(
    tap zoom42
    tap puz42.a7
    expect frame.puz42.n8 1
    tap puz42.a10
    tap puz42.a7
    expect frame.puz42.n11 2
    expect frame.puz42.n12 2
    tap puz42.a8
    expect frame.puz42.n11 1
  )");
  for (const auto& [board, way] : shortestWays()) {
    if (!board.solved()) continue;
    for (const Move move : way) {
      // Each move is a tap on the token's cell and one on its goal; settling lets the token arrive
      // before the next is chosen.
      driver.run(fmt::format("tap puz42.a{}\ntap puz42.a{}\nsettle", move.from, move.to));
    }
  }
  // The solved board no longer opens: the tap on zoom42 leaves the scene at main1.
  driver.run("expect level.puzzle8 1\nexpect label.toy a2\ntap zoom42\nexpect scene main1");
}

TEST_F(Level4, TheRingPairsLeaveNoMarksBehindAndAreASecondWayOut) {
  playUntil("puzzle4", 2);
  driver.run("tap zoom4\ntap zoom43\ntap skippanels.downbtn\nexpect scene main1");
  // A second tap on the same tile does not count as a pair: input stays free and n2 stays marked
  // until n3 is chosen.
  driver.run("tap zoom4\ntap zoom43\ntap puz43.n2\ntap puz43.n2\nexpect locked false");
  driver.run("expect frame.n2.s1 2\ntap puz43.n3\nsettle");
  for (int tile = 1; const int face : {4, 1, 12, 12, 5, 5, 4}) {
    // The fields are numbered because the tile is needed twice while tile++ may be evaluated only
    // once.
    driver.run(fmt::format("expect frame.puz43.n{0} {1}\nexpect frame.n{0}.s1 1", tile++, face));
  }
  driver.run("tap puz43.n3\ntap puz43.n4\nsettle\nexpect frame.puz43.n5 12");
  driver.run("tap puz43.n7\ntap puz43.n8\nsettle\nexpect frame.bolt3 1\nexpect frame.bolt6 2");
  for (int symbol = 1; symbol < RingPairs::kSymbols; ++symbol) {
    // Settling comes before each pair, so that matchPair() reads the tiles at rest. After the last
    // pair nothing settles, and the run waits for the ending's scenes instead.
    driver.settle();
    matchPair(symbol);
  }
  driver.run("until scene zoom12\nexpect level.puzzle12 3\nuntil scene cong");
}

// The exits differ: the token board leads to the room, the grid back to zoom4 and the ring pairs
// straight to the ending. The last two are reached from zoom4, hence the start after the login.
TEST_F(Level4, ASkippedMiniGameCountsAsSolvedAndLeadsToItsOwnExit) {
  playUntil("puzzle4", 2);
  // The line breaks at both ends let this stand between two other commands in one script.
  const std::string skip = "\ntap skipbtn\ntap puzzleSkip1.btn1\n";
  driver.run("tap zoom42" + skip + "until scene main1\nexpect level.puzzle8 1");
  driver.run("tap zoom4\ntap zoom41" + skip + "until scene zoom4\nexpect level.puzzle4 3");
  driver.run("tap zoom43" + skip + "until scene zoom12\nexpect main.totalCoins 0");
  driver.run("restart\nlevel 4\nuntil scene cong");
}

// Every sound that the game names for an event of the study, and none where it names none: the
// items go onto the picture, the login and the cancel button, the clear and the enter key in
// silence.
TEST_F(Level4, EachEventPlaysItsOwnSound) {
  // The rows are one continuous game, each starting where the one before stopped, so a row cannot
  // be moved or dropped alone. The login and the door code are written out as button taps here, so
  // new answers in the art need new taps in this table.
  expectHeard({
      {"tap mc1", "clicknew"},
      {"until label.mc1 a3", "broken"},
      {"settle\ntap zoom1\ntap mc1.obj_1", "collect"},
      {"settle\ntap downbtn\ntap zoom2\ntap mc2", "clicknew"},
      {"settle\ntap mc2", "clicknew"},
      {"settle\ntap obj_2", "collect"},
      {"settle\ntap downbtn\ntap zoom3\ndrag item:1 mc3", "none"},
      {"settle\ndrag item:2 mc3", "none"},
      {"settle\ntap downbtn\ntap zoom4\ntap mc4", "clicknew"},
      {"settle\ntap lc.btn1", "clicknew"},
      {"tap cancl", "none"},
      {"tap lc.btn10\ntap lc.btn7\ntap lc.btn3\ntap lc.btn11\ntap lc.btn4", "clicknew"},
      {"tap login", "none"},
      {"tap downbtn\ntap zoom5\ntap mc5", "clicknew"},
      {"settle\ntap lk.btn7", "clicknew"},
      {"tap btnc", "none"},
      {"tap lk.btn7\ntap lk.btn2\ntap lk.btn9\ntap lk.btn4", "clicknew"},
      {"tap btne", "none"},
      {"until scene main1", "dooropen"},
      {"until label.door a2", "none"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

}  // namespace
