// Level 21 in the running game: the jars and the cabinet's pad, the comb board of two bees, the
// card and the telephone, and the door that stays open.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>
#include <string>
#include <vector>

#include "levels/level21/Answers.h"
#include "tests/levels/LevelTest.h"
#include "tools/drive/Targets.h"

namespace {

using namespace level21;

// The texts drawn in the element `id` of an art file, in the order of the file, run together.
std::string textsIn(const std::string& file, const std::string& id) {
  pugi::xml_document art;
  EXPECT_TRUE(art.load_file(file.c_str())) << file;
  std::string texts;
  const pugi::xml_node node = art.select_node(("//*[@id='" + id + "']").c_str()).node();
  EXPECT_TRUE(node) << id;
  for (const pugi::xpath_node& text : node.select_nodes(".//text")) {
    texts += text.node().text().get();
  }
  return texts;
}

TEST(Level21Art, TheJarsThePadTheCardTheHintsAndTheSolutionGiveOneWordAndOneNumber) {
  EXPECT_EQ(textsIn("levels/level21/zoom1.svg", "jarLetters"), kWord);
  EXPECT_EQ(textsIn("levels/level21/hints.svg", "wordHint"), kWord);
  EXPECT_EQ(textsIn("levels/level21/zoom3.svg", "cardDigits"), kPhoneNumber);
  EXPECT_EQ(textsIn("levels/level21/hints.svg", "numberHint"), kPhoneNumber);

  // Each key of the pad is drawn with the letter that it types.
  const std::string cabinet = fileText("levels/level21/zoom3.svg");
  const std::regex face(R"re(name="n(\d)"[^\n]*</g><text [^>]*>(.)</text>)re");
  std::string faces;
  for (std::sregex_iterator each(cabinet.begin(), cabinet.end(), face), end; each != end; ++each) {
    EXPECT_EQ(std::stoi((*each)[1]), static_cast<int>(faces.size()) + 1);
    faces += (*each)[2].str();
  }
  EXPECT_EQ(faces, kPadLetters);

  std::string typed;
  for (const int key : solutionTaps(21, "mc3", "n")) typed += kPadLetters[key - 1];
  EXPECT_EQ(typed, kWord);
  std::string dialled;
  for (const int key : solutionTaps(21, "mc4", "a")) {
    if (key <= 10) dialled += "1234567890"[key - 1];
  }
  EXPECT_EQ(dialled, kPhoneNumber);
}

// The solution's taps on the board pick a bee and send it on, and take each bee along its way to a
// flower by the board's own rules.
TEST(Level21Art, TheSolutionTakesEachBeeAlongItsWayToAFlower) {
  const std::vector<int> taps = solutionTaps(21, "puz41", "n");
  ASSERT_EQ(taps.size() % 2, 0u);
  engine::GraphBoard board = combBoard();
  std::vector<int> bee = {BeeStart};
  std::vector<int> bumble = {BumbleStart};
  for (std::size_t tap = 0; tap < taps.size(); tap += 2) {
    const auto token = board.tokenAt(taps[tap]);
    ASSERT_TRUE(token) << "tap " << tap << " picks no bee";
    ASSERT_TRUE(board.canMove(*token, taps[tap + 1])) << taps[tap] << " to " << taps[tap + 1];
    board.move(*token, taps[tap + 1]);
    (*token == Worker ? bee : bumble).push_back(taps[tap + 1]);
  }
  EXPECT_TRUE(board.solved());
  EXPECT_EQ(bee, std::vector<int>(std::begin(kBeeWay), std::end(kBeeWay)));
  EXPECT_EQ(bumble, std::vector<int>(std::begin(kBumbleWay), std::end(kBumbleWay)));
}

class Level21 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 21\nexpect scene zoom45\ntap downbtn1"); }

  void typeWord(std::string_view word) {
    for (const char letter : word) driver.tap(fmt::format("mc3.n{}", kPadLetters.find(letter) + 1));
  }
  void dial(std::string_view number) {
    for (const char digit : number) {
      driver.tap(fmt::format("mc4.a{}", std::string_view("1234567890").find(digit) + 1));
    }
    driver.tap("mc4.a11");
  }
  void askForHint() {
    driver.run("tap Bg_hint\nsettle");
    if (driver.canReach("btnConfirm")) driver.tap("btnConfirm");
    driver.settle();
  }
};

