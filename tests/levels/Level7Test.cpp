// Level 7 in the running game: the card and the badge against the box and the pad they open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "levels/level07/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using level07::kBoardAnswer;
using level07::kBoardStart;
using level07::kPadOrder;
using level07::kRowLength;

pugi::xml_document things() {
  pugi::xml_document art;
  art.load_file("levels/level07/things.svg");
  return art;
}

// The card in the wallet, row by row, as faces of the board.
std::vector<int> cardFaces() {
  const pugi::xml_document art = things();
  std::vector<int> faces;
  for (int row = 1; row <= 3; ++row) {
    for (const auto& cell :
         art.select_nodes(fmt::format("//*[@id='cardRow{}']/use", row).c_str())) {
      faces.push_back(std::string(cell.node().attribute("href").value()) == "#cellMarked"
                          ? level07::Marked
                          : level07::Plain);
    }
  }
  return faces;
}

using Points = std::vector<std::pair<double, double>>;

// The buttons drawn on the badge, in the order of the door's.
Points badgeButtons() {
  const pugi::xml_document art = things();
  Points buttons;
  for (const auto& button : art.select_nodes("//*[@id='badgeButtons']/circle")) {
    buttons.emplace_back(button.node().attribute("cx").as_double(),
                         button.node().attribute("cy").as_double());
  }
  return buttons;
}

// The badge's round: each point is a press of the button drawn nearest to it.
std::vector<int> badgeRound() {
  const pugi::xml_document art = things();
  const Points buttons = badgeButtons();
  std::istringstream points(
      art.select_node("//*[@id='badgeRound']").node().attribute("points").value());
  std::vector<int> presses;
  for (std::string point; points >> point;) {
    const double x = std::stod(point.substr(0, point.find(',')));
    const double y = std::stod(point.substr(point.find(',') + 1));
    const auto distance = [&](std::size_t index) {
      return std::hypot(buttons[index].first - x, buttons[index].second - y);
    };
    std::size_t nearest = 0;
    for (std::size_t button = 1; button < buttons.size(); ++button) {
      if (distance(button) < distance(nearest)) nearest = button;
    }
    presses.push_back(static_cast<int>(nearest) + 1);
  }
  return presses;
}

int marksInRow(const std::vector<int>& faces, std::size_t row) {
  return static_cast<int>(std::count(faces.begin() + static_cast<long>(row * kRowLength),
                                     faces.begin() + static_cast<long>((row + 1) * kRowLength),
                                     level07::Marked));
}

class Level7 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 7\nexpect scene zoom45\ntap downbtn1"); }

  void enterTheRound() {
    for (const int button : kPadOrder) driver.tap(fmt::format("mc4.n{}", button));
  }

  void takeTheStick() {
    driver.run("tap zoom2\ntap mc2\nsettle\ntap mc2.obj2\nsettle\ntap downbtn");
  }

  void takeTheWallet() {
    driver.run("tap zoom1\ntap mc1\nsettle\ntap mc1.obj1\nsettle\ntap downbtn");
  }
};

TEST_F(Level7, TheCardAndTheBadgeShowWhatTheBoxAndThePadWaitFor) {
  EXPECT_EQ(cardFaces(), kBoardAnswer);
  EXPECT_EQ(badgeRound(), kPadOrder);
  EXPECT_NE(kBoardStart, kBoardAnswer);
  for (std::size_t row = 0; row < 3; ++row) {
    EXPECT_EQ(marksInRow(kBoardStart, row), marksInRow(kBoardAnswer, row))
        << "a mark leaves no row";
  }

  // The badge draws the buttons as the door has them: three above three.
  driver.tap("zoom4");
  const Points badge = badgeButtons();
  ASSERT_EQ(badge.size(), 6U);
  const auto centre = [&](int button) {
    return driver.shown(fmt::format("mc4.n{}", button)).bounds().centre();
  };
  for (const int button : {1, 2, 4, 5}) {
    EXPECT_LT(centre(button).x, centre(button + 1).x);
    EXPECT_LT(badge[button - 1].first, badge[button].first);
  }
  for (const int button : {1, 2, 3}) {
    EXPECT_DOUBLE_EQ(centre(button).x, centre(button + 3).x);
    EXPECT_LT(centre(button).y, centre(button + 3).y);
    EXPECT_DOUBLE_EQ(badge[button - 1].first, badge[button + 2].first);
    EXPECT_LT(badge[button - 1].second, badge[button + 2].second);
  }
}

// The door itself is the first thing a player tries: its leaf leads to the pad as the pad does.
TEST_F(Level7, ATapOnTheDoorOpensThePad) {
  for (const char* place : {"960,450", "1005,332", "910,200"}) {
    driver.run(fmt::format("tap {}\nexpect scene zoom4\ntap downbtn\nexpect scene main1", place));
  }
}

