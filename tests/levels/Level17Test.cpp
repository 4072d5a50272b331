// Level 17 in the running game: the poster, the arcade's screens and the solution against the
// answers they are drawn from, the keypad that judges nothing before the Tape, the maze's chute,
// the drawer that locks at its fifth press, and the objective screen's ways on.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "levels/level17/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level17;

// The solution's steering, as button numbers.
std::vector<int> solutionSteering() { return solutionTaps(17, "mc8", "n"); }

TEST(Level17Art, ThePosterTheWinningScreenAndTheSolutionGiveTheAnswers) {
  std::string score;
  for (const int digit : drawnWith("levels/level17/den.svg", "highScore", 'd', 4)) {
    score += static_cast<char>('0' + digit);
  }
  EXPECT_EQ(score, kArcadeCode);
  EXPECT_EQ(drawnWith("levels/level17/den.svg", "drawerOrder", 'p', 5), kDrawerOrder);

  // Each key of the keypad is drawn with the character that it types.
  const std::string arcade = fileText("levels/level17/zoom8.svg");
  const std::regex face("name=\"q(\\d+)\"[^>]*><use href=\"#keyFace\" with=\"c=(.)\"");
  int faces = 0;
  for (std::sregex_iterator each(arcade.begin(), arcade.end(), face), end; each != end; ++each) {
    EXPECT_EQ((*each)[2].str()[0], kKeypadKeys[std::stoi((*each)[1]) - 1]) << (*each)[0];
    ++faces;
  }
  EXPECT_EQ(faces, 15);

  std::string typed;
  for (const int key : solutionTaps(17, "mc8", "q")) {
    if (key == 17) break;  // enter; the taps after it are on the maze
    if (key <= 15) typed += kKeypadKeys[key - 1];
  }
  EXPECT_EQ(typed, kArcadeCode);
  EXPECT_EQ(solutionTaps(17, "mc9", "q"), kDrawerOrder);

  // The solution steers the shortest way to the goal.
  engine::Maze maze = arcadeMaze();
  for (const int button : solutionSteering()) {
    EXPECT_TRUE(maze.step(static_cast<engine::Maze::Direction>(button)));
  }
  EXPECT_TRUE(maze.solved());
  EXPECT_EQ(solutionSteering().size(), 23u);
}

class Level17 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 17\nexpect scene zoom45\ntap downbtn1"); }

  void type(std::string_view keys) {
    for (const char key : keys) {
      driver.tap(fmt::format("mc8.q{}", std::string_view(kKeypadKeys).find(key) + 1));
    }
  }
  void steer(const std::vector<int>& buttons) {
    for (const int button : buttons) driver.tap(fmt::format("mc8.n{}", button));
  }
  void askForHint() {
    driver.run("tap Bg_hint\nsettle");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
  }
};

// The deck's cover is screwed down: a tap on it, or on the socket under it, leaves the cabinet
// asleep, which its screen wakes onto the keypad.
TEST_F(Level17, TheDecksScrewedCoverWakesNothing) {
  driver.run("tap zoom8\nsettle");
  for (const char* shut : {"mc8.deckCover", "mc8.deckSocket"}) {
    const stage::Point at = driver.shown(shut).bounds().centre();
    driver.tap(fmt::format("{},{}", at.x, at.y));
    driver.settle();
    EXPECT_EQ(driver.get("label.mc8"), "a1") << shut;
  }
  driver.run("tap mc8\nsettle\nexpect label.mc8 a2");
}

// Before the poster is whole, enter only clicks on a wrong entry; the right one is not called
// wrong but brings a card by the deck, in the close-up and the room, that asks after the poster.
// The display shows all it holds. After the Tape a wrong entry is marked and stays until cleared.
TEST_F(Level17, TheKeypadAsksAfterThePosterAndMarksAWrongCodeAfterIt) {
  driver.run("tap zoom8\ntap mc8\nsettle\nexpect label.mc8 a2");
  type("55");
  driver.run(
      "tap mc8.q17\nexpect sounds clicknew\nexpect shown.Mtxt false\nexpect shown.arcadeCard "
      "false");
  driver.tap("mc8.q16");
  type(kArcadeCode);
  driver.run("tap mc8.q17\nexpect shown.Mtxt false\nexpect shown.mc8.wrong false");
  driver.run("expect shown.arcadeCard true\nexpect label.arcadeCard wobble");
  driver.run(fmt::format("expect text.mc8.txt {}\nexpect level.puzzle8 1", kArcadeCode));
  driver.run("tap downbtn\nsettle\nexpect shown.arcadeCard true\nexpect shown.arcadeCard.ask true");
  driver.run("tap zoom8\nsettle\nexpect label.arcadeCard askew");
  EXPECT_EQ(driver.get("text.mc8.txt"), "") << "the entry starts afresh on every visit";

  playUntil("puzzle14", 1);
  driver.run("tap zoom8\nsettle\nexpect label.mc8 a2\nexpect shown.arcadeCard.copy true");
  // A longer entry that ends with the code is wrong, and is shown whole.
  type("12" + kArcadeCode + "B");
  driver.run(fmt::format("expect text.mc8.txt 12{}B", kArcadeCode));
  driver.run("tap mc8.q17\nexpect shown.Mtxt true\nexpect shown.mc8.wrong true");
  driver.run(fmt::format("expect text.mc8.txt 12{}B\nexpect level.puzzle8 1", kArcadeCode));
  driver.tap("mc8.q16");
  EXPECT_EQ(driver.get("text.mc8.txt"), "");
  type(kArcadeCode);
  driver.run("tap mc8.q17\nexpect level.puzzle8 2\nexpect shown.arcadeCard false\nsettle");
  driver.run("expect label.mc8 a3\ntap downbtn\nsettle\nexpect shown.arcadeCard false");
}