// The closed shutter tapped or pushed upwards on the cabinet's front leads round to the turn
// button holding it down; at the side, pushed upwards, it turns the button as a tap on it does,
// and a tap on it or a push downwards does not.
TEST_F(Level21, PushingTheShutterUpDoesWhatItsTurnButtonsTapDoes) {
  driver.run("tap zoom3\nsettle");
  driver.run("tap 585,400\nsettle\nexpect scene zoom2\ntap downbtn\nsettle\ntap zoom3\nsettle");
  driver.run("drag 585,500 585,300\nsettle\nexpect scene zoom2");
  driver.run("tap 380,300\nsettle\ndrag 380,200 380,400\nsettle\nexpect label.mc2 a1");
  EXPECT_NE(driver.get("level.puzzlesolved5"), "true");
  driver.run("drag 380,400 380,200\nsettle\nexpect scene zoom3\nexpect level.puzzle2 1");
  EXPECT_EQ(driver.get("level.puzzlesolved5"), "true");
  EXPECT_EQ(driver.get("label.mc3"), "a2") << "the shutter has rolled up on the pad";
}

// The turn button also turns when it is swung round or dragged along, not only when tapped; a
// press that stays where it went down is the tap.
TEST_F(Level21, TheTurnButtonTurnsWhenItIsSwung) {
  driver.run("tap zoom2\nsettle\nexpect label.mc2 a1");
  driver.run("press 760,520\nmove 740,450\nmove 700,360\nrelease\nsettle");
  driver.run("expect scene zoom3\nexpect level.puzzle2 1\nexpect label.mc3 a2");
}

// The right word before the jars were seen is not called wrong: nothing is struck through and no
// message comes; the display clears as after a refusal, and the little card beside the pad comes
// and rocks, asking after the jars, and stays through a new game. A wrong word is refused as ever,
// before the jars and after.
TEST_F(Level21, TheRightWordBeforeTheJarsBringsTheCardThatAsksAfterThem) {
  driver.run("tap zoom2\ntap mc2\nsettle\nexpect scene zoom3\nexpect label.mc3 a2");
  driver.run("expect shown.card false");
  typeWord("BURNTE");
  driver.run("expect shown.Mtxt true\nexpect shown.mc3.wrong true\nexpect shown.card false");
  driver.run("settle\nwait 2100\nsettle");

  typeWord(kWord);
  driver.run("expect shown.Mtxt false\nexpect shown.mc3.wrong false\nexpect locked true");
  driver.run("expect shown.card true\nexpect label.card wobble\nexpect shown.card.ask true");
  EXPECT_NE(driver.get("level.puzzle3"), "1");
  EXPECT_EQ(driver.get("text.mc3.numtxt"), kWord);
  driver.run("settle\nexpect label.card askew\nexpect locked false");
  EXPECT_EQ(driver.get("text.mc3.numtxt"), "");
  for (std::size_t key = 1; key <= kPadLetters.size(); ++key) {
    EXPECT_EQ(driver.get(fmt::format("frame.mc3.n{}", key)), "1") << "key " << key << " stays down";
  }

  driver.run("restart\nlevel 21\nsettle\nexpect scene zoom3\nexpect shown.card true");
  driver.run("tap downbtn\ntap zoom1\ntap downbtn\ntap zoom3\nsettle");
  driver.run("expect shown.card.ask false\nexpect shown.card.copy true");
  typeWord("BURNTE");
  driver.run("expect shown.Mtxt true\nexpect shown.mc3.wrong true\nsettle\nwait 2100\nsettle");
  typeWord(kWord.substr(0, 5));
  EXPECT_NE(driver.get("level.puzzle3"), "1");
  typeWord(kWord.substr(5));
  driver.run("expect level.puzzle3 1\nsettle\nexpect scene zoom41");
}

