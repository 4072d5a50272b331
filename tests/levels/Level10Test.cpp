// Level 10 in the running game: the note and the fed fish against the pad they open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>

#include "levels/level10/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

using level10::kPadOrder;

pugi::xml_document art(const char* file) {
  pugi::xml_document document;
  document.load_file(fmt::format("levels/level10/{}", file).c_str());
  return document;
}

int fishNamed(const std::string& name) {
  static const std::map<std::string, int> fish = {{"Round", level10::Round},
                                                  {"Slim", level10::Slim},
                                                  {"Angel", level10::Angel},
                                                  {"Fantail", level10::Fantail}};
  return fish.at(name);
}

// A `with="k=3"` and the like, as a number.
int withValue(const pugi::xml_node& node, const char* key) {
  const std::string with = node.attribute("with").value();
  const std::string prefix = std::string(key) + "=";
  return std::stoi(with.substr(with.find(prefix) + prefix.size()));
}

// The fish on the note, row by row.
std::vector<int> noteFish() {
  const pugi::xml_document things = art("things.svg");
  std::vector<int> fish;
  for (int row = 1; row <= 4; ++row) {
    for (const auto& use :
         things.select_nodes(fmt::format("//*[@id='noteRow{}']/use", row).c_str())) {
      fish.push_back(fishNamed(std::string(use.node().attribute("href").value()).substr(5)));
    }
  }
  return fish;
}

// The spots that each fed fish shows at the glass.
std::map<int, int> spotsAtTheGlass() {
  const pugi::xml_document clips = art("clips.svg");
  std::map<int, int> spots;
  for (const auto& found : clips.select_nodes("//*[@id='tank']//use[@href='#fishSpots']")) {
    const pugi::xml_node fish = found.node().parent().find_child_by_attribute("href", "#liveFish");
    spots[fishNamed(std::string(fish.attribute("with").value()).substr(5))] =
        withValue(found.node(), "k");
  }
  return spots;
}

// The buttons of the text hint, row by row, by their pips.
std::vector<int> hintedOrder() {
  const pugi::xml_document hints = art("hints.svg");
  std::vector<int> order;
  for (const auto& pips :
       hints.select_nodes("//*[@name='mcHintContainer']//use[@href='#padPips']")) {
    order.push_back(withValue(pips.node(), "k"));
  }
  return order;
}

class Level10 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 10\nexpect scene zoom45\ntap downbtn1"); }

  void press(const std::vector<int>& buttons) {
    for (const int button : buttons) driver.tap(fmt::format("mc3.a{}", button));
  }
};

TEST_F(Level10, TheNoteAndTheFedFishSpellThePadsOrderAndTheHintRepeatsIt) {
  const std::map<int, int> spots = spotsAtTheGlass();
  ASSERT_EQ(spots.size(), 4u);
  std::vector<int> spelled;
  for (const int fish : noteFish()) {
    EXPECT_EQ(spots.at(fish), level10::kSpotsOf[fish]);
    spelled.push_back(spots.at(fish));
  }
  EXPECT_EQ(spelled, kPadOrder);
  EXPECT_EQ(hintedOrder(), kPadOrder);

  // Each button carries its own number of pips.
  const pugi::xml_document clips = art("clips.svg");
  const pugi::xml_node buttons = clips.select_node("//*[@href='#padButton']").node();
  EXPECT_STREQ(buttons.attribute("name").value(), "a{n}");
  EXPECT_STREQ(buttons.attribute("with").value(), "k={n}");
}

