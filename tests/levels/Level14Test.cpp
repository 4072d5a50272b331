// Level 14 in the running game: the two camera screens against the locks they open, the picture
// on the stand, and the way out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "levels/level14/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using level14::ansarr4;
using level14::ansarr8;
using level14::kWheelFrames;

// The signs `c1` to `c3` of a code row drawn in the studio's art.
std::vector<int> signsOf(const char* id) {
  return drawnWith("levels/level14/studio.svg", id, 'c', 3);
}

// The wheel frames that the solution's taps on a lock's buttons leave it on.
std::vector<int> solvedBy(const std::string& lock) {
  std::ifstream file("levels/level14/solution.txt");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::vector<int> frames(3, 1);
  const std::regex tap("(?:(\\d+)x )?tap " + lock + "\\.n(\\d)");
  for (std::sregex_iterator each(text.begin(), text.end(), tap), end; each != end; ++each) {
    const int times = (*each)[1].matched ? std::stoi((*each)[1]) : 1;
    frames.at(std::stoi((*each)[2]) - 1) += times;
  }
  return frames;
}

TEST(Level14Art, TheScreensTheHintsAndTheSolutionGiveTheCodesOnTheWheels) {
  EXPECT_EQ(signsOf("boxCode"), ansarr8);
  EXPECT_EQ(signsOf("caseCode"), ansarr4);
  EXPECT_EQ(solvedBy("imc2"), ansarr8);
  EXPECT_EQ(solvedBy("mc4"), ansarr4);
  for (const auto* code : {&ansarr4, &ansarr8}) {
    EXPECT_NE(*code, std::vector<int>(3, 1)) << "a code unlike the wheels' start";
    for (const int sign : *code) EXPECT_LT(sign, kWheelFrames);
  }
}

class Level14 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 14\nexpect scene zoom45\ntap downbtn1"); }

  void setWheels(const std::string& lock, const std::vector<int>& frames) {
    for (std::size_t wheel = 0; wheel < frames.size(); ++wheel) {
      const std::string path = fmt::format("{}.a{}", lock, wheel + 1);
      while (driver.get("frame." + path) != std::to_string(frames[wheel])) {
        driver.tap(fmt::format("{}.n{}", lock, wheel + 1));
      }
    }
    driver.settle();
  }

  void swap(int first, int second) {
    driver.tap(fmt::format("mc5.a{}", first));
    driver.tap(fmt::format("mc5.a{}", second));
    driver.settle();
  }
  void expectTiles(const std::vector<int>& faces) {
    for (int tile = 1; tile <= 4; ++tile) {
      EXPECT_EQ(driver.get(fmt::format("frame.mc5.a{}", tile)), std::to_string(faces[tile - 1]));
    }
  }
};

// A second tap where the back button sat in a close-up opens nothing in the studio: the bag on
// the chair below it answers only above that place.
TEST_F(Level14, TheBackButtonsPlaceInTheStudioIsNoHotSpot) {
  driver.run("tap zoom2\ntap downbtn\nexpect scene main1");
  for (const char* place : {"65,655", "100,620", "104,690"}) {
    driver.run(fmt::format("tap {}\nsettle\nexpect scene main1", place));
  }
}

TEST_F(Level14, TheBoxRefusesItsCodeUntilTheVideoCamerasScreenWasSeen) {
  playUntil("puzzle2", 2);
  driver.run("tap item:2\ntap imc2\nsettle\nexpect label.imc2 a2");
  // A wheel runs through its six signs and never shows its spare frame.
  for (int tap = 0; tap < kWheelFrames - 1; ++tap) driver.tap("imc2.n1");
  driver.run("expect frame.imc2.a1 1");
  driver.run("expect shown.boxCard false");
  setWheels("imc2", ansarr8);
  // The refused code brings the card that asks after the Video camera's screen, for good.
  driver.run("expect level.ipuzzle2 1\nexpect label.imc2 a2\nexpect shown.boxCard true");
  driver.run("expect shown.boxCard.ask true\nexpect level.boxAsked true\ntap closeBtn");

  driver.run("tap item:1\ntap imc1\nsettle\nexpect level.ipuzzle1 1\ntap closeBtn");
  driver.run("tap item:2\nexpect frame.imc2.a3 1");  // the wheels start again
  driver.run("expect shown.boxCard.ask false\nexpect shown.boxCard.copy true");
  setWheels("imc2", ansarr8);
  driver.run("expect level.ipuzzle2 2\nexpect label.imc2 a3\ntap closeBtn\ntap item:2\nsettle");
  driver.run("expect shown.boxCard false\ntap imc2.obj8\nsettle");
  driver.run("expect level.ipuzzle2 3\ntap closeBtn\nexpect items 8,3");
}