TEST_F(Level17, TheChuteLeadsFromCell35To33AndNotBack) {
  playUntil("puzzle8", 3);
  driver.run("tap zoom8\nsettle\nexpect label.mc8 a4");
  steer({2, 1});
  // dead until the token is pressed, and silent
  driver.run("expect frame.mc8.q3 1\nexpect frame.mc8.n2 1\ntap mc8.n2\nexpect sounds none");
  driver.run("tap mc8.q3\nexpect sounds clicknew\nexpect frame.mc8.q3 3\nexpect frame.mc8.n2 2");
  driver.run("tap mc8.n2\nexpect sounds clicknew");
  steer({4});  // back to the start, for the route below
  driver.run("expect frame.mc8.q3 3");
  const std::vector<int> route = solutionSteering();
  steer({route.begin(), route.begin() + 21});
  driver.run("expect frame.mc8.q35 3");
  steer({4});
  driver.run("expect frame.mc8.q33 3\nexpect frame.mc8.q35 2");
  steer({2});
  driver.run("expect frame.mc8.q34 3\nexpect frame.mc8.q35 2");
  steer({3, 2, 1});
  driver.run("expect level.puzzle12 1\nexpect level.puzzle8 4\nsettle\nexpect scene zoom45");
  driver.run("expect frame.obj1e 2\nexpect frame.obj2e 1");
}

// Once after the maze the objective screen leads back to the arcade; later it returns to where
// it was opened from.
TEST_F(Level17, AfterTheMazeTheObjectiveScreenLeadsBackToTheArcadeOnce) {
  playUntil("puzzle12", 2);
  driver.run("expect scene zoom45\ntap downbtn1\nexpect scene zoom8\nexpect label.mc8 a5");
  driver.run("tap downbtn\ntap levelobj\nexpect scene zoom45\ntap downbtn1\nexpect scene main1");
  driver.run("tap zoom8\nsettle\nexpect scene zoom8\nexpect label.mc8 a5");
}

// A player who leaves on the objective screen after the maze never takes its jump back to the
// arcade; the door's opening still leads to the ending, also after a restart and from the
// display's objective button.
TEST_F(Level17, LeftOnTheObjectiveScreenAfterTheMazeTheDoorStillLeadsToTheEnd) {
  playUntil("puzzle12", 2);
  driver.run("expect scene zoom45\nrestart\nlevel 17\nexpect scene zoom8");
  playUntil("puzzle13", 1);
  EXPECT_NE(driver.get("level.puzzlesolved19"), "true");
  driver.run("expect scene zoom45\nrestart\nlevel 17");
  driver.run("expect scene main1\nsettle\nexpect scene zoom45\ntap downbtn1\nexpect scene zoom12");
  driver.run("settle\nexpect scene cong");
}

TEST_F(Level17, TheDrawerAnswersOnlyAfterTheMazeAndLocksAtItsFifthPress) {
  driver.run("tap zoom9\ntap mc9\nsettle\nexpect label.mc9 a2\nexpect shown.loadMc false");
  // Before the maze the right order is not taken: the presses let go quietly, and a card by the
  // pad asks after the arcade's winning screen.
  for (const int button : kDrawerOrder) driver.tap(fmt::format("mc9.q{}", button));
  driver.run("expect shown.Mtxt false\nexpect level.puzzle9 1\nexpect shown.drawerCard true");
  driver.run("settle\nexpect label.mc9 a2\nexpect shown.drawerCard.ask true");
  driver.run("tap downbtn\nsettle\nexpect shown.drawerCard true");

  playUntil("puzzle12", 2);
  driver.run("tap downbtn1\ntap downbtn\ntap zoom9\nsettle\nexpect shown.loadMc true");
  driver.run("expect frame.loadMc 1\ntap mc9.q8\nexpect frame.loadMc 7\ntap mc9.q2");
  driver.run("expect frame.loadMc 1\nwait 700");  // a wrong press empties the meter
  for (std::size_t press = 0; press + 1 < kDrawerOrder.size(); ++press) {
    driver.tap(fmt::format("mc9.q{}", kDrawerOrder[press]));
  }
  driver.run("expect locked false");
  driver.tap(fmt::format("mc9.q{}", kDrawerOrder.back()));
  driver.run("expect locked true\nexpect level.puzzle9 2\nexpect frame.loadMc 31");
  driver.run("expect shown.drawerCard false");
  driver.run("settle\nexpect label.mc9 a3\nexpect locked false");
}

