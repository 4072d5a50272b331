// Level 7 in the running game: the card and the badge against the box and the pad they open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "levels/level07/Answers.h"
#include "record/Value.h"
#include "tests/levels/LevelTest.h"
#include "tools/drive/LevelPlayer.h"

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

  // In the box's close-up, with the stick used on it.
  void solveTheBoard() {
    driver.run(R"(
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
    )");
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
  driver.run("expect shown.padCard false");
  enterTheRound();
  driver.run(R"(
    expect level.puzzle4 undefined
    expect frame.mc4.loadMc 1
    expect level.padAsked true
    expect shown.padCard.ask true
    tap downbtn
    expect shown.m1.m2.padCard true
    tap zoom4
  )");
  // A refused round is let go quietly: the next press begins a new one, and is not called wrong.
  driver.tap("mc4.n1");
  driver.run("expect frame.mc4.n1 2\nwait 800\nexpect frame.mc4.n1 1");

  // Seen, the meter lights a lamp from the first right press: frame k + 1 after k of them.
  driver.run(R"(
    tap item:4
    expect level.ipuzzle3 1
    tap closeBtn
    expect scene zoom4
    expect shown.padCard.copy true
  )");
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

// The emptied box has nothing more to give: it leaves the bar, and its close-up closes a moment
// later on the view it was opened from.
TEST_F(Level7, TakingTheBadgeLeavesTheBoxEmptyAndItGoes) {
  playUntil("ipuzzle2", 4);
  driver.run(R"(
    expect items 3
    tap zoom4
    tap item:3
    expect label.imc2 a5
    tap imc2.iobj2
    until items 4
    expect level.ipuzzle2 5
    expect label.imc2 a6
    expect scene iner2
    until scene zoom4
    restart
    level 7
    expect items 4
  )");
}

// The board waits for the wallet's card: solved before it has been seen, the board is refused and a
// card pinned beside it asks after the wallet; once seen, the card holds a copy too small to use.
TEST_F(Level7, TheBoardWaitsForTheWalletsCardAndItsCardAsksAfterIt) {
  takeTheStick();
  driver.run("tap zoom3\ntap obj3\nsettle\ntap downbtn");
  takeTheWallet();
  driver.run("tap item:3\ntap imc2\nsettle\ndrag item:2 imc2\nsettle");
  solveTheBoard();
  driver.run(R"(
    expect level.ipuzzle2 2
    expect level.boardAsked true
    expect shown.boardCard true
    expect shown.boardCard.ask true
    tap closeBtn
    tap item:1
    tap imc1
    settle
    tap closeBtn
    tap item:3
    expect shown.boardCard.copy true
  )");
  solveTheBoard();
  driver.run("expect level.ipuzzle2 4\ntap closeBtn\ntap item:3\nexpect shown.boardCard false");
}

// A wallet that a record leaves in the suitcase after the box has opened is of no more use: taken,
// it stays while the suitcase shows and goes as the room shows again, whatever the order.
TEST_F(Level7, AWalletTakenAfterTheBoxHasOpenedGoesAsTheRoomShowsAgain) {
  playUntil("ipuzzle5", 1);
  record::Object data = drive::LevelPlayer(driver).level().data().asObject();
  data.set("puzzle1", 1);
  data.set("ipuzzle1", 0);
  driver.run(R"(
    restart
    level 7
    expect items 4
    tap zoom1
    tap mc1.obj1
    settle
    expect items 1,4
    tap downbtn
    expect items 4
  )");
}

// A record that has lost its bar lists gets back what its state has in hand.
TEST_F(Level7, ARecordWithoutItsBarGetsBackWhatItsStateHolds) {
  playUntil("ipuzzle2", 1);
  drive::LevelPlayer(driver).level().data().asObject().erase("invShownHint");
  driver.run("restart\nlevel 7\nexpect items 1,2,3\nsolve");
}

// What the Parts have each event play; "none" where they name no sound.
TEST_F(Level7, EachEventPlaysItsOwnSound) {
  std::string round;
  for (const int button : kPadOrder) round += fmt::format("tap mc4.n{}\n", button);
  expectHeard({
      {"tap zoom1", "none"},  // a hot spot
      {"tap mc1", "clicknew1"},
      {"settle\ntap mc1.obj1", "collect"},
      {"settle\ntap Bg_hint", "hintsnd"},
      {"tap downbtn", "clicknew1"},
      {"tap item:1\ntap imc1", "clicknew1"},
      {"settle\ntap closeBtn", "clicknew1"},
      {"tap zoom2\ntap mc2", "clicknew1"},
      {"settle\ntap mc2.obj2\nsettle\ntap downbtn\ntap zoom3\ntap obj3\nsettle\ntap downbtn"
       "\ntap item:3\ntap imc2\nsettle\ndrag item:2 imc2",
       "none"},
      {"settle\ntap imc2.puz22.q3", "puz1"},
      {"tap imc2.puz22.q2", "puz1,puz2"},
      {"settle\ntap imc2.puz22.q10\ntap imc2.puz22.q8\nsettle\ntap imc2.puz22.q17"
       "\ntap imc2.puz22.q16\nsettle\ntap imc2.puz22.q18\ntap imc2.puz22.q19",
       "puz1,puz2"},
      {"settle", "boxopen"},  // 300 ms after the board
      {"tap imc2.iobj2", "collect"},
      {"settle\ntap item:4\ntap closeBtn\ntap zoom4\ntap mc4.n1", "clicknew1"},
      {round.substr(round.find('\n') + 1), "clicknew1"},
      {"until scene main1", "door_open"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew1,levels"},
  });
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

// The board solved, the box waits a moment with input on before its lid lifts: whoever leaves
// then finds it open on coming back.
TEST_F(Level7, TheBoxOpensAfterAMomentWithInputOn) {
  playUntil("ipuzzle2", 2);
  driver.run("tap item:3\nsettle");
  for (const auto& [first, second] : {std::pair{3, 2}, {10, 8}, {17, 16}}) {
    driver.run(fmt::format("tap imc2.puz22.q{}\ntap imc2.puz22.q{}\nsettle", first, second));
  }
  // The last swap slides, and the board is solved as it comes to rest.
  driver.run("tap imc2.puz22.q18\ntap imc2.puz22.q19");
  driver.run("until level.ipuzzle2 4\nwait 100\nexpect locked false");
  driver.run("settle\nexpect level.ipuzzle2 4");
}

}  // namespace
