// Level 26 in the running game: the timetable and its clocks, the Clue Paper, the points diagram
// and the route plate against the answers they are drawn from, with the diagram proved by search;
// the board that lies face down and the pad that ignores taps until their clues are seen; the
// route taken either way; the solved points that no quick exit loses, the one music loop after the
// diagram, the trail that a reset leaves lit, the panel's timer that never pulls the player from
// the ending, the bar that rests at 80 beside the cleared line, the Lever's names; and, with every
// shipped room built, the achievements that the shipped rooms can give.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "levels/level26/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level26;
using engine::Maze;

// The values of the level's variables that the tests play to.
constexpr int BoardShown = 1;  // puzzle3: the cabinet's tiles are shown
constexpr int LeverIn = 1;     // puzzle4: the Lever is in the frame
constexpr int PointsSet = 2;   // puzzle4: the points are set
constexpr int PanelOpen = 1;   // puzzle15: the panel's cover is off

// The signs that a file draws from the shared set, in order.
std::vector<int> drawnSigns(const std::string& path) {
  static const std::map<std::string, int> kSigns = {{"bell", Bell},   {"star", Star},
                                                    {"moon", Moon},   {"sun", Sun},
                                                    {"crown", Crown}, {"clover", Clover}};
  const std::string text = fileText(path);
  const std::regex use("href=\"#(bell|star|moon|sun|crown|clover)\"");
  std::vector<int> signs;
  for (std::sregex_iterator each(text.begin(), text.end(), use), end; each != end; ++each) {
    signs.push_back(kSigns.at((*each)[1]));
  }
  return signs;
}

// The code that the solution's taps set, each wheel starting on frame 1.
std::vector<int> solutionCode() {
  std::vector<int> code(ansarr2.size(), 1);
  for (const int button : solutionTaps(26, "mc2", "n")) {
    ++code.at(static_cast<std::size_t>(button - 1));
  }
  return code;
}