// The right number before the card was seen is refused as a wrong one: the entry stays struck
// through on its pad, then the pad clears; the message says so.
// The right number before the beekeeper's card has been seen is not called wrong: the display
// clears, and a card by the telephone, up close and in the room, asks after the card. A wrong
// number is called wrong.
TEST_F(Level21, ThePhoneAsksAfterTheCardForTheRightNumberBeforeItWasSeen) {
  driver.run("tap zoom4\ntap mc4\nsettle\nexpect label.mc4 a2\nexpect shown.numberCard false");
  dial("1111");
  driver.run("expect shown.Mtxt true\nexpect shown.mc4.wrong true\nsettle");
  driver.run("expect shown.numberCard false\nexpect shown.Mtxt false");
  dial(kPhoneNumber);
  driver.run("expect shown.Mtxt false\nexpect shown.mc4.wrong false\nexpect level.ipuzzle4 1");
  driver.run("expect shown.numberCard true\nexpect label.numberCard wobble\nsettle");
  EXPECT_EQ(driver.get("text.mc4.numtxt"), "");
  driver.run("expect label.numberCard askew\nexpect shown.numberCard.ask true");
  driver.run("tap downbtn\nsettle\nexpect shown.phoneCard true");
  playUntil("puzzle3", 2);
  driver.run("tap zoom4\nsettle\nexpect shown.numberCard.copy true");
  dial(kPhoneNumber);
  driver.run("settle\nexpect level.ipuzzle4 2\ntap downbtn\nsettle\nexpect shown.phoneCard false");
  driver.run("tap zoom4\nsettle\nexpect shown.numberCard false");
}

// Once a pad has taken its entry, nothing on it is left to press.
TEST_F(Level21, ThePadsKeysAreGoneOnceTheirEntryIsTaken) {
  playUntil("puzzle3", 2);
  driver.run("tap zoom3\nsettle\nexpect label.mc3 a4");
  EXPECT_FALSE(driver.canReach("mc3.n1"));
  playUntil("ipuzzle4", 2);
  driver.run("tap zoom4\nsettle\nexpect label.mc4 a3");
  EXPECT_FALSE(driver.canReach("mc4.a1"));
  EXPECT_FALSE(driver.canReach("mc4.a11"));
  EXPECT_TRUE(driver.canReach("mc4.obj1"));
}

// The word is judged 150 ms after its last letter and the comb slides aside 150 ms later, input
// held throughout. On the board the picked bee and its cell glow red, and from the tap that sends
// it off (200 ms, the 500 ms crawl) to its judging 200 ms after it lands, nothing is pressed.
TEST_F(Level21, TheWordAndEachCrawlHoldInputForTheirWholeTime) {
  playUntil("puzzle2", 1);
  driver.run("tap zoom3\nsettle");
  for (const char* letter : {"n7", "n5", "n8", "n3", "n4"})
    driver.tap(std::string("mc3.") + letter);
  driver.run("tap mc3.n2");
  const std::string waiting = driver.get("frame.mc3");
  driver.run("wait 260\nexpect locked true");  // a tap is lifted 20 ms after its press
  EXPECT_EQ(driver.get("frame.mc3"), waiting) << "the comb waits for the word to be judged";
  driver.run("wait 80");
  EXPECT_NE(driver.get("frame.mc3"), waiting);
  driver.run("settle\nexpect scene zoom41\ntap start_btn\ntap puz41.n1");
  driver.run("expect glow.puz41.n1 ff0000\ntap puz41.n2\nexpect glow.puz41.n2 ff0000");
  driver.run("wait 860\nexpect locked true\nwait 40\nexpect locked false");
}