// The case's signs set before the Camera was opened bring its card, by the case and in the studio,
// asking after the Camera's screen until that shows the code; it goes as the case opens.
TEST_F(Level14, TheCaseAsksAfterTheCamerasScreen) {
  driver.run("tap zoom4\ntap mc4\nsettle");
  setWheels("mc4", ansarr4);
  driver.run("expect level.puzzle4 1\nexpect shown.caseCard true\nexpect shown.caseCard.ask true");
  driver.run("tap downbtn\nexpect shown.caseCard true\nexpect shown.caseCard.ask true");
  playUntil("ipuzzle3", 3);
  driver.run("expect shown.caseCard.copy true\ntap zoom4\nexpect shown.caseCard.copy true");
  setWheels("mc4", ansarr4);
  driver.run("expect level.puzzle4 2\ntap downbtn\nexpect shown.caseCard false");
}

// The emptied Box stays in the bar for as long as its close-up shows it, and leaves as that closes.
TEST_F(Level14, TheEmptiedBoxLeavesTheBarOnlyAsItsCloseUpCloses) {
  playUntil("ipuzzle2", 2);
  driver.run("tap item:2\nsettle\ntap imc2.obj8\nsettle\nexpect level.ipuzzle2 3");
  driver.run("expect scene iner2\nexpect items 8,2,3\ntap closeBtn\nsettle\nexpect items 8,3");
}