// The stations that the lit route plate's line passes, in order: points on a grid of 40 about
// the plate's middle, numbered row by row.
std::vector<int> drawnRoute() {
  const std::string text = fileText("levels/level26/signalbox.svg");
  std::smatch line;
  const std::regex polyline(R"(id="sbRouteLit"[\s\S]*?<polyline points="([^"]+)\")");
  if (!std::regex_search(text, line, polyline)) return {};
  std::istringstream points(line[1]);
  std::vector<int> stations;
  for (int x = 0, y = 0; points >> x >> y;)
    stations.push_back((y + 40) / 40 * 3 + (x + 40) / 40 + 1);
  return stations;
}

// The departures that a file draws, in order: each clock's time and, on the same line, the sign
// after it (or none).
std::vector<Departure> drawnDepartures(const std::string& path) {
  static const std::map<std::string, int> kSigns = {{"bell", Bell},   {"star", Star},
                                                    {"moon", Moon},   {"sun", Sun},
                                                    {"crown", Crown}, {"clover", Clover}};
  const std::string text = fileText(path);
  const std::regex clock(
      R"re(href="#ttClock"[^>]*with="h=(\d+) m=(\d+)"/>(?:(?:(?!ttClock)[^\n])*?href="#(bell|star|moon|sun|crown|clover)")?)re");
  std::vector<Departure> trains;
  for (std::sregex_iterator each(text.begin(), text.end(), clock), end; each != end; ++each) {
    const auto sign = kSigns.find((*each)[3]);
    trains.push_back(
        {std::stoi((*each)[1]), std::stoi((*each)[2]), sign == kSigns.end() ? 0 : sign->second});
  }
  return trains;
}

TEST(Level26Art, TheTimetableTheHintsAndTheSolutionGiveTheBoxCode) {
  const std::vector<Departure> board = drawnDepartures("levels/level26/zoom1.svg");
  EXPECT_EQ(board, kTimetable) << "the timetable's trains as pinned up, with their clocks";
  std::set<int> minutes;
  for (const Departure& train : board) minutes.insert(train.hour * 60 + train.minute);
  EXPECT_EQ(minutes.size(), board.size()) << "no two trains leave together";
  EXPECT_NE(drawnSigns("levels/level26/zoom1.svg"), ansarr2)
      << "read straight down, the board must not give the code: the clocks do";
  // The code is the signs by departure, as the hint shows them under their clocks.
  std::vector<int> byClock;
  for (const Departure& clock : drawnDepartures("levels/level26/hints.svg")) {
    const auto train = std::ranges::find_if(kTimetable, [&](const Departure& each) {
      return each.hour == clock.hour && each.minute == clock.minute;
    });
    ASSERT_NE(train, kTimetable.end()) << clock.hour << ":" << clock.minute;
    byClock.push_back(train->sign);
  }
  EXPECT_EQ(byClock, ansarr2);
  EXPECT_EQ(drawnWith("levels/level26/hints.svg", "codeHint", 's', 4), ansarr2);
  EXPECT_EQ(solutionCode(), ansarr2);
}

// The place on the panel's map, numbered row by row, where each plunger is drawn.
std::map<int, int> drawnPlungerPlaces() {
  const std::string text = fileText("levels/level26/zoom5.svg");
  const std::regex plunger(R"re(name="n(\d)" x="(\d+)" y="(\d+)")re");
  std::map<int, int> places;
  for (std::sregex_iterator each(text.begin(), text.end(), plunger), end; each != end; ++each) {
    const int column = (std::stoi((*each)[2]) - 380) / 100;
    const int row = (std::stoi((*each)[3]) - 360) / 100;
    places[std::stoi((*each)[1])] = row * 3 + column + 1;
  }
  return places;
}

TEST(Level26Art, TheRoutePlateThePanelAndTheSolutionGiveThePanelsOrders) {
  std::map<int, int> placeOf;
  for (int plunger = 1; plunger <= kPlungers; ++plunger) {
    placeOf[plunger] = kPlungerPlaces.at(static_cast<std::size_t>(plunger - 1));
  }
  EXPECT_EQ(drawnPlungerPlaces(), placeOf) << "the panel stands each plunger at its station";
  std::vector<int> route;
  for (const int plunger : strs) route.push_back(placeOf.at(plunger));
  EXPECT_EQ(drawnRoute(), route);
  EXPECT_EQ(solutionTaps(26, "mc5", "n"), strs);
  EXPECT_EQ(std::set<int>(strs.begin(), strs.end()), (std::set<int>{1, 2, 3, 4, 5}))
      << "five distinct, each with a lamp in both rows";
  EXPECT_EQ(strs1, std::vector<int>(strs.rbegin(), strs.rend()));
  // Each step of the route goes to a neighbouring station, as the panel's map joins them.
  for (std::size_t step = 1; step < route.size(); ++step) {
    const int from = route[step - 1] - 1;
    const int to = route[step] - 1;
    EXPECT_EQ(std::abs(from / 3 - to / 3) + std::abs(from % 3 - to % 3), 1) << step;
  }
}

// The whole state of the diagram: where the engine stands and each set of points' count.
using DiagramState = std::pair<int, std::vector<int>>;

DiagramState stateOf(const Maze& maze) {
  std::vector<int> counts;
  for (std::size_t each = 0; each < maze.switches().size(); ++each) {
    counts.push_back(maze.count(each));
  }
  return {maze.cell(), counts};
}

TEST(Level26Art, TheDiagramCanBeSetAndTheSolutionSetsItTheShortestWay) {
  // A search over every state that the arrows reach.
  struct Visit {
    Maze maze;
    int steps;
  };
  std::set<DiagramState> seen{stateOf(pointsDiagram())};
  std::deque<Visit> queue{{pointsDiagram(), 0}};
  int shortest = -1;
  while (!queue.empty() && shortest < 0) {
    const Visit visit = queue.front();
    queue.pop_front();
    for (const auto arrow : {Maze::Up, Maze::Right, Maze::Down, Maze::Left}) {
      Maze next = visit.maze;
      if (!next.step(arrow)) continue;
      if (next.solved()) {
        shortest = visit.steps + 1;
        break;
      }
      if (seen.insert(stateOf(next)).second) queue.push_back({next, visit.steps + 1});
    }
  }
  ASSERT_GT(shortest, 0) << "the line can be set";

  Maze maze = pointsDiagram();
  const std::vector<int> arrows = solutionTaps(26, "puz41", "n");
  for (const int arrow : arrows) {
    ASSERT_FALSE(maze.solved());
    EXPECT_TRUE(maze.step(static_cast<Maze::Direction>(arrow))) << "no arrow of it is wasted";
  }
  EXPECT_TRUE(maze.solved());
  EXPECT_EQ(std::ssize(arrows), shortest);

  // The paid hint draws the same arrows, each turned from up by a quarter for each step round.
  const std::string hints = fileText("levels/level26/hints.svg");
  const std::string way = hints.substr(hints.find("id=\"pointsWayHint\""));
  const std::regex turned("with=\"r=(\\d+)\"");
  std::vector<int> drawn;
  for (std::sregex_iterator each(way.begin(), way.end(), turned), end;
       each != end && drawn.size() < arrows.size(); ++each) {
    drawn.push_back(std::stoi((*each)[1]) / 90 + 1);
  }
  EXPECT_EQ(drawn, arrows);

  // The signal holds the engine below the last section until the second points are thrown.
  Maze early = pointsDiagram();
  early.step(Maze::Right);
  early.step(Maze::Down);
  EXPECT_FALSE(early.open(early.gates()[0]));
  EXPECT_EQ((early.step(Maze::Right), early.count(1)), 1);
  EXPECT_TRUE(early.open(early.gates()[0]));
}

TEST(Level26Art, TheLeverKeepsItsNameInEveryLanguage) {
  const std::string text = fileText("levels/level26/level26.texts.toml");
  const std::string lever =
      text.substr(text.find("[item3]"), text.find("[title]") - text.find("[item3]"));
  for (const char* name : {"de = \"Hebel\"", "el = \"Μοχλός\"", "it = \"Leva\"",
                           "pl = \"Dźwignia\"", "pt = \"Alavanca\""}) {
    EXPECT_NE(lever.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(lever.find("Cajado"), std::string::npos) << "a staff is no lever";
}

class Level26 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 26\nexpect scene zoom45\ntap downbtn1"); }

  // Plays on until the points are about to be set, and lays the engine one arrow from the end.
  void playToLastArrow() {
    playUntil("puzzle4", LeverIn);
    driver.run("tap zoom4\nsettle\ntap mc4.puzzle\nsettle\nexpect scene zoom41");
    const std::vector<int> arrows = solutionTaps(26, "puz41", "n");
    for (std::size_t each = 0; each + 1 < arrows.size(); ++each) {
      driver.run(fmt::format("tap puz41.n{}\nsettle", arrows[each]));
    }
    ASSERT_EQ(driver.get("level.puzzle4"), "1");
  }

  std::size_t musicLoops() { return driver.audio().loops().size(); }
};

TEST_F(Level26, TheRoomShowsTheBoxPlateSlidOffAndThenTheLidUp) {
  driver.run("expect frame.mc2 1\ntap zoom2\nsettle\ntap mc2\nsettle\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("frame.mc2"), "2") << "the wheels bare under the shut lid";
  playUntil("puzzle2", 2);
  driver.run("expect scene main1");
  EXPECT_EQ(driver.get("frame.mc2"), "3");
  EXPECT_EQ(driver.get("shown.mc2.obj2"), "true") << "the Clue Paper still lies in the open box";
}

// The right signs set before the timetable board was looked at bring a little card by the box's
// wheels, up close and in the room, which rocks on its pin and is left askew, and stays until the
// box opens; the wrong signs on the way there bring nothing, so nothing points at the board before
// the first refusal. Once the board has been seen, the card shows its copy and the signs open the
// box.
TEST_F(Level26, TheBoxsRefusalPinsACardThatAsksAfterTheBoard) {
  // Sets the signs tap by tap; the card shows on the way there only once it has come.
  const auto enterCode = [this](const char* cardShown) {
    for (const int button : solutionTaps(26, "mc2", "n")) {
      EXPECT_EQ(driver.get("shown.mc2.card"), cardShown);
      driver.run(fmt::format("tap mc2.n{}", button));
    }
  };

  driver.run("expect shown.boardCard false\ntap zoom2\ntap mc2\nsettle");
  enterCode("false");
  driver.run("expect level.puzzle2 1\nexpect shown.mc2.card true\nexpect label.mc2.card wobble");
  driver.run("settle\nexpect label.mc2.card askew");
  driver.run("expect shown.mc2.card.ask true\nexpect shown.mc2.card.copy false");
  driver.run("restart\nlevel 26\nsettle\nexpect scene zoom2\nexpect label.mc2.card askew");
  driver.run("tap downbtn\nsettle\nexpect shown.boardCard true\nexpect shown.boardCard.ask true");
  driver.run(
      "tap zoom1\ntap downbtn1\nsettle\nexpect shown.boardCard.copy true\ntap zoom2\nsettle");
  driver.run("expect shown.mc2.card.ask false\nexpect shown.mc2.card.copy true");
  enterCode("true");
  driver.run("settle\nexpect level.puzzle2 2\nexpect label.mc2 a3\nexpect shown.mc2.card false");
  driver.run("tap downbtn\nsettle\nexpect shown.boardCard false");
}

// The frames of one row of the panel's lamps, `l` or `s`, as "21111".
std::string lampRow(drive::Driver& driver, char row) {
  std::string frames;
  for (int lamp = 1; lamp <= 5; ++lamp)
    frames += driver.get(fmt::format("frame.mc5.{}{}", row, lamp));
  return frames;
}

// The frames of the cabinet's nine tiles, as "2,5,3,1,4,6,8,9,7".
std::string tileFrames(drive::Driver& driver) {
  std::string frames;
  for (int tile = 1; tile <= 9; ++tile)
    frames += (tile > 1 ? "," : "") + driver.get(fmt::format("frame.puzz5.q{}", tile));
  return frames;
}

std::string joined(const std::vector<int>& frames) {
  return fmt::format("{}", fmt::join(frames, ","));
}

TEST_F(Level26, TheBoardAndThePadIgnoreTapsUntilTheirCluesAreSeen) {
  constexpr int kTileBack = 10;
  const std::string backs = joined(std::vector<int>(9, kTileBack));
  const std::string start = joined(puzz5frmArr);
  playUntil("puzzle2", 3);
  driver.run("tap zoom3\nsettle\ntap mc3\nsettle\nexpect level.puzzle3 1");
  ASSERT_NE(driver.get("level.ipuzzle1"), "1");
  EXPECT_EQ(tileFrames(driver), backs) << "face down before the Clue Paper";
  EXPECT_EQ(driver.get("shown.card"), "false") << "no card before a tile has been refused";
  driver.run("tap puzz5.q1\ntap puzz5.q2\nsettle");
  EXPECT_EQ(tileFrames(driver), backs) << "no tile turns or moves";
  EXPECT_EQ(driver.get("level.puzzle3"), "1");
  // The refusal is seen: the card that asks after the Clue Paper is left hanging askew, and the
  // Clue Paper is left lit in the bar.
  EXPECT_EQ(driver.get("label.card"), "askew");
  EXPECT_EQ(driver.get("shown.card.paperAsk"), "true");
  EXPECT_EQ(driver.get("shown.card.paperCopy"), "false");
  EXPECT_EQ(driver.get("frame.mcContainer.i1.look"), "2");
  driver.run("tap downbtn\nsettle");
  EXPECT_EQ(driver.get("frame.mcContainer.i1.look"), "2") << "still lit in the room";
  driver.run("tap zoom3\nsettle");

  // The first visit after the Clue Paper turns the tiles face up, one after another, with input
  // held until the last lies still.
  driver.run("tap downbtn\nsettle\ntap item:2\nsettle\ntap closeBtn\nsettle");
  EXPECT_EQ(driver.get("frame.mcContainer.i1.look"), "1") << "seen, it is no longer lit";
  driver.run("tap zoom3\nwait 100");
  EXPECT_EQ(driver.get("locked"), "true") << "the tiles are turning";
  EXPECT_EQ(driver.get("frame.puzz5.q9"), std::to_string(kTileBack)) << "the last not yet";
  driver.run("settle");
  EXPECT_EQ(driver.get("locked"), "false");
  EXPECT_EQ(tileFrames(driver), start) << "face up on the start";
  EXPECT_EQ(driver.get("shown.card.paperAsk"), "false") << "the card now holds a rough copy";
  EXPECT_EQ(driver.get("shown.card.paperCopy"), "true");
  driver.run("tap puzz5.q1\ntap puzz5.q2\nsettle");
  EXPECT_EQ(driver.get("frame.puzz5.q1"), std::to_string(puzz5frmArr[1])) << "now they swap";
  // Later visits show the faces at once.
  driver.run("tap downbtn\nsettle\ntap zoom3");
  EXPECT_EQ(driver.get("locked"), "false");
  EXPECT_NE(driver.get("frame.puzz5.q9"), std::to_string(kTileBack));
  driver.run("settle");
  EXPECT_EQ(tileFrames(driver), start);
  driver.run("tap downbtn\nsettle");
  playUntil("puzzle3", 2);
  if (driver.get("scene") != "zoom3") driver.run("tap zoom3\nsettle");
  EXPECT_EQ(driver.get("shown.card"), "false") << "the opened cabinet asks nothing";

  driver.run("tap downbtn\nsettle");
  playUntil("puzzle4", LeverIn);
  driver.run("tap zoom5\nsettle\ntap mc5\nsettle\nexpect level.puzzle15 1");
  // Only the dark points repeater answers: it flickers and is left crossed in red. The pad itself
  // takes nothing.
  constexpr int kRepeaterRefused = 3;
  driver.run(fmt::format("tap mc5.n{}", strs[0]));
  EXPECT_EQ(driver.get("frame.mc5.live"), std::to_string(kRepeaterRefused));
  EXPECT_EQ(driver.get(fmt::format("frame.mc5.n{}", strs[0])), "1") << "not even pressed in";
  driver.run("settle");
  EXPECT_EQ(driver.get("frame.mc5.live"), std::to_string(kRepeaterRefused)) << "and stays so";
  for (std::size_t press = 1; press < strs.size(); ++press)
    driver.tap(fmt::format("mc5.n{}", strs[press]));
  driver.run("settle");
  EXPECT_EQ(lampRow(driver, 'l'), "11111") << "the route taken too soon lights nothing";
  EXPECT_EQ(lampRow(driver, 's'), "11111");
  EXPECT_EQ(driver.get("level.puzzle15"), "1");
  driver.run("tap downbtn\nsettle\ntap zoom5\nsettle");
  EXPECT_EQ(driver.get("frame.mc5.live"), "1") << "dark again when the panel is next shown";

  // Once the points are set the route from its first plunger clears the line: the early presses
  // left nothing behind.
  driver.run("tap downbtn\nsettle");
  playUntil("puzzle4", PointsSet);
  driver.run("tap downbtn1\nsettle\ntap downbtn\nsettle\ntap zoom5\nsettle");
  for (const int plunger : strs) driver.tap(fmt::format("mc5.n{}", plunger));
  driver.run("settle\nexpect level.puzzle15 2");
}

TEST_F(Level26, TheLeverFrameCrossesItsPlateUntilTheLeverIsInAndThenEveryLeverOpensTheDiagram) {
  constexpr int kPlateRefused = 2;
  driver.run("tap zoom4\nsettle\nexpect frame.mc4.dull 1\ntap lv2\nsettle");
  EXPECT_EQ(driver.get("frame.mc4.dull"), std::to_string(kPlateRefused)) << "a locked lever";
  EXPECT_EQ(driver.get("scene"), "zoom4");
  driver.run(
      "tap downbtn\nsettle\ntap zoom4\nsettle\nexpect frame.mc4.dull 1\ntap mc4.dull\nsettle");
  EXPECT_EQ(driver.get("frame.mc4.dull"), std::to_string(kPlateRefused)) << "the plate itself";
  EXPECT_EQ(driver.get("scene"), "zoom4") << "and the diagram stays shut";

  // With the frame whole, taking hold of any lever opens the points diagram, as the plate does.
  driver.run("tap downbtn\nsettle");
  playUntil("puzzle4", LeverIn);
  driver.run("tap zoom4\nsettle\npress lv2\nrelease\nsettle\nexpect scene zoom41");
}

TEST_F(Level26, TheRouteTakenDownTheLineClearsItOnTheSecondRowAndSetsBothDials) {
  playUntil("puzzle15", PanelOpen);
  driver.run("tap zoom5\nsettle");
  EXPECT_EQ(driver.get("frame.mc5.r"), "1");
  EXPECT_EQ(driver.get("frame.mc5.s"), "1");
  EXPECT_EQ(driver.get("frame.mc5.live"), "2") << "the points repeater shows the panel live";
  driver.tap(fmt::format("mc5.n{}", strs1[0]));
  driver.run("wait 150");
  EXPECT_EQ(driver.get(fmt::format("frame.mc5.n{}", strs1[0])), "2") << "still seen pressed in";
  driver.run("settle");
  EXPECT_EQ(driver.get(fmt::format("frame.mc5.n{}", strs1[0])), "2") << "it stays in";
  // Four right presses down the line, then one wrong: both rows go dark, every plunger comes out
  // and the refusal flag drops.
  for (std::size_t press = 1; press < 4; ++press) driver.tap(fmt::format("mc5.n{}", strs1[press]));
  EXPECT_EQ(lampRow(driver, 's'), "12222") << "lit by plunger, from the summit's end";
  EXPECT_EQ(lampRow(driver, 'l'), "11111");
  EXPECT_EQ(driver.get("label.mc5.flag"), "rest");
  driver.run(fmt::format("tap mc5.n{}\nwait 200", strs1[0]));
  EXPECT_EQ(driver.get("label.mc5.flag"), "drop");
  EXPECT_EQ(driver.get(fmt::format("frame.mc5.n{}", strs1[1])), "1") << "let out";
  driver.run("settle");
  EXPECT_EQ(driver.get("label.mc5.flag"), "up") << "and risen again";
  for (const int plunger : strs1) {
    EXPECT_EQ(driver.get(fmt::format("frame.mc5.n{}", plunger)), "1");
  }
  EXPECT_EQ(lampRow(driver, 's'), "11111");
  EXPECT_EQ(driver.get("level.puzzle15"), "1");

  for (const int plunger : strs1) driver.tap(fmt::format("mc5.n{}", plunger));
  EXPECT_EQ(driver.get("level.puzzle15"), "2");
  EXPECT_EQ(driver.get("frame.mc5.r"), "2");
  EXPECT_EQ(driver.get("frame.mc5.s"), "2");
  driver.run("until level.puzzle5 2\nexpect scene zoom5\nexpect label.mc5 a3");
  EXPECT_EQ(lampRow(driver, 's'), "22222") << "the open panel keeps the way it was cleared";
  EXPECT_EQ(lampRow(driver, 'l'), "11111");
  EXPECT_EQ(driver.get("frame.mc5.r"), "2");
  EXPECT_EQ(driver.get("frame.mc5.s"), "2");
  driver.run("until scene zoom45\ntap downbtn1\nuntil scene cong");
}

TEST_F(Level26, APressAnywherePutsAPointerHintAway) {
  driver.run("tap zoom2\nsettle\ntap Bg_hint\nsettle\nexpect shown.FreeZoomHintpath_mc true");
  driver.run("tap 980,620\nexpect shown.FreeZoomHintpath_mc false\nexpect label.mc2 a1");
}

TEST_F(Level26, TheSetPointsAreKeptByTheMoveThatSetsThem) {
  playToLastArrow();
  const std::vector<int> arrows = solutionTaps(26, "puz41", "n");
  driver.tap(fmt::format("puz41.n{}", arrows.back()));
  EXPECT_EQ(driver.get("level.puzzle4"), "2") << "recorded at once, before the diagram is left";
  // Resumed on the lever frame, which announces the set points then.
  driver.run("restart\nlevel 26\nexpect level.puzzle4 2\nsettle\nexpect scene zoom45");
  driver.run("tap downbtn1\nexpect scene zoom4\nexpect label.mc4 a3");
}

TEST_F(Level26, LeavingTheDiagramKeepsOneMusicLoopAndItsTrailStaysLitThroughAReset) {
  playUntil("puzzle4", LeverIn);
  ASSERT_EQ(musicLoops(), 1u);
  for (int visit = 0; visit < 2; ++visit) {
    // The points plate opens the diagram, and so does a press on the Lever that was put in.
    const char* wayIn = visit == 0 ? "tap mc4.puzzle" : "press mc4.pull\nrelease";
    driver.run(fmt::format("tap zoom4\nsettle\n{}\nsettle\nexpect scene zoom41", wayIn));
    driver.run("tap skippanels.downbtn\nsettle\nexpect scene main1");
    EXPECT_EQ(musicLoops(), 1u) << "visit " << visit;
  }

  driver.run("tap zoom4\nsettle\ntap mc4.puzzle\nsettle");
  driver.run("tap puz41.n2\nsettle\ntap puz41.n3\nsettle\nwait 400");
  EXPECT_TRUE(driver.shown("puz41.q2").glow()) << "the way the engine went";
  driver.run("tap skippanels.resetbtn\nsettle");
  EXPECT_TRUE(driver.shown("puz41.q2").glow()) << "a reset leaves the old trail lit";
  EXPECT_TRUE(driver.shown("puz41.q5").glow());
  EXPECT_EQ(driver.get("frame.puz41.q1"), "1") << "the engine back at the depot";
  EXPECT_EQ(driver.get("frame.puz41.s1"), "1");
}

// The bar stands at 80 beside the cleared line, and is worked out again as the objective screen
// opens on both goals ticked, where it reads 100.
TEST_F(Level26, TheClearedLineLeavesTheBarAt80UntilTheObjectiveScreenShows100) {
  playUntil("puzzle15", PanelOpen);
  driver.run("tap zoom5\nsettle");
  for (const int plunger : strs) driver.tap(fmt::format("mc5.n{}", plunger));
  driver.run("until level.puzzle5 2\nexpect scene zoom5\nexpect text.ProgressMc.Txt 80");
  driver.run("until scene zoom45\nexpect text.ProgressMc.Txt 100");
}

TEST_F(Level26, TheClearedLinesTimerNeverPullsThePlayerFromTheEnding) {
  playUntil("puzzle15", PanelOpen);
  driver.run("tap zoom5\nsettle");
  for (const int plunger : strs) driver.tap(fmt::format("mc5.n{}", plunger));
  driver.run("until level.puzzle5 2\nexpect scene zoom5");
  // The player leaves at once, for the room and so for the ending.
  driver.run("tap downbtn\nwait 1500\nexpect scene zoom12");
  driver.run("until scene cong");
}

TEST_F(Level26, ResumedOnTheOpenPanelTheObjectiveScreenFollowsAndLeadsToTheEnding) {
  playUntil("puzzle15", PanelOpen);
  driver.run("tap zoom5\nsettle");
  for (const int plunger : strs) driver.tap(fmt::format("mc5.n{}", plunger));
  driver.run("until level.puzzle5 2\nrestart\nlevel 26\nexpect scene zoom5");
  driver.run("wait 1200\nexpect scene zoom45");
  driver.run("tap downbtn1\nuntil scene cong");
}

// Each event of the signal box sounds as it should: the clicks, the box, the star, the tiles and
// their solving slide, the Lever, the diagram's arrows and reset, the panel's plungers and the
// ending; the diagram's free rules keep silent. A face-down tile, the frame before its Lever and a
// plunger before the points refuse with the catch's sound.
TEST_F(Level26, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom5", "none"},  // every lock first tried before what it waits for
      {"tap mc5", "clicknew"},
      {"settle", "none"},
      {"tap mc5.n1", "locked"},  // before the points are set
      {"tap downbtn", "clicknew"},
      {"tap zoom3", "none"},
      {"tap mc3", "clicknew"},
      {"settle", "none"},
      {"tap puzz5.q1", "locked"},  // before the Clue Paper is seen
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"tap mc4.dull", "locked"},  // before the Lever is in
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "none"},
      {"tap downbtn1", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew"},
      {"settle", "none"},
  });
  std::vector<Heard> way;
  for (const int wheel : solutionTaps(26, "mc2", "n")) {
    way.push_back({fmt::format("tap mc2.n{}", wheel), "clicknew"});
  }
  way.back().sounds = "clicknew,boxopen";
  way.push_back({"settle", "minis,soundBg"});  // the star, then the music again after its count
  for (const Heard& heard : std::vector<Heard>{{"tap mc2.obj2", "collect"},
                                               {"settle", "none"},
                                               {"tap item:2", "none"},
                                               {"tap closeBtn", "clicknew"},
                                               {"tap downbtn", "clicknew"},
                                               {"tap zoom3", "none"},
                                               {"settle", "none"},  // the tiles turn face up
                                               {"tap puzz5.q1", "puz1"},
                                               {"tap puzz5.q5", "puz1"},  // not a neighbour
                                               {"settle", "none"}}) {
    way.push_back(heard);
  }
  const std::vector<int> tiles = solutionTaps(26, "puzz5", "q");
  for (std::size_t each = 0; each < tiles.size(); each += 2) {
    way.push_back({fmt::format("tap puzz5.q{}", tiles[each]), "puz1"});
    way.push_back({fmt::format("tap puzz5.q{}", tiles[each + 1]), "puz1,puz2"});
    way.push_back({"settle", "none"});
  }
  way.back().sounds = "slide";
  expectHeard(way);
  expectHeard({
      {"tap mc3.obj3", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"drag item:3 mc4", "lever"},
      {"settle", "none"},
      {"tap mc4.puzzle", "clicknew"},
      {"settle", "none"},
      {"tap hintbtn", "none"},
      {"tap but", "clicknew"},
      {"tap skipbtn", "clicknew"},
      {"tap puzzleSkip1.btn2", "clicknew"},
      {"tap puz41.n4", "clicknew"},
      {"settle", "none"},
      {"tap resetbtn", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom4", "none"},
      {"tap mc4.puzzle", "clicknew"},
      {"settle", "none"},
  });
  way.clear();
  for (const int arrow : solutionTaps(26, "puz41", "n")) {
    way.push_back({fmt::format("tap puz41.n{}", arrow), "clicknew"});
    way.push_back({"settle", "none"});
  }
  way.back().sounds = "objective_snd";  // back at the frame, with the points set
  expectHeard(way);
  expectHeard({
      {"tap downbtn1", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom5", "none"},
      {"settle", "none"},
  });
  way.clear();
  for (const int plunger : solutionTaps(26, "mc5", "n")) {
    way.push_back({fmt::format("tap mc5.n{}", plunger), "clicknew"});
  }
  way.back().sounds = "clicknew,door_open";
  way.push_back({"settle", "objective_snd"});
  way.push_back({"tap downbtn1", "clicknew,levels"});
  expectHeard(way);
}

// With every shipped room built, a player who finishes them all in order, each fast, and plays
// the first ten again from their completion panels reaches the achievements that need no room
// beyond them: the quick start, the thirty stars and the ten replays. The others wait for rooms
// 27 and later, and the twentieth hidden star for more stars than the shipped rooms hide.
TEST(EveryShippedRoom, GivesTheAchievementsThatNeedNoFurtherRoom) {
  drive::Driver driver;
  constexpr int kShippedRooms = 26;
  constexpr int kReplays = 10;
  for (int room = 1; room <= kShippedRooms; ++room) {
    if (!std::filesystem::exists(fmt::format("levels/level{:02}/solution.txt", room))) continue;
    driver.run(fmt::format("level {}\nsolve\nexpect scene cong", room));
    if (room <= kReplays) driver.run("dismiss\ntap playagnbtn1\nsettle");
  }
  const std::string reached = driver.get("main.Arr_achieveFin");
  std::set<int> granted;
  const std::regex number("\\d+");
  for (std::sregex_iterator each(reached.begin(), reached.end(), number), end; each != end;
       ++each) {
    granted.insert(std::stoi(each->str()));
  }
  EXPECT_EQ(granted, (std::set<int>{2, 3, 7})) << reached;
}

// The points diagram stands solved a moment before the view is left, so that it is seen.
TEST_F(Level26, TheSolvedDiagramStandsAMoment) {
  playUntil("puzzle4", LeverIn);
  driver.run("tap zoom4\nsettle\ntap mc4.puzzle\nsettle");
  if (driver.canReach("start_btn")) driver.run("tap start_btn");
  for (const int arrow : {2, 3, 1, 3, 1, 3, 2, 3, 4, 1, 2}) {
    driver.run(fmt::format("tap puz41.n{}", arrow));
  }
  driver.run("tap puz41.n1\nwait 150\nexpect label.puz41 a2\nsettle\nexpect level.puzzle4 2");
}

}  // namespace
