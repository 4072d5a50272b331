// Level 15 in the running game: the larder's keypad and its ticket, the brass plate of one stroke,
// the oven's damper, the plate on the table and the hints of the kitchen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "levels/level15/Answers.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

const char* const kSolution = "levels/level15/solution.txt";

using level15::kDamperNotches;
using level15::kLarderCode;
using level15::kStroke;

// What the solution's taps on a pad or a board spell, in order: the numbers after `prefix`.
std::vector<int> tappedIn(const std::string& prefix) {
  const std::string text = fileText(kSolution);
  std::vector<int> numbers;
  const std::regex tap("tap " + prefix + "(\\d+)");
  for (std::sregex_iterator each(text.begin(), text.end(), tap), end; each != end; ++each) {
    numbers.push_back(std::stoi((*each)[1]));
  }
  return numbers;
}

std::vector<int> digitsOf(std::string_view code) {
  std::vector<int> digits;
  for (const char digit : code) digits.push_back(digit - '0');
  return digits;
}

TEST(Level15Art, TheTicketTheHintAndTheSolutionGiveTheLarderCode) {
  const std::vector<int> code = digitsOf(kLarderCode);
  EXPECT_EQ(drawnWith("levels/level15/kitchen.svg", "ticketOpen", 'c', 4), code);
  EXPECT_EQ(drawnWith("levels/level15/hints.svg", "codeDigits", 'c', 4), code);
  // The keys q1 to q9 type their own digit and q10 types 0.
  std::vector<int> typed = tappedIn("mc3.q");
  for (int& key : typed) key %= 10;
  EXPECT_EQ(typed, code);
}

TEST(Level15Art, TheNoteAndTheSolutionSlideTheDamperAsFarAsTheFlame) {
  EXPECT_EQ(drawnWith("levels/level15/kitchen.svg", "noteOpen", 'd', 1),
            std::vector<int>{kDamperNotches});
  EXPECT_EQ(drawnWith("levels/level15/hints.svg", "damperNotch", 'd', 1),
            std::vector<int>{kDamperNotches});
  EXPECT_NE(fileText(kSolution).find(fmt::format("{}x tap mc8.n1", kDamperNotches)),
            std::string::npos);
}

// Each groove of the plate runs between the studs of its link, and the stroke of the hint and the
// solution draws every groove once.
TEST(Level15Art, TheGroovesJoinTheirStudsAndTheStrokeDrawsThemAll) {
  pugi::xml_document art;
  ASSERT_TRUE(art.load_file("levels/level15/zoom41.svg"));
  const auto named = [&](const std::string& name) {
    return art.select_node(("//*[@name='" + name + "']").c_str()).node();
  };
  using End = std::pair<int, int>;
  const auto stud = [&](int node) {
    const pugi::xml_node clip = named("q" + std::to_string(node));
    return End{clip.attribute("x").as_int(), clip.attribute("y").as_int()};
  };
  const engine::Graph plate = level15::larderPlate();
  for (std::size_t link = 0; link < plate.links().size(); ++link) {
    std::istringstream with(named("l" + std::to_string(link + 1)).attribute("with").value());
    std::map<std::string, int> value;
    for (std::string pair; with >> pair;) {
      value[pair.substr(0, pair.find('='))] = std::stoi(pair.substr(pair.find('=') + 1));
    }
    const std::set<End> drawn = {{value["x1"], value["y1"]}, {value["x2"], value["y2"]}};
    const std::set<End> joins = {stud(plate.links()[link].first), stud(plate.links()[link].second)};
    EXPECT_EQ(drawn, joins) << "l" << link + 1;
  }

  engine::GraphBoard board(plate, {engine::GraphBoard::kOff}, {.drawsLinks = true});
  for (const int node : kStroke) board.draw(node);
  EXPECT_TRUE(board.solved());
  EXPECT_EQ(tappedIn("puz41.q"), std::vector<int>(kStroke.begin(), kStroke.end()));
}