// Opened, the door is seen to swing in the room before the objective shows it done.
TEST_F(Level7, ThePadRefusesTheRoundUntilTheBadgeIsTakenAndSeenAndLocksAtTheLastPress) {
  playUntil("ipuzzle5", 1);
  driver.run("expect level.ipuzzle2 5\ntap zoom4");
  enterTheRound();
  driver.run("expect level.puzzle4 undefined\nexpect frame.mc4.loadMc 1");
  // A refused round is let go quietly: the next press begins a new one, and is not called wrong.
  driver.tap("mc4.n1");
  driver.run("expect frame.mc4.n1 2\nwait 800\nexpect frame.mc4.n1 1");

  // Seen, the meter lights a lamp from the first right press: frame k + 1 after k of them.
  driver.run("tap item:4\nexpect level.ipuzzle3 1\ntap closeBtn\nexpect scene zoom4");
  for (std::size_t press = 0; press < kPadOrder.size(); ++press) {
    driver.tap(fmt::format("mc4.n{}", kPadOrder[press]));
    if (press + 1 < kPadOrder.size()) {
      driver.run(fmt::format("expect frame.mc4.loadMc {}", press + 2));
    }
  }
  driver.run(R"(
    expect frame.mc4.loadMc 14
    expect level.puzzle4 2
    expect locked true
    expect items none
    until scene main1
    expect locked true
    until label.m1 a2
    expect scene main1
    until scene zoom45
    expect frame.obj1e 2
    tap downbtn1
    expect scene zoom12
  )");
}

TEST_F(Level7, TakingTheBadgeLeavesTheBoxOpenAndEmpty) {
  playUntil("ipuzzle2", 4);
  driver.run(R"(
    expect items 3
    tap item:3
    expect label.imc2 a5
    tap imc2.iobj2
    settle
    expect level.ipuzzle2 5
    expect label.imc2 a6
    expect items 4,3
  )");
}

// The card only helps with the board; a wallet found after the box has opened stays in the bar.
TEST_F(Level7, AWalletTakenAfterTheBoxHasOpenedLandsInTheFirstSlotAndStays) {
  takeTheStick();
  driver.run(R"(
    tap zoom3
    tap obj3
    settle
    tap downbtn
    tap item:3
    tap imc2
    settle
    drag item:2 imc2
    settle
    tap imc2.puz22.q3
    tap imc2.puz22.q2
    settle
    tap imc2.puz22.q10
    tap imc2.puz22.q8
    settle
    tap imc2.puz22.q17
    tap imc2.puz22.q16
    settle
    tap imc2.puz22.q18
    tap imc2.puz22.q19
    settle
    expect level.ipuzzle2 4
    tap closeBtn
  )");
  takeTheWallet();
  driver.run(R"(
    expect level.ipuzzle2 4
    expect items 1,3
    tap item:1
    expect scene iner1
    tap closeBtn
    restart
    level 7
    expect items 1,3
  )");
}

TEST_F(Level7, TheRoomPointsAtTheBoxOnceTheStickAndTheWalletAreTaken) {
  takeTheStick();
  takeTheWallet();
  driver.run(R"(
    tap item:1
    tap imc1
    settle
    tap closeBtn
    tap Bg_hint
    tap btnConfirm
    settle
    expect shown.BGHintpath_mc true
    expect frame.BGHintpath_mc 2
  )");
}

TEST_F(Level7, AWalletHintPutOffByTheBoxIsKeptOverARestartAndTheBoxHintIsNot) {
  takeTheStick();
  driver.run("tap zoom3\ntap obj3\nsettle\ntap downbtn");
  takeTheWallet();
  driver.run(R"(
    tap item:3
    tap imc2
    settle
    drag item:2 imc2
    settle
    tap Bg_hint
    settle
    expect level.clu1 1
    expect main.ZSarrShownHint undefined
    restart
    level 7
    tap item:3
    tap closeBtn
    tap btnConfirm
    settle
    expect level.clu1 0
    expect main.ZSarrShownHint [72]
    expect shown.slotGlow true
  )");

  // The wallet, opened, puts off a hint at the box, which a restart forgets.
  driver.run(R"(
    tap item:1
    tap imc1
    settle
    tap Bg_hint
    settle
    restart
    level 7
    tap item:1
    tap closeBtn
    settle
    expect main.ZSarrShownHint [72]
    tap item:1
    tap Bg_hint
    tap closeBtn
    tap btnConfirm
    settle
    expect main.ZSarrShownHint [72,713]
  )");
}

}  // namespace
