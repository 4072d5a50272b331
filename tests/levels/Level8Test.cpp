// Level 8 in the running game: the viewer's code and the box, the book, the hints and the door.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "record/Value.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"
#include "tools/drive/LevelPlayer.h"

namespace {

// The hrefs of the elements inside the element of that id in the level's things, in their order.
std::vector<std::string> partsOf(const std::string& id) {
  pugi::xml_document art;
  art.load_file("levels/level08/things.svg");
  std::vector<std::string> parts;
  for (const auto& part : art.select_nodes(fmt::format("//*[@id='{}']/*", id).c_str())) {
    parts.emplace_back(part.node().attribute("href").value());
  }
  return parts;
}

// Spells out "3x step" as the driver takes it, one command a line.
std::string repeated(const std::string& commands) {
  std::string out;
  std::istringstream lines(commands);
  for (std::string line; std::getline(lines, line);) {
    int times = 1;
    if (const auto x = line.find("x ");
        x != std::string::npos && x > 0 && std::isdigit(static_cast<unsigned char>(line[0]))) {
      times = std::stoi(line.substr(0, x));
      line = line.substr(x + 2);
    }
    for (int each = 0; each < times; ++each) out += line + "\n";
  }
  return out;
}

class Level8 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 8\nexpect scene zoom45\ntap downbtn1"); }

  void turn(std::size_t dial, std::ptrdiff_t steps) {
    for (; steps > 0; --steps) driver.run(fmt::format("tap mc4.n{}\nuntil locked false", dial));
  }

  // Turns the dials of the open box from their start to the signs that the tape draws, and gives
  // the dial that was turned last. The last tap is left to the caller, to time what follows it.
  std::size_t copyTheViewer(bool lastTap = true) {
    const std::vector<std::string> dial = partsOf("dial");
    const std::vector<std::string> code = partsOf("codeSigns");
    EXPECT_EQ(code.size(), 16U);
    std::vector<std::ptrdiff_t> steps;
    std::size_t last = 0;
    for (std::size_t index = 0; index < code.size(); ++index) {
      steps.push_back(std::ranges::find(dial, code[index]) - dial.begin());
      EXPECT_LT(steps.back(), 10) << code[index] << " is not on the dial";
      if (steps.back() > 0) last = index + 1;
    }
    if (!lastTap && last > 0) --steps[last - 1];
    for (std::size_t index = 0; index < code.size(); ++index) turn(index + 1, steps[index]);
    return last;
  }

  void hint() {
    driver.tap("Bg_hint");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
  }
};

// Refused, the code pins a card by the box that asks after the viewer, here and in the room; once
// the tape has played the card holds a copy too small to read, and it goes with the open box.
TEST_F(Level8, TheBoxTakesTheViewersCodeOnlyOnceTheTapeHasPlayed) {
  driver.run("tap zoom4\ntap mc4\nsettle\nexpect label.mc4 a2\nexpect shown.boxCard false");
  copyTheViewer();
  driver.run(R"(
    settle
    expect level.puzzle4 1
    expect label.mc4 a2
    expect shown.Mtxt false
    expect level.boxAsked true
    expect shown.boxCard.ask true
    tap downbtn
    expect shown.boxCard true
  )");

  playUntil("puzzle24", 1);
  driver.run("expect shown.boxCard.copy true\ntap zoom4\nexpect frame.mc4.a6 1");  // dials anew
  copyTheViewer();
  driver.run("settle\nexpect level.puzzle4 2\nexpect label.mc4 a3\ntap mc4.obj4\nsettle");
  driver.run("expect level.puzzle4 3\nexpect items 4\ntap downbtn\nexpect shown.boxCard false");
}

