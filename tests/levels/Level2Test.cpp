// Level 2 in the running game: its clue and lock, its dog, its star and its way out.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/levels/LevelTest.h"

namespace {

using testing::Contains;

// The signs that an element of the level's art is drawn from, in their order.
std::vector<std::string> signsOf(const std::string& id) {
  pugi::xml_document art;
  art.load_file("levels/level02/things.svg");
  std::vector<std::string> signs;
  for (const auto& use : art.select_nodes(fmt::format("//*[@id='{}']/use", id).c_str())) {
    signs.emplace_back(use.node().attribute("href").value());
  }
  return signs;
}

class Level2 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 2\nexpect scene zoom45\ntap downbtn1"); }

  void turn(int wheel, std::ptrdiff_t steps, bool waits = true) {
    for (; steps > 0; --steps) {
      driver.run(fmt::format("tap mc2.n{}{}", wheel, waits ? "\nuntil locked false" : ""));
    }
  }

  // Turns the wheels from their start to the signs on the letter, and lets the box open, or in
  // quick taps that leave it to open.
  void copyTheLetter(bool waits = true) {
    const std::vector<std::string> drum = signsOf("wheel");
    int wheel = 0;
    for (const std::string& sign : signsOf("codeSigns")) {
      turn(++wheel, std::ranges::find(drum, sign) - drum.begin(), waits);
    }
    if (waits) driver.settle();
  }
};

TEST_F(Level2, TheSignsOnTheLetterOpenTheBoxOnceItIsRead) {
  playUntil("puzzle1", 2);
  driver.run("tap zoom2\ntap mc2\nuntil label.mc2 a2\nexpect shown.Mtxt true\nexpect frame.Mtxt 1");
  driver.run("expect shown.letterCard false");
  copyTheLetter();
  // The right code before the letter was read brings the card that asks after it, by the wheels
  // and on the garden's box; once it was read the card carries a copy too small to read.
  driver.run(R"(
    expect level.puzzle2 1
    expect shown.letterCard true
    expect shown.letterCard.ask true
    tap downbtn
    expect shown.letterCardRoom true
    tap zoom2
    settle
    tap item:1
    expect scene iner1
    tap closeBtn
    expect scene zoom2
    expect shown.Mtxt false
    expect shown.letterCard.ask false
    expect shown.letterCard.copy true
  )");

  turn(3, 5);  // once round, through five wrong codes
  driver.run("expect frame.mc2.a3 1\nexpect level.puzzle2 1\nexpect shown.Mtxt false");
  copyTheLetter(false);
  // Input comes back as the winning button springs up, before the lid opens; the lid opens even
  // for a player who leaves at once.
  driver.run("expect level.puzzle2 2\nwait 150\nexpect locked false\nexpect label.mc2 a2\nsettle");
  driver.run("expect items none\nexpect level.puzzle6 3\nexpect shown.letterCard false");
}

// The shutter over the wheels is pulled down: a swipe that starts on it opens it also when the
// finger runs on past the box, onto the bench.
TEST_F(Level2, TheShutterGoesDownToASwipeThatEndsOnTheBench) {
  driver.run(R"(
    tap zoom2
    settle
    drag 620,540 620,705
    expect level.puzzle2 1
    expect sounds clicknew
    settle
    expect label.mc2 a2
  )");
}

TEST_F(Level2, TheHungryDogBarksAtEveryTapOnHimOrTheDoor) {
  // The first point lies within the zone that takes the bone.
  for (const std::string target : {"802,450", "door", "dog1"}) {
    driver.run("tap " + target + R"(
      expect shown.dog1 false
      expect shown.dog2 true
      expect frame.Mtxt 3
      expect locked true
      settle
      expect shown.dog1 true
      expect shown.dog2 false
      expect level.puzzle4 undefined
    )");
    EXPECT_THAT(driver.audio().takeStarted(), Contains("barking")) << target;
  }
}

TEST_F(Level2, OnlyTheDogTakesTheBoneAndHisObjectiveShowsUntilItIsLeft) {
  playUntil("puzzle2", 3);
  driver.run(R"(
    expect level.pcount 66
    expect shown.zoom1 false
    expect shown.zoom2 false
    drag item:2 380,560
    expect items 2
    drag item:2 dog1
    expect items none
    wait 1000
    restart
    level 2
    expect scene zoom45
    expect frame.obj1e 2
    expect frame.obj2e 1
    tap downbtn1
    restart
    level 2
    expect scene main1
    expect label.dog3 a2
    expect shown.dog1 false
  )");
}

TEST_F(Level2, AGameLeftWhileTheDoorOpensGoesOnToTheEnding) {
  playUntil("puzzle3", 1);
  driver.run(R"(
    tap downbtn1
    tap door
    wait 200
    restart
    level 2
    until scene zoom45
    expect frame.obj2e 2
    tap downbtn1
    until scene zoom12
    until scene cong
  )");
}

TEST_F(Level2, TheStarIsFoundInTheFirstGameOnly) {
  driver.run("solve\nexpect main.StarBox_Count 1\nrestart\nlevel 2");
  playUntil("puzzle2", 1);
  driver.run("tap zoom2");
  copyTheLetter();
  driver.run(R"(
    until label.mc2 a3
    expect shown.mc2.star1 false
    expect shown.starAnim false
    expect main.StarBox_Count 1
    tap mc2.obj2
    settle
    expect items 2
  )");
}

// Every sound that the game names for an event of the garden, and none where it names none.
TEST_F(Level2, EachEventPlaysItsOwnSound) {
  expectHeard({
      {"tap dog1", "barking"},
      {"settle\ntap Bg_hint", "hintsnd"},
      {"tap btnClose1\ntap zoom1", "none"},
      {"tap mc1", "mailbox"},
      {"settle\ntap mc1.obj1", "collect"},
      {"settle\ntap item:1", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2\ntap mc2", "clicknew"},
      {"settle\ntap mc2.n1", "clicknew"},
      {"tap mc2.n1\ntap mc2.n1\ntap mc2.n2\ntap mc2.n3\ntap mc2.n3\ntap mc2.n3",
       "clicknew"},  // a wrong code is silent
      {"tap mc2.n3", "clicknew,boxopen"},
      {"until label.mc2 a3", "minis"},
      {"until scene zoom13", "soundBg"},
      {"until scene zoom2\ntap mc2.obj2", "collect"},
      {"settle\ntap downbtn\ndrag item:2 dog1", "clicknew"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew"},
      {"tap door", "door_open"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew"},
      {"until scene zoom12", "levels"},
  });
}

}  // namespace