TEST_F(Level17, TheRoomsHintPassesTheThirdSpotOnceItHasGlowed) {
  driver.run("tap zoom1\ntap obj1\nsettle\ntap downbtn\ntap zoom2\ntap obj2\nsettle\ntap downbtn");
  askForHint();
  driver.run("expect shown.BGHintpath_mc true\nexpect frame.BGHintpath_mc 3");
  askForHint();
  EXPECT_NE(driver.get("level.puzzle3"), "1") << "the third piece still lies on the shelf";
  driver.run("expect frame.BGHintpath_mc 4");
}

// The room's post box and chest of drawers show their state but take no taps of their own, which
// would share one pending tap: their hot spots open them.
TEST_F(Level17, TheRoomsPostBoxAndChestOpenOnlyTheirCloseUps) {
  EXPECT_FALSE(driver.canReach("mc5"));
  EXPECT_FALSE(driver.canReach("mc9"));
  driver.run("tap 1040,200\nsettle\nexpect scene zoom5\nexpect label.mc5 a1\ntap downbtn");
  driver.run("tap 1040,400\nsettle\nexpect scene zoom9\nexpect label.mc9 a1");
}

TEST_F(Level17, TheDisplaysStarOpensTheStarPopup) {
  driver.run("tap art\nsettle\nexpect shown.Starpopup true");
}

// The sound of each thing done in the den, or none: each row is a driver command and the sounds
// that it starts.
TEST_F(Level17, EachThingDoneSoundsAsItShould) {
  struct Row {
    const char* command;
    const char* sounds;
  };
  const Row rows[] = {
      {"tap zoom1", "none"},
      {"tap obj1", "collect"},  // a pick-up, whose flight starts with its own sound
      {"settle\ntap downbtn", "clicknew"},
      {"settle\ntap zoom5\ntap mc5", "mailbox"},
      {"settle\ntap downbtn\nsettle\ntap zoom8\ntap mc8", "mailbox"},
      {"settle\ntap mc8.q7", "clicknew"},
      {"tap mc8.q16", "clicknew"},
      {"tap mc8.q17", "clicknew"},
      {"settle\ntap downbtn\nsettle\ntap zoom9\ntap mc9", "clicknew1"},
      {"settle\ntap mc9.q1", "clicknew1"},
      {"settle\ntap downbtn\nsettle\ntap zoom10", "none"},  // its message is silent
  };
  for (const Row& row : rows) {
    driver.run(row.command);
    EXPECT_EQ(driver.get("sounds").substr(0, std::string(row.sounds).size()), row.sounds)
        << row.command;
  }
  playUntil("ipuzzle1", 2);
  driver.run("tap zoom11\nsettle\ndrag item:2 mc11\nexpect sounds boxopen\nsettle");
  playUntil("puzzle11", 1);
  driver.run("tap zoom11\nsettle\ndrag item:1 mc11\nexpect sounds hintsnd");
  playUntil("puzzle8", 2);
  driver.run("tap zoom8\nsettle\ndrag item:7 mc8\nexpect sounds hintsnd");
  playUntil("puzzle9", 3);
  driver.run("tap zoom10\nsettle\ndrag item:9 mc10\nexpect sounds hintsnd");
  driver.run("until scene main1");
  EXPECT_EQ(driver.get("sounds"), "mailbox") << "the door swings open";
  driver.run("until scene zoom45\nexpect sounds objective_snd");
}

TEST(Level17Share, AShareButtonOfTheSettingsAsksTheShellOnce) {
  drive::Options options;
  options.settings.pages.social = "https://example.org/social";
  drive::Driver driver(std::move(options));
  driver.run("level 17\ntap downbtn1\ntap settings_btn\nsettle\ntap fbquv");
  EXPECT_EQ(driver.links().opened, std::vector<std::string>{"https://example.org/social"});
}

// A door that has stood open stands open when the room is shown again, after a resume too: it
// does not swing or sound again.
TEST_F(Level17, TheOpenDoorStandsOpenInSilenceOnAResume) {
  playUntil("puzzle13", 1);
  driver.run("restart\nlevel 17");
  EXPECT_EQ(driver.get("sounds").find("mailbox"), std::string::npos) << driver.get("sounds");
  driver.run("settle");
  EXPECT_EQ(driver.get("sounds"), "objective_snd");
  driver.run("expect scene zoom45\ntap downbtn1\nsettle\nexpect scene cong");
}

}  // namespace