// Input comes back as the winning button springs up, 100 ms after the tap, and the box opens
// 200 ms later; a player may leave in between.
TEST_F(Level8, LeavingJustAfterTheWinningTurnStillOpensTheBox) {
  playUntil("puzzle24", 1);
  driver.run("tap zoom4\ntap mc4\nsettle");
  const std::size_t last = copyTheViewer(false);
  ASSERT_GT(last, 0U);
  driver.run(fmt::format("tap mc4.n{}\nexpect sounds clicknew,keybox\nexpect locked true", last));
  std::vector<std::string> code;
  for (int dial = 1; dial <= 16; ++dial)
    code.push_back(driver.get(fmt::format("frame.mc4.a{}", dial)));
  driver.run(R"(
    expect level.puzzle4 2
    wait 120
    expect locked false
    expect label.mc4 a2
    tap downbtn
    wait 500
    expect scene main1
    expect label.mc4 a2
    expect shown.mc4.obj4 true
    tap zoom4
    settle
    expect label.mc4 a3
    expect shown.mc4.obj4 true
  )");
  // The open box keeps the code that opened it.
  for (int dial = 1; dial <= 16; ++dial) {
    EXPECT_EQ(driver.get(fmt::format("frame.mc4.a{}", dial)), code[dial - 1]) << "dial " << dial;
  }
  EXPECT_NE(std::ranges::count(code, "1"), 16);
}

// A newcomer taps the big books first: anywhere on the shelf leads to the red book.
TEST(Level8Shelf, EveryPartOfTheShelfLeadsToTheBook) {
  for (const char* where : {"580,150", "640,130", "690,175", "748,166", "560,200", "810,200"}) {
    SCOPED_TRACE(where);
    drive::Driver driver;
    driver.run(fmt::format("level 8\ntap downbtn1\ntap {}\nsettle\nexpect scene zoom2", where));
    driver.run("tap obj2\nsettle\nexpect items 2\ntap downbtn\ntap 640,130\nexpect scene main1");
  }
}

TEST_F(Level8, TheBookGivesUpItsPictureAndLeavesTheBar) {
  playUntil("puzzle2", 1);
  driver.run(R"(
    tap item:2
    expect scene iner1
    restart
    level 8
    expect scene main1
    tap item:2
    tap imc1
    settle
    expect level.ipuzzle1 1
    tap item:2
    expect scene iner1
    expect items 2,1
    tap imc1.obji1
    settle
    expect items 3,1
    tap closeBtn
    expect scene main1
    expect items 3,1
  )");
}

TEST_F(Level8, TheViewerTakesThePictureFirstAndKeepsItsCode) {
  playUntil("ipuzzle1", 2);
  driver.run(R"(
    tap zoom3
    drag item:1 mc3
    expect items 3,1
    expect label.mc3 a1
    drag item:3 mc3
    settle
    drag item:1 mc3
    settle
    expect label.mc3 a3
    expect level.puzzle24 1
    tap downbtn
    tap zoom3
    expect label.mc3 a3
  )");
  EXPECT_EQ(std::ranges::count(driver.audio().takeStarted(), "tape"), 3);
}

TEST_F(Level8, TheDoorIsLockedUntilTheKeyAndLeadsOnOnceOpen) {
  driver.run("tap zoom5\nexpect shown.Mtxt true\nexpect frame.Mtxt 3");
  playUntil("puzzle4", 3);
  driver.run(R"(
    expect level.pcount 96
    expect shown.zoom1 false
    expect shown.zoom4 false
    tap zoom5
    drag item:4 mc5
    settle
    expect scene zoom45
    expect frame.obj1e 2
    restart
    level 8
    until scene zoom45
    expect level.puzzle5 2
    expect text.ProgressMc.Txt 100
    tap downbtn1
    until scene cong
  )");
}

TEST_F(Level8, TheKeyTurnsAndTheDoorSwingsOpenBeforeTheObjectiveShows) {
  playUntil("puzzle4", 3);
  driver.run(R"(
    tap zoom5
    drag item:4 mc5
    until frame.mc5 12
    expect scene zoom5
    until frame.mc5 26
    expect scene zoom5
    until scene zoom45
    expect frame.obj1e 2
  )");
}