class Level15 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 15\nexpect scene zoom45\ntap downbtn1"); }

  void type(std::string_view digits) {
    for (const char digit : digits) {
      driver.tap(fmt::format("mc3.q{}", digit == '0' ? 10 : digit - '0'));
    }
  }
  // The same through the driver's commands, so that the last key's sounds can be heard.
  void typeAsCommands(std::string_view digits) {
    for (const char digit : digits) {
      driver.run(fmt::format("tap mc3.q{}", digit == '0' ? 10 : digit - '0'));
    }
  }
  std::string fields() {
    std::string shown;
    for (const char* field : {"Txt", "Txt1", "Txt2", "Txt3"}) {
      shown += driver.get(fmt::format("text.mc3.{}", field));
    }
    return shown;
  }
  void drawTheStroke() {
    driver.tap("popup.start_btn");
    for (const int node : kStroke) driver.tap(fmt::format("puz41.q{}", node));
  }
  std::size_t musics() { return driver.audio().loops().size(); }
  // Opens the larder and draws its plate, and comes back to the larder's shelves.
  void openTheLarder() {
    driver.run("tap zoom3\ntap mc3\nsettle");
    type(kLarderCode);
    driver.run("settle\ntap zoom41\nsettle");
    drawTheStroke();
    driver.run("until scene zoom3\nsettle");
  }
  // The hot spot of the kitchen that a press of the hint button in this view leads to.
  std::string roomHint() {
    driver.run("tap Bg_hint");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.run("settle\nexpect scene main1");
    return driver.get("frame.BGHintpath_mc");
  }
};

// Right digits typed in their places over several wrong tries do not add up to the code: only
// the four typed at once open the larder. A wrong four flash red before they go, the keys rise,
// and the red mark stays until the next press.
TEST_F(Level15, TheLarderOpensOnlyOnTheWholeCode) {
  playUntil("ipuzzle1", 2);
  driver.run("tap zoom3\ntap mc3\nsettle");
  const std::string first{kLarderCode.substr(0, 1)};
  const std::string rest{kLarderCode.substr(1)};
  const char wrong = kLarderCode[0] == '9' ? '8' : '9';
  const std::string firstKey = fmt::format("frame.mc3.q{}", first[0] == '0' ? 10 : first[0] - '0');
  type(first + std::string(3, wrong));
  EXPECT_EQ(driver.get("shown.mc3.wrong"), "true");
  driver.settle();
  EXPECT_EQ(driver.get("shown.mc3.wrong"), "true");
  EXPECT_EQ(fields(), "");
  EXPECT_EQ(driver.get(firstKey), "1");
  type(std::string(1, wrong));
  EXPECT_EQ(driver.get("shown.mc3.wrong"), "false");
  type(rest);
  driver.settle();
  EXPECT_EQ(driver.get("level.puzzle3"), "1");
  EXPECT_EQ(driver.get("label.mc3"), "a2");
  // A refused entry leaves no key down.
  EXPECT_EQ(driver.get(fmt::format("frame.mc3.q{}", kLarderCode[1] - '0')), "1");

  type(kLarderCode);
  EXPECT_EQ(driver.get("level.puzzle3"), "2");
  driver.settle();
  EXPECT_EQ(driver.get("label.mc3"), "a3");
}

// Before the ticket was unfolded the right code is not taken: it stands a moment and goes quietly,
// never marked wrong, and a card pinned by the pad asks after the ticket, in the larder and in the
// kitchen. Once the ticket has been read the card carries its rough copy, the same code opens the
// larder, and the card is gone.
TEST_F(Level15, TheCodeWaitsForTheTicketAndItsCardAsksAfterIt) {
  playUntil("puzzle1", 1);
  driver.run("tap zoom3\ntap mc3\nsettle\nexpect shown.larderCard false");
  typeAsCommands(kLarderCode);
  EXPECT_EQ(driver.get("sounds"), "clicknew");
  EXPECT_EQ(driver.get("shown.larderCard"), "true");
  EXPECT_EQ(driver.get("label.larderCard"), "wobble");
  driver.settle();
  EXPECT_EQ(fields(), "");
  EXPECT_EQ(driver.get("shown.mc3.wrong"), "false") << "the right code is not called wrong";
  EXPECT_EQ(driver.get("frame.mc3.q3"), "1");
  EXPECT_EQ(driver.get("level.puzzle3"), "1");
  EXPECT_EQ(driver.get("label.larderCard"), "askew");
  EXPECT_EQ(driver.get("shown.larderCard.ask"), "true");
  driver.run("tap downbtn\nsettle\nexpect shown.larderCard true\nexpect shown.larderCard.ask true");

  driver.run("tap item:1\ntap imc1\nsettle\ntap closeBtn\nsettle\ntap zoom3\nsettle");
  driver.run("expect shown.larderCard.copy true\nexpect shown.larderCard.ask false");
  EXPECT_EQ(driver.get("level.larderAsked"), "true");
  typeAsCommands(kLarderCode);
  EXPECT_EQ(driver.get("sounds"), "clicknew") << "the larder opens without a sound of its own";
  driver.settle();
  EXPECT_EQ(driver.get("level.puzzle3"), "2");
  EXPECT_EQ(driver.get("shown.larderCard"), "false");
  driver.run("tap downbtn\nsettle\nexpect shown.larderCard false");
}