// Whoever knows the case's code needs the Camera only opened, not lit; the Camera is spent then.
TEST_F(Level14, TheCaseOpensOnceTheCameraIsOpenedAndTakesTheCameraAway) {
  playUntil("ipuzzle2", 3);
  driver.run("tap zoom4\ntap mc4\nsettle");
  setWheels("mc4", ansarr4);
  driver.run("expect level.puzzle4 1\ntap downbtn\ntap item:3");
  // Only the battery door opens: neither the dial above it nor the rest of the back does.
  driver.run("tap 772,383\ntap imc3\nsettle\nexpect label.imc3 a1\ntap imc3.door\nsettle");
  driver.run("expect level.ipuzzle3 1\ntap closeBtn\ntap zoom4\nexpect frame.mc4.a1 1");
  setWheels("mc4", ansarr4);
  driver.run("expect level.puzzle4 2\nexpect label.mc4 a3\nexpect items 8");
  driver.run("tap mc4.obj4\nsettle\nexpect items 4,8\ntap downbtn");
  // The Camera's screen is still dark, but no hint points at the spent Camera: the room's hint goes
  // on to the stand.
  driver.run("expect level.ipuzzle3 1\ntap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
  driver.run("settle\nexpect shown.slotGlow false\nexpect frame.BGHintpath_mc 5");
}

// A game left while the Battery went in resumes with the Camera's screen still dark; the room's
// hint sends the player back to the Camera, not to the spent Box.
TEST_F(Level14, AScreenLeftDarkByARestartIsPointedAtByTheHint) {
  playUntil("ipuzzle3", 1);
  driver.run("tap item:3\ndrag item:8 imc3\nexpect level.ipuzzle3 2\nrestart\nlevel 14");
  driver.run("expect scene main1\nexpect level.ipuzzle3 2\nexpect items 3\ntap Bg_hint");
  if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
  driver.run("settle\nexpect shown.slotGlow true\ntap item:3\nsettle\nexpect level.ipuzzle3 3");
}

// Whoever opens the case before finding the Battery is not sent after the Battery any more: the
// Video camera and the Box only point the way back, and the level plays out by its solution and by
// its hints alone.
class Level14CaseOpenFirst : public Level14 {
 protected:
  void SetUp() override {
    Level14::SetUp();
    playUntil("puzzle2", 2);
    driver.run("tap item:3\ntap imc3.door\nsettle\ntap closeBtn\ntap zoom4\ntap mc4\nsettle");
    setWheels("mc4", ansarr4);
    driver.run("expect level.puzzle4 2\nexpect level.ipuzzle2 undefined\nexpect items 2,1");
    driver.run("tap downbtn");
  }
};

TEST_F(Level14CaseOpenFirst, TheVideoCameraAndTheBoxSellNothingMore) {
  for (const char* item : {"item:1", "item:2"}) {
    driver.run(fmt::format("tap {}\nsettle\ntap Bg_hint", item));
    EXPECT_FALSE(driver.canReach("btnConfirm")) << item;
    driver.run("settle\nexpect shown.DownHintpath_mc true\ntap closeBtn\nsettle");
  }
  driver.run("expect main.ZSarrShownHint undefined\nsolve\nexpect scene cong");
}

// The open case on its shelf stands clear of the door's frame, and its lid short of the photos
// on the line above it.
TEST_F(Level14CaseOpenFirst, TheOpenCaseLeavesThePhotosAndTheDoorFrameClear) {
  driver.run("expect scene main1\nexpect frame.mc4 2");
  const stage::Rect open = driver.shown("mc4").bounds();
  const stage::Rect door = driver.shown("mc8").bounds();
  constexpr double kDoorFrame = 16;   // the frame round the door's leaf
  constexpr double kPhotoLine = 160;  // where the photos on the line end
  EXPECT_LT(open.x + open.width, door.x - kDoorFrame);
  EXPECT_GT(open.y, kPhotoLine);
}

TEST_F(Level14CaseOpenFirst, TheHintsAloneFinish) { driver.run("follow-hints\nexpect scene cong"); }

TEST_F(Level14, OnlyNeighboursTradePicturesAndTheWholePictureOpensTheDrawer) {
  playUntil("puzzle5", 1);
  driver.run("tap zoom5\nsettle\nexpect label.mc5 a2");
  expectTiles({1, 2, 3, 4});
  swap(1, 4);  // a diagonal: nothing moves
  swap(2, 3);
  expectTiles({1, 2, 3, 4});
  swap(1, 2);
  expectTiles({2, 1, 3, 4});
  driver.run("tap downbtn\ntap zoom5\nsettle");
  expectTiles({1, 2, 3, 4});  // the board starts again on every visit

  swap(1, 2);
  swap(1, 3);
  swap(2, 4);
  expectTiles({3, 4, 2, 1});
  driver.run("expect level.puzzle5 1");
  swap(1, 2);
  driver.run("expect level.puzzle5 2\nsettle\nexpect scene zoom6\nexpect level.puzzle6 1");
  driver.run("expect label.mc6 a2\ntap mc6.obj6\nsettle\nexpect level.puzzle6 2");
  driver.run("tap downbtn\nexpect shown.zoom5 false\nexpect shown.zoom6 false");
}

// While a piece is chosen, the one across the corner pales, for it cannot be traded with; pressed
// all the same, it sinks a moment as the choice lets go.
TEST_F(Level14, ThePieceAcrossTheCornerFromTheChosenOnePalesAndSinksWhenPressed) {
  playUntil("puzzle5", 1);
  driver.run("tap zoom5\nsettle\ntap mc5.a1");
  const std::optional<stage::Glow> chosen = driver.shown("mc5.a1").glow();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->colour, 0x00FFFFU);
  EXPECT_EQ(chosen->blur, 20);
  EXPECT_EQ(chosen->alpha, 1);
  EXPECT_FALSE(chosen->inner);
  const auto alpha = [&](int tile) {
    return driver.shown(fmt::format("mc5.a{}", tile)).pose().alpha;
  };
  EXPECT_LT(alpha(4), 0.5);
  for (const int beside : {2, 3}) EXPECT_EQ(alpha(beside), 1) << beside;
  driver.tap("mc5.a4");
  EXPECT_LT(driver.shown("mc5.a4").pose().scaleX, 1);
  for (const int tile : {1, 2, 3, 4}) EXPECT_EQ(alpha(tile), 1) << tile;
  driver.settle();
  EXPECT_EQ(driver.shown("mc5.a4").pose().scaleX, 1);
  expectTiles({1, 2, 3, 4});
}