// Every sound that the walk through the loft makes, command by command; "none" where a step is
// silent: the hot spots, the close-ups' opening and the pad before its clues.
TEST_F(Level10, EachStepSoundsAsTheLoftAsksAndTheRestIsSilent) {
  std::vector<Heard> walk = {
      {"tap zoom1", "none"},        {"tap mc1", "mailbox"},  {"settle", "none"},
      {"tap mc1.obj1", "collect"},  {"settle", "none"},      {"tap Bg_hint", "hintsnd"},
      {"tap downbtn", "clicknew"},  {"tap zoom3", "none"},   {"tap mc3", "clicknew"},
      {"settle", "none"},           {"tap mc3.a1", "none"},  {"tap downbtn", "clicknew"},
      {"tap item:1", "none"},       {"tap imc1", "paper"},   {"settle", "none"},
      {"tap closeBtn", "clicknew"}, {"tap zoom2", "none"},   {"tap mc2", "clicknew"},
      {"settle", "none"},           {"tap mc2", "clicknew"}, {"settle", "none"},
      {"tap downbtn", "clicknew"},  {"tap zoom3", "none"},
  };
  for (const int button : kPadOrder)
    walk.push_back({fmt::format("tap mc3.a{}", button), "clicknew"});
  const std::vector<Heard> rest = {
      {"wait 100", "cub"},
      {"until scene zoom13", "minis,soundBg"},
      {"until scene zoom3", "none"},
      {"tap mc3.obj2", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap item:2", "none"},
      {"tap imc2.d1", "drawer"},
      {"settle", "none"},
      {"tap imc2.obj3", "collect"},
      {"settle", "none"},
      {"tap closeBtn", "clicknew"},
      {"tap zoom4", "none"},
      {"drag item:3 300,600", "none"},
      {"settle", "none"},
      {"drag item:3 mc4", "key"},
      {"wait 540", "door"},
      {"until scene zoom45", "objective_snd"},
      {"tap downbtn1", "clicknew,levels"},
  };
  walk.insert(walk.end(), rest.begin(), rest.end());
  driver.settle();
  expectHeard(walk);
}

// The mailbox is small on its wall; its spot is a finger's width round it, clear of the others.
TEST_F(Level10, TheMailboxSpotIsAmpleAndClearOfItsNeighbours) {
  const stage::Rect mailbox = driver.shown("zoom1").bounds();
  EXPECT_GE(mailbox.width, 96);
  EXPECT_GE(mailbox.height, 96);
  EXPECT_TRUE(mailbox.contains(driver.shown("mc1").bounds().centre()));
  for (const char* other : {"zoom2", "zoom3", "zoom4"}) {
    EXPECT_FALSE(mailbox.overlaps(driver.shown(other).bounds())) << other;
  }
}

// The clue stands whole on its paper, with a margin all round.
TEST_F(Level10, TheUnfoldedNoteHoldsEveryFishInsideItsPaper) {
  playUntil("puzzle1", 2);
  driver.run("tap item:1\ntap imc1\nsettle\nexpect label.imc1 a2");
  const stage::Rect paper = driver.shown("imc1.sheet").bounds();
  const stage::Rect rows = driver.shown("imc1.rows").bounds();
  const stage::Rect inside = paper.grown(-16, -16);
  EXPECT_EQ(rows.united(inside), inside)
      << rows.x << "," << rows.y << " " << rows.right() << "," << rows.bottom() << " against "
      << paper.x << "," << paper.y << " " << paper.right() << "," << paper.bottom();
}

TEST_F(Level10, ThePadHearsNothingUntilTheNoteAndTheFedFishWereBothSeen) {
  driver.run(R"(
    tap zoom3
    expect shown.Mtxt true
    tap mc3
    settle
    expect label.mc3 a2
    expect frame.loadMc 1
  )");
  press({1});
  // The loft shows the cupboard as it was left: open on its pad.
  driver.run("expect frame.mc3.a1 1\nexpect frame.loadMc 1\ntap downbtn\nexpect frame.new_mc3 2");

  // The note alone does not wake it.
  driver.run(R"(
    tap zoom1
    tap mc1
    settle
    tap mc1.obj1
    settle
    tap downbtn
    tap zoom3
    tap item:1
    tap imc1
    settle
    expect level.ans1 undefined
    tap closeBtn
    expect scene zoom3
  )");
  press({1});
  driver.run("expect frame.mc3.a1 1\ntap downbtn");

  driver.run("tap zoom2\ntap mc2\nsettle\ntap mc2\nsettle\nexpect level.ans1 true");
  driver.run("expect frame.mc2.fish 2\ntap downbtn\ntap zoom3\nexpect shown.Mtxt false");
  press({1, 2});
  driver.run("expect frame.mc3.a2 2\nexpect frame.loadMc 11");

  // A wrong press is seen on its button, empties the meter, and begins no new try.
  press({1});
  driver.run("expect frame.mc3.a1 3\nexpect frame.loadMc 1");
  press({1});
  driver.run("expect frame.loadMc 6");
  press({3});
  driver.run("expect frame.mc3.a3 3\nexpect frame.loadMc 1");

  // Leaving breaks the try off.
  press({1, 2, 3});
  driver.run("expect frame.loadMc 16\ntap downbtn\ntap zoom3\nexpect frame.loadMc 1");
}

// A press that the pad does not hear yet brings the card pinned by its lamps, in the cupboard and
// in the loft, which asks after the note and the fed fish; it keeps a rough copy of each once seen,
// and goes with the solved pad.
TEST_F(Level10, APressThePadDoesNotHearYetBringsTheCardThatAsksAfterItsClues) {
  driver.run("tap zoom3\ntap mc3\nsettle\nexpect shown.card false\ntap downbtn");
  driver.run("expect shown.card false\ntap zoom3\nsettle");
  press({1});
  driver.run(R"(
    expect sounds none
    expect level.padAsked true
    expect label.card wobble
    settle
    expect label.card askew
    expect shown.card.noteAsk true
    expect shown.card.fishAsk true
    tap downbtn
    expect shown.card true
  )");
  playUntil("ipuzzle1", 1);
  driver.run("tap zoom3\nexpect shown.card.noteSeen true\nexpect shown.card.noteAsk false");
  driver.run("expect shown.card.fishAsk true\ntap downbtn");
  playUntil("puzzle2", 2);
  driver.run("expect shown.card.fishSeen true\ntap zoom3\nexpect shown.card.fishAsk false");
  press(kPadOrder);
  driver.run("expect level.puzzle3 2\nexpect shown.card false\nsettle\ntap downbtn");
  driver.run("expect shown.card false");
}

TEST_F(Level10, TheSolvedPadSpendsTheNoteAndOpensOnTheStarOnlyInTheFirstGame) {
  playUntil("puzzle3", 1);
  driver.run("tap zoom3");
  press(kPadOrder);
  driver.run(R"(
    expect level.puzzle3 2
    expect items none
    expect frame.loadMc 85
    until scene zoom13
    expect main.StarBox_Count 1
    until scene zoom3
    expect label.mc3 a3
    expect shown.mc3.star1 false
    tap downbtn
    expect frame.new_mc3 3
    tap zoom3
    settle
    tap mc3.obj2
    settle
    expect items 2
    tap downbtn
    expect frame.new_mc3 4
    solve
    expect main.StarBox_Count 1
    restart
    level 10
    tap downbtn1
  )");
  playUntil("puzzle3", 1);
  driver.run("tap zoom3");
  press(kPadOrder);
  driver.run(R"(
    until label.mc3 a3
    expect shown.starAnim false
    expect level.puzzle6 undefined
    expect main.StarBox_Count 1
    expect scene zoom3
  )");
}

// The inner door opens a moment after the last press; a player gone by then finds it open later.
TEST_F(Level10, LeavingRightAfterTheLastPressLeavesTheRoomUsable) {
  playUntil("puzzle3", 1);
  driver.run("tap zoom3");
  press(kPadOrder);
  driver.run(R"(
    tap downbtn
    expect scene main1
    wait 500
    expect scene main1
    expect locked false
    expect shown.zoom2 false
    tap zoom3
    settle
    expect label.mc3 a3
  )");
}

TEST_F(Level10, TheEmptiedBoxLeavesTheBarWhenItsCloseUpCloses) {
  playUntil("ipuzzle2", 1);
  driver.run(R"(
    tap item:2
    tap imc2.obj3
    settle
    expect scene iner2
    expect items 3,2
    tap closeBtn
    settle
    expect items 3
    restart
    level 10
    expect items 3
  )");
}

// Left in its close-up with the key taken, the emptied box is still in the bar when the game comes
// back, shows its drawer open and empty, and leaves as a close-up closes.
TEST_F(Level10, AnEmptiedBoxLeftInItsCloseUpStaysUntilTheNextClose) {
  playUntil("ipuzzle2", 1);
  driver.run(R"(
    tap item:2
    tap imc2.obj3
    settle
    expect items 3,2
    restart
    level 10
    expect items 3,2
    tap item:2
    expect scene iner2
    expect label.imc2 a2
    expect shown.imc2.obj3 false
    tap closeBtn
    expect items 3
  )");
}

TEST_F(Level10, TheKeyInTheLockOpensTheDoorAndEveryReturnToTheRoomShowsTheGoalDone) {
  playUntil("ipuzzle2", 2);
  driver.run(R"(
    expect items 3
    tap zoom4
    drag item:3 mc4
    expect sounds key
    expect items none
    expect text.ProgressMc.Txt 100
    wait 540
    expect scene main1
    expect sounds door
    expect shown.zoom4 false
    until scene zoom45
    expect frame.obj1e 2
    restart
    level 10
    expect scene main1
    expect label.door a2
    until scene zoom45
    tap downbtn1
    until scene zoom12
    until scene cong
  )");
}

}  // namespace