// The popup before the plate shows its rule badges. A tap on a stud just after the last groove
// lit leaves the plate solved, and its reward hushes the music until the next star, switch,
// resume or start.
TEST_F(Level15, TheFinishedPlateTakesNoMoreTapsAndItsRewardHushesTheMusic) {
  playUntil("puzzle3", 2);
  driver.run("tap zoom3\ntap zoom41\nsettle");
  EXPECT_EQ(driver.get("shown.popup.rules.board"), "true");
  EXPECT_EQ(driver.get("shown.popup.ready"), "false");
  ASSERT_EQ(musics(), 1);
  drawTheStroke();
  // where the stroke ended, before the plate has gone
  driver.tap("440,530");
  driver.run("until scene zoom3\nsettle");
  EXPECT_EQ(driver.get("level.puzzle3"), "3");
  EXPECT_EQ(driver.get("level.puzzle25"), "1");
  EXPECT_EQ(musics(), 0);
  driver.run("tap downbtn\nsettle\nexpect scene main1");
  EXPECT_EQ(musics(), 0) << "the room does not end the hush";
  driver.run("background\nforeground\ntap continu\nsettle");
  EXPECT_EQ(musics(), 1);
}

// The board sends whatever is put down on it before the chalkboard has been read visibly back to
// the bar, and the question is sketched in the flour where it was let go. The first such refusal
// hangs a slate by the board, in the close-up and the room, which sketches the chalkboard with its
// steps blank; it rocks on its nail and is left askew. Once the chalkboard has been shown the slate
// carries the recipe, the board takes the Bowl, the slate has done its work, and a refused item
// leaves the flour still.
TEST_F(Level15, TheSlateByTheBoardAsksAfterTheChalkboardUntilItIsRead) {
  playUntil("puzzle4", 1);
  EXPECT_EQ(driver.get("shown.slate"), "false") << "no slate before the board has refused";
  {
    // Let go on the board in the kitchen, the Bowl hangs the slate there as well.
    drive::Driver room;
    room.run("level 15\ntap downbtn1\ntap zoom4\ntap obj4\nsettle\ntap downbtn\nsettle");
    const stage::Point board = room.shown("zoom7").bounds().centre();
    room.run(fmt::format("drag item:4 {},{}\nexpect level.recipeAsked true", board.x, board.y));
    room.run("settle\nexpect shown.slate true\nexpect level.puzzle7 undefined");
  }
  driver.run("tap zoom7\nsettle");
  EXPECT_EQ(driver.get("shown.slate"), "false");
  driver.run("drag item:4 mc7");
  EXPECT_EQ(driver.get("shown._tween"), "true") << "the refused Bowl is seen going back";
  EXPECT_EQ(driver.get("shown.slate"), "true");
  EXPECT_EQ(driver.get("label.slate"), "wobble");
  EXPECT_EQ(driver.get("shown.slate.recipeAsk"), "true");
  EXPECT_EQ(driver.get("shown.slate.recipeCopy"), "false");
  driver.settle();
  EXPECT_EQ(driver.get("shown._tween"), "false");
  EXPECT_EQ(driver.get("label.slate"), "askew") << "the slate is left hanging askew";
  EXPECT_EQ(driver.get("label.flourAsk"), "drawn") << "its question is drawn in the flour";
  const auto sketchedAt = [&](double x, double y) {
    const stage::Point at = driver.shown("flourAsk").position();
    return std::abs(at.x - x) < 60 && std::abs(at.y - y) < 60;
  };
  EXPECT_TRUE(sketchedAt(585, 470)) << "where the Bowl was let go";
  EXPECT_EQ(driver.get("level.puzzle7"), "undefined");
  EXPECT_EQ(driver.get("level.recipeAsked"), "true");
  EXPECT_TRUE(driver.canReach("item:4"));
  // put down on the marble beside the board, too
  driver.run("drag item:4 1000,560");
  EXPECT_EQ(driver.get("label.slate"), "wobble");
  driver.settle();
  EXPECT_EQ(driver.get("label.flourAsk"), "drawn");
  EXPECT_TRUE(sketchedAt(1000, 560));
  driver.run("tap downbtn\nsettle\nexpect shown.slate true\nexpect label.slate askew");
  EXPECT_EQ(driver.get("shown.slate.recipeAsk"), "true");

  driver.run("tap zoom2\nsettle\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("shown.slate.recipeCopy"), "true");
  EXPECT_EQ(driver.get("shown.slate.recipeAsk"), "false");
  driver.run("tap zoom7\nsettle");
  EXPECT_EQ(driver.get("shown.slate.recipeCopy"), "true");
  EXPECT_EQ(driver.get("shown.slate.recipeAsk"), "false");
  driver.run("drag item:4 mc7\nsettle");
  EXPECT_EQ(driver.get("level.puzzle7"), "1");
  EXPECT_EQ(driver.get("shown.slate"), "false");
  driver.run(
      "tap downbtn\nsettle\ntap zoom5\ntap obj5\nsettle\ntap downbtn\nsettle\ntap zoom7\nsettle");
  EXPECT_EQ(driver.get("shown.slate"), "false");
  driver.run("drag item:5 mc7");
  EXPECT_EQ(driver.get("shown._tween"), "true") << "the Ketchup before the roller goes back";
  driver.settle();
  EXPECT_EQ(driver.get("frame.flourAsk"), "1") << "and nothing is drawn in the flour";
  EXPECT_EQ(driver.get("level.puzzle7"), "1");
}

// The damper moves only for one who has read the baker's note, and the fourth notch bakes.
TEST_F(Level15, TheDamperWaitsForTheNoteAndBakesOnItsNotch) {
  playUntil("puzzle8", 2);
  driver.run("tap zoom8\nsettle");
  const stage::Point start = driver.shown("mc8.n1").position();
  driver.run("tap mc8.n1\nexpect frame.Mtxt 2\nexpect shown.Mtxt true\nexpect sounds none");
  driver.run("expect shown.damperCard true\nexpect label.damperCard wobble\nsettle");
  EXPECT_EQ(driver.shown("mc8.n1").position().x, start.x);
  driver.run("tap downbtn\nsettle\nexpect shown.damperCard true\nexpect shown.damperCard.ask true");
  driver.run("tap zoom8\nsettle\nexpect label.damperCard askew");

  driver.run("tap item:10\ntap imc4\nsettle\ntap closeBtn\nsettle\nexpect scene zoom8");
  driver.run("expect shown.damperCard.copy true");
  for (int notch = 1; notch < kDamperNotches; ++notch) {
    driver.tap("mc8.n1");
    EXPECT_EQ(driver.get("sounds"), "none") << "the knob slides without a click";
  }
  driver.settle();
  EXPECT_EQ(driver.get("level.puzzle8"), "2");
  EXPECT_GT(driver.shown("mc8.n1").position().x, start.x);
  driver.run("tap mc8.n1\nwait 150\nexpect locked false\nexpect level.puzzle8 2");
  driver.run("wait 100\nexpect level.puzzle8 3\nsettle");
  EXPECT_EQ(driver.get("label.mc8"), "a4");
  EXPECT_EQ(driver.get("shown.damperCard"), "false");
}

// The knob also goes on when dragged, to the notch nearest where it is let go, and when the rail
// is tapped further on; it never goes back, and the fourth notch bakes however it is reached.
TEST_F(Level15, TheDamperKnobSlidesAlongItsRailByDragAndByTap) {
  playUntil("puzzle8", 2);
  driver.run("tap zoom8\nsettle");
  const stage::Point start = driver.shown("mc8.n1").position();
  const stage::Point grip = driver.shown("mc8.n1").bounds().centre();
  const auto notch = [&](double n) { return fmt::format("{},{}", grip.x + 43 * n, grip.y); };
  const auto knobAt = [&] { return (driver.shown("mc8.n1").position().x - start.x) / 43; };

  driver.run("drag mc8.n1 " + notch(4) + "\nexpect frame.Mtxt 2\nsettle");
  EXPECT_EQ(knobAt(), 0) << "before the note a drag is refused too";

  driver.run("tap item:10\ntap imc4\nsettle\ntap closeBtn\nsettle\nexpect scene zoom8");
  driver.run("press mc8.n1\nmove " + notch(1.65) + "\nrelease\nsettle");
  EXPECT_EQ(knobAt(), 2);
  driver.run("drag mc8.n1 " + notch(0) + "\nsettle\ntap " + notch(1) + "\nsettle");
  EXPECT_EQ(knobAt(), 2) << "never back";
  EXPECT_EQ(driver.get("level.puzzle8"), "2");

  driver.run("tap " + notch(4) + "\nsettle");
  EXPECT_EQ(driver.get("level.puzzle8"), "3");
  EXPECT_EQ(driver.get("label.mc8"), "a4");
}

// The plate says once on each visit that it waits for a pizza; the bar reads 71 with everything
// but the door done, and 100 once the Key is in the lock.
TEST_F(Level15, ThePlateSpeaksOnceAVisitAndTheDoorFillsTheBar) {
  driver.run("tap r1\nexpect frame.Mtxt 6\nwait 2500\nexpect shown.Mtxt false");
  driver.run("tap r1\nexpect shown.Mtxt false");
  driver.run("tap zoom1\ntap downbtn\nsettle\ntap r1\nexpect shown.Mtxt true");

  playUntil("puzzle9", 2);
  driver.run("tap zoom10\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("text.ProgressMc.Txt"), "71");
  driver.run("tap zoom10\ndrag item:13 mc10\nsettle");
  EXPECT_EQ(driver.get("text.ProgressMc.Txt"), "100");
}

// The Key turned, the door is watched swinging open on the lane, and the kitchen shows it standing
// open for a moment before the objectives come up.
TEST_F(Level15, TheDoorIsSeenOpenBeforeTheObjectives) {
  playUntil("puzzle9", 2);
  driver.run(R"(
    tap zoom10
    drag item:13 mc10
    until frame.mc10 16
    expect scene zoom10
    until label.mc10 a2
    wait 800
    expect scene zoom10
    until scene main1
    expect frame.mc10 2
    wait 1200
    expect scene main1
    until scene zoom45
    expect level.puzzle10 2
  )");
}

// With the drawer untouched and the Box held shut, one press of the hint button in the kitchen
// asks for the drawer alone.
TEST_F(Level15, OnePressInTheKitchenAsksForOneHint) {
  playUntil("puzzle2", 1);
  openTheLarder();
  driver.run("tap mc3.obj3\nsettle\ntap mc3.obj3a\nsettle");
  driver.run("tap downbtn\nsettle");
  ASSERT_NE(driver.get("level.puzzle6"), "1");
  ASSERT_NE(driver.get("level.ipuzzle3"), "1");

  const int before = driver.shell().state.totalCoins;
  driver.run("tap Bg_hint");
  ASSERT_TRUE(driver.canReach("btnConfirm"));
  driver.run("tap btnConfirm\nsettle");
  EXPECT_FALSE(driver.canReach("btnConfirm")) << "a second hint was asked for";
  EXPECT_EQ(before - driver.shell().state.totalCoins, 1);
  EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "5");
}

// The open oven sends the cook to the larder for the Cheese left there once the Box is out. The
// locked door sends them to the drawer while nothing has been taken from it, and otherwise on to
// the board, whose own hints then name each thing missing.
TEST_F(Level15, TheOvenAndTheDoorLeadToWhatTheyWaitFor) {
  playUntil("puzzle2", 1);
  openTheLarder();
  driver.run("tap mc3.obj3\nsettle\ntap downbtn\nsettle\ntap zoom8\ntap mc8\nsettle");
  EXPECT_EQ(roomHint(), "6") << "the oven asks after the Cheese";

  driver.run("tap zoom3\ntap mc3.obj3a\nsettle\ntap downbtn\nsettle\ntap zoom10\nsettle");
  EXPECT_EQ(roomHint(), "5") << "the door asks after the untouched drawer";
  driver.run("tap zoom6\ntap mc6\nsettle\ntap mc6.obj6\nsettle\ntap downbtn\nsettle");
  driver.run("tap zoom10\nsettle");
  EXPECT_EQ(roomHint(), "7") << "the door leads on to the board";
}

// The sound of each thing done in the kitchen, or none, walked through from the first tap to the
// open door: each row is a driver command and the sounds that it starts.
TEST_F(Level15, EachThingDoneSoundsAsItShould) {
  expectHeard({
      {"tap r1", "none"},       // the plate says it waits, silently
      {"tap zoom1", "none"},    // a hot spot opens its close-up in silence
      {"tap obj1", "collect"},  // every pick-up
      {"settle\ntap Bg_hint", "hintsnd"},
      {"tap downbtn", "clicknew"},
      {"settle\ntap item:1\ntap imc1", "clicknew"},  // the ticket unfolds
      {"settle\ntap closeBtn", "clicknew"},
      {"settle\ntap zoom2\nsettle\ntap downbtn\nsettle\ntap zoom6\ntap mc6", "draw"},
      {"settle\ntap downbtn\nsettle\ntap zoom3\ntap mc3", "clicknew"},  // the flap
      {"settle\ntap mc3.q4", "clicknew"},                               // a key
      {"tap mc3.q11", "none"},                                          // the clear key
      {"tap mc3.q3\ntap mc3.q1\ntap mc3.q5\ntap mc3.q2", "clicknew"},   // the larder opens
      {"settle\ntap zoom41\nsettle\ntap popup.start_btn", "clicknew"},
      {"tap puz41.q4", "clicknew"},  // a stud
      {"tap resetbtn", "none"},      // the plate wiped
      {"tap puz41.q4\ntap puz41.q5\ntap puz41.q6\ntap puz41.q4\ntap puz41.q3\ntap puz41.q2\n"
       "tap puz41.q1\ntap puz41.q4\ntap puz41.q10\ntap puz41.q9\ntap puz41.q8\ntap puz41.q7\n"
       "tap puz41.q10\ntap puz41.q11\ntap puz41.q12\ntap puz41.q13\ntap puz41.q11\n"
       "tap puz41.q14\ntap puz41.q15\ntap puz41.q1\ntap puz41.q11",
       "clicknew"},
      {"until scene zoom14", "minis"},  // the reward starts
      {"until scene zoom3", "none"},    // and hushes everything as it ends
      {"settle\ntap downbtn\nsettle\ntap zoom8\ntap mc8", "micro"},
      {"settle\ntap levelobj", "clicknew"},
      {"tap downbtn1", "clicknew"},
  });

  // The drops: the seven steps of the recipe, the oven and the plate, then the key in the door.
  playUntil("ipuzzle3", 2);
  driver.run("tap zoom7\nsettle");
  for (const int item : level15::kRecipe) {
    driver.run(fmt::format("drag item:{} mc7", item));
    EXPECT_EQ(driver.get("sounds"), "boxopen") << "item " << item;
    driver.settle();
  }
  driver.run("tap mc7.obj7\nsettle\ntap downbtn\nsettle\ntap zoom8\ntap mc8\nsettle");
  driver.run("drag item:11 mc8\nexpect sounds boxopen");
  playUntil("puzzle8", 4);
  driver.run("drag item:12 mc9\nexpect sounds boxopen\nuntil scene zoom13");
  EXPECT_EQ(driver.get("sounds"), "minis,soundBg") << "the star, and the music after it";
  driver.run("until scene zoom45");
  EXPECT_EQ(driver.get("sounds"), "objective_snd");
  playUntil("puzzle9", 2);
  driver.run("tap zoom10\nsettle\ndrag item:13 mc10\nexpect sounds doors\nuntil scene zoom45");
  EXPECT_EQ(driver.get("sounds"), "objective_snd");
}

}  // namespace