TEST_F(Level14, TheKeyTurnsAndTheDoorSwingsOpenInTheRoomBeforeTheObjectiveShows) {
  playUntil("puzzle6", 2);
  driver.run(R"(
    tap zoom7
    drag item:6 mc7
    until label.mc7 a2
    expect scene zoom7
    until scene main1
    until label.mc8 a2
    expect scene main1
    until scene zoom45
    expect frame.obj1e 2
  )");
}

// The door says it is locked on every visit; once the Key has turned, the objective screen always
// leads on to the ending, also when the game was left on the way.
TEST_F(Level14, TheOpenDoorLeadsToTheEndingAlsoAfterLeavingTheGame) {
  playUntil("puzzle6", 2);
  driver.run("tap zoom7\nexpect shown.Mtxt true\nwait 2100\nexpect shown.Mtxt false");
  driver.run("tap downbtn\ntap zoom7\nexpect shown.Mtxt true\ndrag item:6 mc7\nsettle");
  driver.run("expect level.puzzle7 1\nwait 1000\nexpect scene zoom45");
  driver.run("restart\nlevel 14\nexpect scene main1\nwait 1000\nexpect scene zoom45");
  driver.run("tap downbtn1\nexpect level.puzzle7 2\nexpect scene zoom12");
  driver.run("restart\nlevel 14\nexpect scene zoom12\nsettle\nexpect scene cong");
}

// The sound of each event on the way out, and none where there is none: the Award's drop and the
// whole board are silent.
TEST_F(Level14, EachStepSoundsAsItShould) {
  expectHeard({
      {"tap zoom1\ntap obj1", "collect"},
      {"settle\ntap downbtn\ntap zoom3\ntap obj3\nsettle\ntap downbtn\ntap zoom2\ntap mc2",
       "clicknew"},
      {"settle\ntap mc2.obj2\nsettle\ntap downbtn\ntap item:1\ntap imc1", "clicknew"},
      {"settle\ntap closeBtn\ntap item:2\ntap imc2", "clicknew"},
      {"settle\ntap imc2.n1\ntap imc2.n2\ntap imc2.n2\ntap imc2.n2", "clicknew"},
      {"tap imc2.n3\ntap imc2.n3\ntap imc2.n3\ntap imc2.n3\ntap imc2.n3", "clicknew,boxopen"},
      {"settle\ntap imc2.obj8\nsettle\ntap closeBtn\ntap item:3\ntap imc3.door", "clicknew"},
      {"settle\ndrag item:8 imc3", "boxopen"},
      {"settle\ntap closeBtn\ntap zoom4\ntap mc4", "clicknew"},
      {"settle\ntap mc4.n1\ntap mc4.n1\ntap mc4.n1\ntap mc4.n1\ntap mc4.n3\ntap mc4.n3",
       "clicknew,boxopen"},
      {"settle\ntap mc4.obj4\nsettle\ntap downbtn\ntap zoom5\ndrag item:4 mc5", "none"},
      {"settle\ntap mc5.a1\ntap mc5.a2\nsettle\ntap mc5.a1\ntap mc5.a3\nsettle\ntap "
       "mc5.a2\ntap mc5.a4\nsettle\ntap mc5.a1\ntap mc5.a2",
       "none"},
      {"until scene zoom6", "none"},  // the drawer opens by itself
      {"settle\ntap mc6.obj6\nsettle\ntap downbtn\ntap zoom7\ndrag item:6 mc7", "boxopen"},
      {"until scene main1", "dooropen"},  // the studio door's own swing
      {"until label.mc8 a2\nuntil scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  });
}

// While two pieces slide, the scene takes no input: nothing can leave a swap half made.
TEST_F(Level14, TheBoardHoldsTheSceneWhileTwoPiecesSlide) {
  playUntil("puzzle5", 1);
  driver.run("tap zoom5\nsettle\ntap mc5.a1\ntap mc5.a2\nexpect locked true\nsettle");
  EXPECT_EQ(driver.get("locked"), "false");
}

}  // namespace