// A bee boxed in by capped cells lights nothing and no message comes; the reset, a new visit and
// a restart all lay out a fresh board.
TEST_F(Level21, TheBoardIsNeverSavedAndAStuckBeeWaitsForTheReset) {
  playUntil("puzzle3", 1);
  driver.run("tap zoom3\nsettle\nexpect scene zoom41\ntap start_btn");
  for (const auto& [from, to] :
       std::initializer_list<std::pair<int, int>>{{1, 3}, {3, 6}, {6, 5}, {5, 4}, {4, 2}}) {
    driver.run(fmt::format("tap puz41.n{}\ntap puz41.n{}\nsettle", from, to));
  }
  driver.run("expect frame.puz41.n2 2\nexpect frame.puz41.n1 4\nexpect frame.puz41.n4 4");
  driver.run("tap puz41.n2\nexpect frame.puz41.n1 4\nexpect frame.puz41.n4 4");
  driver.run("tap puz41.n1\nexpect frame.puz41.n1 4\nexpect shown.Mtxt false");
  driver.run("tap puz41.n2\ntap resetbtn\nsettle");
  driver.run("expect frame.puz41.n1 2\nexpect frame.puz41.n2 1\nexpect frame.puz41.n17 5");

  driver.run("tap puz41.n17\ntap puz41.n16\nsettle\nexpect frame.puz41.n17 4");
  driver.run("restart\nlevel 21\nsettle\nexpect scene zoom41\ntap start_btn");
  driver.run("expect frame.puz41.n17 5\nexpect frame.puz41.n16 1\nexpect level.puzzle41 undefined");
}

// The key turned, the room's door swings open and stands open, input off, before the objective
// screen comes with the goal ticked; a restart while it stands open plays it again.
TEST_F(Level21, TheDoorIsSeenSwingingAndStandingOpenBeforeTheObjectives) {
  playUntil("ipuzzle4", 3);
  if (driver.get("scene") != "main1") driver.tap("downbtn");
  driver.run("tap zoom5\ndrag item:1 mc5\nuntil scene main1");
  driver.run("wait 1200\nexpect scene main1\nexpect locked true");
  EXPECT_GE(std::stoi(driver.get("frame.mc5")), 32) << "the door has not swung open yet";
  driver.run("wait 400\nexpect scene main1\nexpect level.puzzle5 1");

  driver.run("restart\nlevel 21\nexpect scene main1\nwait 1000\nexpect scene main1");
  driver.run("settle\nexpect scene zoom45\nexpect level.puzzle5 2\nexpect frame.obj1e 2");
}

// After the door has opened, a resumed game lands in the room with the door open, its close-up
// bounces back, and the objective screen's button still leads to the ending.
TEST_F(Level21, AfterTheDoorOpensAResumeLandsInTheRoomAndTheDoorBouncesBack) {
  playUntil("puzzle5", 2);
  driver.run("expect scene zoom45\nexpect frame.obj1e 2\nrestart\nlevel 21\nsettle");
  driver.run("expect scene main1\nexpect label.mc5 a2");
  driver.run("tap zoom5\nsettle\nexpect scene main1\nwait 1000\nexpect scene main1");
  driver.run("tap levelobj\nexpect scene zoom45\ntap downbtn1\nexpect scene zoom12");
  driver.run("settle\nexpect scene cong");
}

// Every key of the telephone's pad is a fingertip wide and high, also while it is pressed in, and
// so is every cell of the comb board.
TEST_F(Level21, TheTelephonesKeysAndTheCombsCellsTakeAFingertip) {
  const auto count = [this](const std::string& prefix) {
    int found = 0;
    for (const drive::Target& target : drive::reactingTargets(driver.stage())) {
      if (target.clip.path().find(prefix) == std::string::npos) continue;
      ++found;
      EXPECT_GE(target.clip.bounds().width, 64) << target.clip.path();
      EXPECT_GE(target.clip.bounds().height, 64) << target.clip.path();
    }
    return found;
  };
  driver.run("tap zoom4\ntap mc4\nsettle\nexpect label.mc4 a2\npress mc4.a5");
  EXPECT_EQ(count("mc4.a"), 12);
  driver.run("release\nsettle\ntap downbtn\nsettle");
  playUntil("puzzle3", 1);
  if (driver.get("scene") != "zoom41") driver.run("tap zoom3\nsettle");
  driver.run("tap start_btn\nsettle");
  EXPECT_EQ(count("puz41.n"), 34);
}

