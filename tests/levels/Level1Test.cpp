// Level 1 in the running game: its tutorial, its star, its knocking task and its sound.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "record/Value.h"
#include "tests/levels/LevelTest.h"
#include "tools/drive/LevelPlayer.h"

namespace {

class Level1 : public LevelTest {
 protected:
  // Runs before each test and stops where the game asks whether to play the tutorial. Every test
  // therefore has to answer Tut_confirm, with yes or no, before it does anything else.
  void SetUp() override { driver.run("level 1\ntap zm11.skipbtn\ntap downbtn1"); }

  // The tap lands only once the marker stands on exactly this frame, so the frame must be one that
  // the marker comes round to. Waiting for the lock to clear lets the next knock be taken rather
  // than fall into the answer to this one.
  void knockAt(int frame) {
    driver.run("until frame.arr " + std::to_string(frame) + "\ntap donebtn\nuntil locked false");
  }
};

TEST_F(Level1, TheTutorialLeadsThroughAndWaitsForAPlayerWhoStrays) {
  driver.run("tap Tut_confirm.yes\nexpect frame.Tutorial 2");
  // Six taps turn the pages one at a time, from frame 2 to frame 8, where the tutorial starts to
  // wait for moves in the room.
  for (int page = 2; page <= 7; ++page) driver.tap("Tutorial.Btn");
  // Frame 17 stands in whenever the player is somewhere the current step has no use for, and going
  // back brings the step's own frame again: 8, 17, 8 around the visit to zoom3. The restart after
  // obj2 is picked up shows that the step is saved, since the tutorial resumes at 10.
  driver.run(R"(
    expect frame.Tutorial 8
    tap zoom3
    expect frame.Tutorial 17
    tap downbtn
    expect frame.Tutorial 8
    tap zoom4
    expect frame.Tutorial 9
    tap obj2
    settle
    restart
    level 1
    expect frame.Tutorial 10
    tap zoom5
    expect frame.Tutorial 11
    drag item:2 mc5
    expect shown.Mtxt false
    settle
    expect frame.Tutorial 12
    tap mc5
    settle
    expect frame.Tutorial 13
    expect text.ProgressMc.Txt 33
    tap zoom2
    tap mc4
    until shown.starAnim true
    expect frame.Tutorial 17
    settle
    expect frame.Tutorial 14
    tap downbtn
    expect frame.Tutorial 13
    tap zoom2
    tap obj1
    settle
    tap downbtn1
    expect frame.Tutorial 15
    expect text.ProgressMc.Txt 66
    tap zoom3
    expect frame.Tutorial 16
    drag item:1 mc3
    expect main.Tutvar true
    until scene main1
    wait 100
    expect locked true
  )");
}

TEST_F(Level1, TheTutorialNeverBlocksATap) {
  // The pages are not turned here: the tap on zoom4 goes through at once and moves the tutorial to
  // 9. Leaving without obj2 takes it back to 8.
  driver.run(R"(
    tap Tut_confirm.yes
    tap zoom4
    expect frame.Tutorial 9
    tap downbtn
    expect frame.Tutorial 8
  )");
}

TEST_F(Level1, TheStarIsKeptByAPlayerWhoLeavesDuringItsAnimation) {
  // The restart cuts the animation short, yet the star and its coin are each counted once. After
  // the reset the locket is opened again, and its star must not be showing.
  driver.run(R"(
    tap Tut_confirm.no
    tap zoom2
    tap mc4
    until shown.starAnim true
    restart
    level 1
    settle
    expect scene zoom2
    expect main.StarBox_Count 1
    expect text.art.txtCoins 1
    tap settings_btn
    tap reset_btn
    wait 3000
    tap zm11.skipbtn
    tap downbtn1
    tap zoom2
    tap mc4
    wait 600
    expect shown.mc4.star1 false
  )");
}

// The key's hand flies to the lock again and again, and the hint button is deaf meanwhile.
TEST_F(Level1, TheHintButtonIsDeafWhileTheKeysHandFlies) {
  // The long wait puts the second tap well after the first flight of the hand. That tap must make
  // no sound and leave both the hint and hand_move as they were.
  driver.run(R"(
    tap Tut_confirm.no
    step
    step
    step
    step
    step
    settle
    expect scene zoom45
    tap downbtn1
    tap zoom3
    tap Bg_hint
    expect shown.InvenHintpath_mc true
    wait 2500
    tap Bg_hint
    expect sounds none
    expect shown.InvenHintpath_mc true
    expect level.hand_move true
  )");
}

TEST_F(Level1, TheWholeDoorLeadsToItsLock) {
  driver.run("tap Tut_confirm.no");
  // Its top panel, its handle and its foot.
  for (const char* point : {"980,170", "925,350", "1040,490"}) {
    // Taps raw points instead of a named target, so the area that answers is itself under test.
    // Going back to main1 gives the next point the same start.
    driver.run(fmt::format("tap {}\nexpect scene zoom3\ntap downbtn\nexpect scene main1", point));
  }
}

// Saved games travel between devices and versions, so the keys and their types are fixed.
TEST_F(Level1, TheRecordHoldsItsStateUnderFixedKeys) {
  driver.run("tap Tut_confirm.no\ntap Bg_hint\nstep\nstep\nstep\nstep\nstep");
  const record::Object data = drive::LevelPlayer(driver).level().data().asObject();
  // The play time differs from run to run, so it is copied from the record itself; only its
  // presence as a number is checked. If it were missing, the -1 would make the comparison fail.
  const record::Object expected{{"saved", "saved"},
                                {"labelname", "zoom2"},
                                {"timeCount", data["timeCount"].asInt(-1)},
                                {"pcount", 66},
                                {"incval", 33.4},
                                {"Gobj10", 30},
                                {"hand_move", false},
                                {"arrShownHint", record::Array{1}},
                                {"invShownHint", record::Array{1}},
                                {"invFrameHint", record::Array{1}},
                                {"cutscene1", 1},
                                {"puzzle45", 1},
                                {"puzzle4", 2},
                                {"puzzle5", 3},
                                {"ipuzzle2", 2},
                                {"puzzle20", 1},
                                {"puzzle30", 1},
                                {"puzzlesolved15", true},
                                {"puzzlesolved18", true},
                                {"puzzlesolved20", 2}};
  // The whole record is compared, so an extra key fails the test just as a missing or changed one
  // does.
  EXPECT_TRUE(record::Value(data) == record::Value(expected)) << toString(record::Value(data));
}

TEST_F(Level1, ThereIsNeverMoreThanOneMusic) {
  const auto musics = [&] { return driver.audio().loops().size(); };
  driver.run("tap Tut_confirm.no\ntap zoom2\ntap mc4\nuntil shown.starAnim true");
  // Coming back from the background in the middle of the star's animation must not start the music
  // early; it returns only when the animation has settled.
  driver.run("background\nforeground\ntap continu");
  EXPECT_EQ(musics(), 0);
  driver.run("settle");
  EXPECT_EQ(musics(), 1);

  driver.run("tap settings_btn\ntap btnMute1");
  EXPECT_EQ(musics(), 0);
  // Read after muting and compared after the wait: the level's clock must stand still meanwhile.
  const std::string seconds = driver.get("level.timeCount");
  driver.run("wait 3000\ntap btnMute1\nexpect level.timeCount " + seconds);
  EXPECT_EQ(musics(), 1);
}

TEST_F(Level1, EachStepHasItsSoundAndAFilmThatEndsInTheBackgroundHasNone) {
  driver.tap("Tut_confirm.no");
  // Discards what sounded during the set-up, so that the next call returns only the sounds of the
  // steps.
  driver.audio().takeStarted();
  while (driver.get("level.puzzle3") != "2") driver.run("step");
  driver.tap("downbtn1");
  std::vector<std::string> heard = driver.audio().takeStarted();
  std::erase(heard, "clicknew");
  EXPECT_THAT(heard, testing::ElementsAre("objsound", "catsound", "locketopen", "minis", "soundBg",
                                          "objsound", "objective_snd", "boxopen", "objective_snd",
                                          "levels"));

  // The tap on downbtn1 has already set the ending going. It must still reach cong in the
  // background, but start no sound on the way or after it.
  driver.run("background\nuntil scene cong\nwait 2000");
  EXPECT_THAT(driver.audio().takeStarted(), testing::IsEmpty());
}

TEST_F(Level1, FiveKnocksInARowFillTheBarAndAMissEmptiesIt) {
  driver.run("tap Tut_confirm.no\ntap zoom1");
  // Each miss lies one frame outside a range that counts: 13 and 22 around 14 to 21, 45 and 55
  // around 46 to 54. The hit before it fills the bar by one, as otherwise the emptying could not
  // be seen.
  for (const int miss : {13, 22, 45, 55}) {
    knockAt(14);
    driver.run("expect frame.enbar 2");
    knockAt(miss);
    driver.run("expect frame.enbar 1\nexpect frame.Mtxt 9");
  }
  // The last miss left the bar empty, so exactly these five hits solve the task: the four edges of
  // the two ranges and 18 from inside the first.
  for (const int hit : {14, 21, 46, 54, 18}) knockAt(hit);
  driver.run("expect scene main1\nexpect level.puzzle1 1");
}

// Each event of the way out sounds as it should: the hot spots and the objective screen's button
// are silent, the pick-ups play "objsound", the drops and the switch click, the cat comes out to
// her sound, the locket opens with its own and gives up the star, the key opens the door.
TEST_F(Level1, EveryEventSoundsAsItShould) {
  // Each row pairs an action with the sounds it starts. The separate settle rows tell a sound made
  // by the tap itself from one that comes later, as when the drop on mc5 clicks but the cat is
  // heard only after the switch has been tapped.
  expectHeard({
      {"tap Tut_confirm.no", "none"},
      {"tap zoom4", "none"},
      {"tap obj2", "objsound"},
      {"settle", "none"},
      {"tap zoom5", "none"},
      {"drag item:2 mc5", "clicknew"},
      {"settle", "none"},
      {"tap mc5", "clicknew"},
      {"settle", "catsound"},
      {"tap zoom2", "none"},
      {"tap mc4", "locketopen"},
      {"settle", "minis,soundBg"},  // the star, counted, and the music again
      {"tap mc4.obj1", "objsound"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "none"},
      {"tap zoom3", "none"},
      {"drag item:1 mc3", "boxopen"},
      {"settle", "objective_snd"},
      {"tap downbtn1", "levels"},
      {"settle", "congg_1,Mainsound"},
  });
}

}  // namespace
