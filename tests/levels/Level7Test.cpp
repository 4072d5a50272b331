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

// The badge's round: each point is a press of the button drawn nearest to it.
std::vector<int> badgeRound() {
  const pugi::xml_document art = things();
  const std::vector<std::pair<double, double>> buttons = {{-76, -38}, {0, -38}, {76, -38},
                                                          {-76, 38},  {0, 38},  {76, 38}};
  std::istringstream points(
      art.select_node("//*[@id='badgeRound']").node().attribute("points").value());
  std::vector<int> presses;
  for (std::string point; points >> point;) {
    const double x = std::stod(point.substr(0, point.find(',')));
    const double y = std::stod(point.substr(point.find(',') + 1));
    int nearest = 0;
    for (int button = 1; button < 6; ++button) {
      const auto distance = [&](int index) {
        return std::hypot(buttons[index].first - x, buttons[index].second - y);
      };
      if (distance(button) < distance(nearest)) nearest = button;
    }
    presses.push_back(nearest + 1);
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
  const auto centre = [&](int button) {
    return driver.shown(fmt::format("mc4.n{}", button)).bounds().centre();
  };
  for (const int button : {1, 2, 4, 5}) EXPECT_LT(centre(button).x, centre(button + 1).x);
  for (const int button : {1, 2, 3}) {
    EXPECT_DOUBLE_EQ(centre(button).x, centre(button + 3).x);
    EXPECT_LT(centre(button).y, centre(button + 3).y);
  }
}

TEST_F(Level7, ThePadRefusesTheRoundUntilTheBadgeIsTakenAndSeenAndLocksAtTheLastPress) {
  playUntil("ipuzzle5", 1);
  driver.run("expect level.ipuzzle2 5\ntap zoom4");
  enterTheRound();
  driver.run("expect level.puzzle4 undefined\nexpect frame.mc4.loadMc 1");
  driver.tap("mc4.n1");
  driver.run("expect frame.mc4.n1 3\nwait 800\nexpect frame.mc4.n1 1");

  driver.run("tap item:4\nexpect level.ipuzzle3 1\ntap closeBtn\nexpect scene zoom4");
  enterTheRound();
  driver.run(R"(
    expect level.puzzle4 2
    expect locked true
    expect items none
    settle
    expect scene zoom45
    expect frame.obj1e 2
    tap downbtn1
    until scene zoom12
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

TEST_F(Level7, TheRoomPointsAtTheBoxOnceTheStickAndTheWalletAreTaken) {
  driver.run(R"(
    tap zoom2
    tap mc2
    settle
    tap mc2.obj2
    settle
    tap downbtn
    tap zoom1
    tap mc1
    settle
    tap mc1.obj1
    settle
    tap downbtn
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

}  // namespace