TEST(Level8Hints, FollowTheWayThroughTheHut) {
  struct Case {
    std::string play;   // from the room, in a new game
    std::string scene;  // where the hint shows
    std::string shown;  // the overlay, and its frame if it has several
    int frame;
  };
  const Case cases[] = {
      {"", "main1", "BGHintpath_mc", 1},
      {"2x step\ntap downbtn", "main1", "slotGlow", 0},  // the book, in the bar
      {"tap zoom2\ntap obj2\nsettle\ntap downbtn", "main1", "BGHintpath_mc", 1},
      {"6x step\ntap downbtn", "main1", "BGHintpath_mc", 4},
      {"6x step\ntap downbtn\ntap zoom5", "main1", "BGHintpath_mc", 4},
      {"2x step\ntap item:2\ntap imc1\nsettle\ntap imc1.obji1\nsettle", "iner1", "DownHintpath_mc",
       1},
      {"7x step\ntap downbtn\ntap zoom4", "zoom4", "mcHintContainer", 11},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.play);
    drive::Driver driver;
    driver.run("level 8\ntap downbtn1");
    driver.run(repeated(each.play));
    driver.tap("Bg_hint");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
    driver.run(fmt::format("expect scene {}\nexpect shown.{} true", each.scene, each.shown));
    if (each.frame != 0) {
      driver.run(fmt::format("expect frame.{} {}", each.shown, each.frame));
    }
  }
}

// Two hints share the key 15: the book in the room, and the box from the door.
TEST_F(Level8, TheBookAndTheBoxShareOneHintKey) {
  const auto cost = [this](const std::string& commands) {
    driver.run(repeated(commands));
    const int before = driver.shell().state.totalCoins;
    hint();
    return before - driver.shell().state.totalCoins;
  };
  EXPECT_EQ(cost("2x step\ntap downbtn"), 1);
  EXPECT_EQ(cost("5x step\ntap downbtn\ntap zoom5"), 0);
  driver.run("expect scene main1\nexpect frame.BGHintpath_mc 4\nexpect main.ZSarrShownHint [815]");
}

// The viewer in the room tells that the tape has played as its close-up does, so that a game left
// with the tape played but not yet marked still lets the box open.
TEST_F(Level8, TheRoomsViewerAlsoMarksTheTapePlayed) {
  playUntil("puzzle24", 1);
  drive::LevelPlayer(driver).level().data().asObject().erase("puzzle24");
  driver.run("restart\nlevel 8\nexpect scene main1\nexpect level.puzzle24 1");
}

// A record that has lost its bar lists gets back what its state has in hand.
TEST_F(Level8, ARecordWithoutItsBarGetsBackWhatItsStateHolds) {
  playUntil("puzzle3", 1);  // the tape is held, the picture is in the viewer
  drive::LevelPlayer(driver).level().data().asObject().erase("invShownHint");
  driver.run("restart\nlevel 8\nexpect items 1\nsolve");
}

// What the Parts have each event play; "none" where they name no sound.
TEST_F(Level8, EachEventPlaysItsOwnSound) {
  std::string dials;  // all but the last tap that sets the viewer's code
  const std::vector<std::string> dial = partsOf("dial");
  const std::vector<std::string> code = partsOf("codeSigns");
  std::size_t last = 0;
  for (std::size_t index = 0; index < code.size(); ++index) {
    const auto steps = std::ranges::find(dial, code[index]) - dial.begin();
    for (int step = 0; step < steps; ++step) dials += fmt::format("tap mc4.n{}\n", index + 1);
    if (steps > 0) last = index + 1;
  }
  dials.erase(dials.rfind("tap"));
  expectHeard({
      {"tap zoom5", "ohintsound"},  // the door's message
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "none"},  // a hot spot
      {"tap obj1", "object_collect"},
      {"settle\ntap Bg_hint", "ohintsound"},
      {"tap downbtn\ntap zoom2\ntap obj2\nsettle\ntap downbtn\ntap item:2", "none"},
      {"tap imc1", "bookopening"},
      {"settle\ntap imc1.obji1", "object_collect"},
      {"settle\ntap closeBtn", "clicknew"},
      {"tap zoom3\ndrag item:3 mc3", "none"},
      {"settle\ndrag item:1 mc3", "none"},
      {"settle", "tape,tape,tape"},
      {"tap downbtn\ntap zoom4\ntap mc4", "clicknew"},
      {"settle\n" + dials, "clicknew"},
      {fmt::format("tap mc4.n{}", last), "clicknew,keybox"},
      {"settle\ntap mc4.obj4", "object_collect"},
      {"settle\ntap downbtn\ntap zoom5\ndrag item:4 mc5", "door_open"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

}  // namespace