// The room's hint, once it has shown the cabinet, moves on to the telephone while its lid is
// still shut; with the lid open the telephone waits for the cabinet's card, and the cabinet is
// shown again.
TEST_F(Level21, TheRoomsHintMovesOnFromTheCabinetOnlyWhileTheTelephoneHasWork) {
  playUntil("puzzle2", 1);
  driver.run("expect scene main1");
  askForHint();
  driver.run("expect shown.BGHintpath_mc true\nexpect frame.BGHintpath_mc 3");
  askForHint();
  driver.run("expect frame.BGHintpath_mc 4");
  driver.run("tap zoom4\ntap mc4\nsettle\nexpect level.ipuzzle4 1\ntap downbtn\nsettle");
  askForHint();
  driver.run("expect frame.BGHintpath_mc 3");
}

// The comb's reward plays its own fanfare, and the key is heard going into the lock.
TEST_F(Level21, TheRewardAndTheKeyInTheLockSoundAsTheyShould) {
  driver.audio().takeStarted();
  playUntil("puzzle25", 1);
  EXPECT_THAT(driver.audio().takeStarted(), testing::Contains("art"));
  playUntil("ipuzzle4", 3);
  if (driver.get("scene") != "main1") driver.tap("downbtn");
  driver.run("tap zoom5\nsettle");
  driver.audio().takeStarted();
  driver.run("drag item:1 mc5");
  const std::vector<std::string> heard = driver.audio().takeStarted();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "clicknew");
}

// Each event of the way through the room sounds as it should, or keeps silent: the turn button, the
// shutter, the pad and its opening, the comb board, the telephone, the key and the door.
TEST_F(Level21, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom1", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew"},  // the turn button
      {"settle", "none"},       // it turns, and the shutter rolls up on the pad
      {"tap mc3.n7", "clicknew"},
      {"tap mc3.n5", "clicknew"},
      {"tap mc3.n8", "clicknew"},
      {"tap mc3.n3", "clicknew"},
      {"tap mc3.n4", "clicknew"},
      {"tap mc3.n2", "clicknew"},  // the word
      {"settle", "none"},          // the comb slides aside on the board
      {"tap start_btn", "clicknew"},
      {"tap puz41.n1", "clicknew"},
      {"tap puz41.n2", "clicknew"},
      {"settle", "none"},  // the bee flies
      {"tap resetbtn", "clicknew"},
      {"tap hintbtn", "clicknew"},  // the free text hint
      {"tap mcHintContainer.but", "clicknew"},
  });
  playUntil("puzzle3", 2);
  expectHeard({
      {"tap zoom4", "none"},
      {"tap mc4", "clicknew"},  // the lid
      {"settle", "none"},
      {"tap mc4.a1", "clicknew"},
      {"tap mc4.a11", "clicknew"},  // a wrong number: the message, in silence
      {"wait 1000", "none"},
      {"tap mc4.a9", "clicknew"},
      {"tap mc4.a12", "clicknew"},  // the clear key
      {"tap mc4.a5", "clicknew"},
      {"tap mc4.a2", "clicknew"},
      {"tap mc4.a8", "clicknew"},
      {"tap mc4.a3", "clicknew"},
      {"tap mc4.a11", "clicknew"},  // the call
      {"settle", "none"},           // the flap drops on the key
      {"tap mc4.obj1", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom5", "none"},
      {"drag item:1 mc5", "clicknew"},
      {"settle", "objective_snd"},  // the door swings open in the room, then the goal is ticked
      {"tap downbtn1", "clicknew,levels"},
  });
}

// The key turned in the door shows the whole bar at once, and the view goes straight back to the
// room, where the door swings open.
TEST_F(Level21, TheKeyInTheDoorFillsTheBarAndGoesBackAtOnce) {
  playUntil("ipuzzle4", 3);
  if (driver.get("scene") != "main1") driver.tap("downbtn");
  driver.run("tap zoom5\nsettle\nexpect level.pcount 80\ndrag item:1 mc5\nexpect level.pcount 100");
  driver.run("wait 700\nexpect scene main1");
}

// The display's star counter opens the star popup; its row of stars, also wired, draws nothing
// to tap in this set of panels.
TEST_F(Level21, TheDisplaysStarOpensTheStarPopup) {
  driver.run("tap art\nsettle\nexpect shown.Starpopup true");
}

}  // namespace
