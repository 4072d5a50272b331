// Level 25 in the running game: the mirror's crest and the music case, the sheet of music and the
// piano's melody, the locks that hold from the right code and the solving note until the case and
// the drawer are open, the room's pause before the objective screen, and the ending after a resume.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "levels/level25/Answers.h"
#include "tests/levels/LevelTest.h"

namespace {

pugi::xml_node element(pugi::xml_document& art, const std::string& file, const std::string& id) {
  EXPECT_TRUE(art.load_file(file.c_str())) << file;
  return art.select_node(("//*[@id='" + id + "' or @name='" + id + "']").c_str()).node();
}

// The keys that the notes of the sheet stand for, left to right.
std::vector<int> notesOnTheSheet() {
  pugi::xml_document art;
  std::vector<int> keys;
  const pugi::xml_node melody = element(art, "levels/level25/musicroom.svg", "mrMelody");
  for (const pugi::xml_node use : melody.children("use")) {
    const std::string href = use.attribute("href").value();
    EXPECT_EQ(href.rfind("#mrNote", 0), 0U) << href;
    keys.push_back(std::stoi(href.substr(7)));
  }
  return keys;
}

TEST(Level25Art, TheCrestTheHintAndTheSolutionGiveTheCasesCode) {
  EXPECT_EQ(drawnWith("levels/level25/zoom1.svg", "mrCrestSigns", 'f', 4), level25::ansarr2);
  pugi::xml_document hints;
  const pugi::xml_node panel = element(hints, "levels/level25/hints.svg", "mcHintContainer");
  EXPECT_TRUE(panel.select_node(".//*[@at='11']/use[@href='zoom1.svg#mrCrestSigns']"));
  EXPECT_EQ(wheelsSetBySolution(25, "mc2", "n", level25::ansarr2.size()), level25::ansarr2);
  std::vector<int> firstFrames;
  for (const int sign : level25::ansarr2) {
    EXPECT_LT(sign, level25::kWheelFrames);
    if (sign == 1) firstFrames.push_back(sign);
  }
  EXPECT_LT(firstFrames.size(), level25::ansarr2.size()) << "not every sign is a wheel's first";
}

// Each note of the sheet names its key by the key's own sign, and the solution plays them.
TEST(Level25Art, TheSheetAndTheSolutionPlayTheMelody) {
  EXPECT_EQ(notesOnTheSheet(), level25::puz2strsz3);
  EXPECT_EQ(solutionTaps(25, "mc4", "n"), level25::puz2strsz3);
  pugi::xml_document art;
  element(art, "levels/level25/musicroom.svg", "mrSheet");
  for (int key = 1; key <= level25::kKeys; ++key) {
    const std::string note = fmt::format("mrNote{}", key);
    const pugi::xml_node drawn = art.select_node(("//*[@id='" + note + "']").c_str()).node();
    EXPECT_TRUE(drawn.select_node(fmt::format(".//use[@href='#mrKeySign{}']", key).c_str()))
        << note;
  }
}

TEST(Level25Texts, TheKnifeHasItsGreekName) {
  const std::string texts = fileText("levels/level25/level25.texts.toml");
  const std::size_t knife = texts.find("[item4]");
  ASSERT_NE(knife, std::string::npos);
  const std::string row = texts.substr(knife, texts.find("\n[", knife + 1) - knife);
  EXPECT_NE(row.find("el = \"Μαχαίρι\""), std::string::npos) << row;
  EXPECT_EQ(row.find("coltello\"\nit"), std::string::npos);
}

class Level25 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 25\nexpect scene zoom45\ntap downbtn1"); }

  void enterCode(bool settle = true) {
    for (std::size_t wheel = 0; wheel < level25::ansarr2.size(); ++wheel) {
      for (int tap = 1; tap < level25::ansarr2[wheel]; ++tap) {
        driver.run(fmt::format("tap mc2.n{}", wheel + 1));
      }
    }
    if (settle) driver.settle();
  }
  void play(int key) { driver.run(fmt::format("tap mc4.n{}", key)); }
  std::string meter() { return driver.get("frame.mc4.loadMc"); }
};

// The right code does nothing before the crest was seen, and says so; once it was, the case is
// locked from the last wheel's step until its lid stands open.
TEST_F(Level25, TheCaseWaitsForTheCrestAndHoldsInputWhileItOpens) {
  driver.run("tap zoom2\ntap mc2\nwait 400\nexpect frame.Mtxt 2\nexpect shown.Mtxt true");
  enterCode();
  EXPECT_EQ(driver.get("level.puzzle2"), "1");
  EXPECT_EQ(driver.get("label.mc2"), "a2");
  driver.run("tap downbtn\nsettle\ntap zoom1\ntap downbtn\nsettle\ntap zoom2\nsettle");
  EXPECT_EQ(driver.get("shown.Mtxt"), "false");
  enterCode(false);
  EXPECT_EQ(driver.get("level.puzzle2"), "2");
  EXPECT_EQ(driver.get("locked"), "true");
  EXPECT_FALSE(driver.canReach("downbtn")) << "the back button waits for the lid";
  driver.settle();
  EXPECT_EQ(driver.get("label.mc2"), "a3");
  EXPECT_EQ(driver.get("locked"), "false");
  driver.run("tap mc2.obj1\nsettle\ntap downbtn\nsettle");
  EXPECT_EQ(driver.get("items"), "1");
  EXPECT_FALSE(driver.canReach("zoom2"));
  EXPECT_FALSE(driver.canReach("zoom1"));
}

// The right code refused before the mirror was looked at brings a little card by the wheels, up
// close and in the room, which rocks on its pin and is left askew, and stays until the case opens;
// a wrong code brings nothing, so nothing points at the mirror before the first refusal. Once the
// mirror has been seen, the card shows its copy, still askew as every view draws it, and the
// right code opens the case without rocking it; the open case has no card.
TEST_F(Level25, TheCasesRefusalPinsACardThatAsksAfterTheMirror) {
  driver.run("expect shown.mirrorCard false");
  driver.run("tap zoom2\ntap mc2\nsettle\nexpect shown.mc2.card false");
  driver.run("tap mc2.n1\nsettle\nexpect shown.mc2.card false\ntap downbtn\ntap zoom2\nsettle");
  enterCode(false);
  driver.run("expect level.puzzle2 1\nexpect shown.mc2.card true\nexpect label.mc2.card wobble");
  driver.run("settle\nexpect label.mc2.card askew");
  driver.run("expect shown.mc2.card.ask true\nexpect shown.mc2.card.copy false");
  driver.run("restart\nlevel 25\nsettle\nexpect scene zoom2\nexpect shown.mc2.card true");
  driver.run("tap downbtn\nsettle\nexpect shown.mirrorCard true\nexpect shown.mirrorCard.ask true");
  driver.run(
      "tap zoom1\ntap downbtn\nsettle\nexpect shown.mirrorCard.copy true\ntap zoom2\nsettle");
  driver.run("expect shown.mc2.card true\nexpect shown.mc2.card.ask false");
  driver.run("expect shown.mc2.card.copy true");
  enterCode();
  driver.run("expect level.puzzle2 2\nexpect label.mc2 a3\nexpect label.mc2.card askew");
  driver.run("tap downbtn\nsettle\nexpect shown.mirrorCard false");
  driver.run("tap zoom2\nsettle\nexpect shown.mc2.card false");
}

// A wrong note shows on its key and empties the meter, and is not the first note of the next try,
// even when it is the melody's first; the meter lights from the first right note.
TEST_F(Level25, AWrongNoteStartsTheMelodyAgain) {
  playUntil("puzzle4", 2);
  driver.run("tap zoom4\nsettle\nexpect label.mc4 a3");
  const std::vector<int>& melody = level25::puz2strsz3;
  EXPECT_EQ(meter(), "1");
  play(melody[0]);
  EXPECT_EQ(meter(), "11");
  play(melody[0]);  // the second note is another key
  EXPECT_EQ(driver.get(fmt::format("frame.mc4.n{}", melody[0])), "3");
  EXPECT_EQ(meter(), "1");
  play(melody[1]);  // no second note after a wrong one
  EXPECT_EQ(meter(), "1");
  driver.settle();
  play(melody[0]);
  play(melody[1]);
  EXPECT_EQ(meter(), "21");
  driver.run("tap downbtn\nsettle\ntap zoom4\nsettle");
  EXPECT_EQ(meter(), "1") << "leaving ends the try";
  EXPECT_EQ(driver.get("level.puzzle4"), "2");
}

// From the solving note no press reaches anything, the back button included, until the panel has
// slid aside on the knife, by when every key has risen. Revisited, the solved piano shows the
// knife and an empty meter.
TEST_F(Level25, TheSolvingNoteLocksUntilTheDrawerIsOpen) {
  playUntil("puzzle4", 2);
  driver.run("tap zoom4\nsettle");
  for (const int key : level25::puz2strsz3) play(key);
  EXPECT_EQ(driver.get("level.puzzle4"), "3");
  EXPECT_EQ(driver.get("locked"), "true");
  EXPECT_EQ(meter(), "111");
  EXPECT_FALSE(driver.canReach("downbtn"));
  EXPECT_FALSE(driver.canReach("mc4.n1"));
  driver.settle();
  EXPECT_EQ(driver.get("label.mc4"), "a4");
  EXPECT_EQ(driver.get("locked"), "false");
  for (int key = 1; key <= level25::kKeys; ++key) {
    EXPECT_EQ(driver.get(fmt::format("frame.mc4.n{}", key)), "1") << "key " << key;
  }
  driver.run("tap downbtn\nsettle\ntap zoom4\nsettle\nexpect label.mc4 a4");
  EXPECT_EQ(meter(), "1");
  driver.run("tap mc4.n3\nsettle");
  EXPECT_EQ(driver.get("level.puzzle4"), "3");
  driver.run("tap mc4.obj4\nsettle\ntap downbtn\nsettle");
  EXPECT_FALSE(driver.canReach("zoom4"));
}

// The door opens in its close-up; the room then holds still for a moment, shows the objective
// done, and a resume after that lands in the room with nothing left but the objective button,
// which still leads to the ending.
TEST_F(Level25, TheOpenDoorLeadsToTheObjectivesAndTheEndingAfterAResume) {
  playUntil("puzzle5", 2);
  driver.run("tap zoom6\nsettle\ndrag item:3 mc6\nuntil scene main1");
  EXPECT_EQ(driver.get("label.mc6"), "a2");
  EXPECT_EQ(driver.get("locked"), "true");
  driver.run("until scene zoom45");
  EXPECT_EQ(driver.get("level.puzzle45"), "2");
  driver.run("restart\nlevel 25\nsettle\nexpect scene main1");
  for (int spot = 1; spot <= 6; ++spot) EXPECT_FALSE(driver.canReach(fmt::format("zoom{}", spot)));
  driver.run("tap levelobj\nsettle\nexpect scene zoom45\ntap downbtn1\nuntil scene cong");
}

// The bare piano says that something is missing while the keys, and then the sheet, are not held;
// a sheet dropped on the empty key bed goes back to the bar.
TEST_F(Level25, ThePianoSaysWhatItLacks) {
  driver.run("tap zoom4\nwait 300\nexpect frame.Mtxt 6\nexpect shown.Mtxt true");
  driver.run("settle\ntap downbtn\nsettle\ntap zoom3\ntap obj2\nsettle\ntap downbtn\nsettle");
  driver.run("tap zoom4\nsettle\ndrag item:2 mc4\nsettle");
  EXPECT_EQ(driver.get("items"), "2");
  EXPECT_EQ(driver.get("label.mc4"), "a1");
  driver.run("tap downbtn\nsettle");
  playUntil("puzzle4", 1);
  driver.run("tap zoom4\nwait 300");
  EXPECT_EQ(driver.get("shown.Mtxt"), "false") << "the sheet is held";
}

// With the keys set in and the rack still bare, a key dips under the finger, lights nothing and
// says that something is missing, even with the sheet held; once the sheet is on the rack the
// same key plays.
TEST_F(Level25, AKeyOfTheBarePianoDipsAndSaysWhatIsMissing) {
  playUntil("puzzle3", 1);
  playUntil("puzzle4", 1);
  driver.run("tap zoom4\nsettle\nexpect label.mc4 a2\nexpect shown.Mtxt false");
  driver.run("press mc4.n3\nexpect frame.mc4.n3 4\nrelease\nwait 300");
  EXPECT_EQ(driver.get("frame.Mtxt"), "6");
  EXPECT_EQ(driver.get("shown.Mtxt"), "true");
  driver.settle();
  EXPECT_EQ(driver.get("frame.mc4.n3"), "1");
  EXPECT_EQ(driver.get("level.puzzle4"), "1");
  driver.run("drag item:2 mc4\nsettle\nexpect label.mc4 a3");
  play(level25::puz2strsz3[0]);
  EXPECT_EQ(meter(), "11");
  EXPECT_EQ(driver.get("shown.Mtxt"), "false") << "no message once the sheet is up";
}

// The case's glow comes again while the case still holds the keys, since every spot after it
// waits for them.
TEST_F(Level25, TheRoomsHintStaysOnTheCaseUntilItGivesUpTheKeys) {
  playUntil("puzzle1", 1);
  for (int ask = 0; ask < 2; ++ask) {
    driver.run("tap Bg_hint\nsettle");
    if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
    EXPECT_EQ(driver.get("frame.BGHintpath_mc"), "3") << "ask " << ask;
  }
}

// Each item is pointed to where it goes: the hand carries the keys to the key bed, then the sheet
// to the desk, and the hint for the melody is its text.
TEST_F(Level25, ThePianosHintsFollowItsSetting) {
  playUntil("puzzle3", 1);
  playUntil("puzzle2", 3);
  driver.run("tap zoom4\nsettle\ntap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
  EXPECT_EQ(driver.get("frame.InvenHintpath_mc"), "11");
  driver.run("drag item:1 mc4\nsettle\ntap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
  EXPECT_EQ(driver.get("frame.InvenHintpath_mc"), "12");
  driver.run("drag item:2 mc4\nsettle\ntap Bg_hint\nsettle");
  if (driver.canReach("btnConfirm")) driver.run("tap btnConfirm\nsettle");
  driver.run("expect shown.mcHintContainer true\nexpect frame.mcHintContainer 12");
}

// Each event of the way through the music room sounds as it should: the sheet, the case and its
// wheels, the keys and the sheet set in, the melody, the knife, the cord and the door.
TEST_F(Level25, EveryEventSoundsAsItShould) {
  expectHeard({
      {"tap zoom3", "none"},
      {"tap obj2", "collect"},  // the sheet of music
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"tap mc2", "clicknew"},
      {"settle", "none"},
      {"tap mc2.n1", "clicknew"},
      {"tap downbtn", "clicknew"},
      {"tap zoom1", "none"},  // the crest seen
      {"tap downbtn", "clicknew"},
      {"tap zoom2", "none"},
      {"settle", "none"},
  });
  std::vector<Heard> way;
  for (std::size_t wheel = 0; wheel < level25::ansarr2.size(); ++wheel) {
    for (int tap = 1; tap < level25::ansarr2[wheel]; ++tap) {
      way.push_back({fmt::format("tap mc2.n{}", wheel + 1), "clicknew"});
    }
  }
  way.back().sounds = "clicknew,boxopen";
  way.push_back({"settle", "none"});
  way.push_back({"tap mc2.obj1", "collect"});  // the octave of keys
  way.push_back({"settle", "none"});
  way.push_back({"tap downbtn", "clicknew"});
  way.push_back({"tap zoom4", "none"});
  way.push_back({"drag item:1 mc4", "clicknew"});  // the octave in its bed
  way.push_back({"settle", "none"});
  way.push_back({"tap mc4.n3", "clicknew"});  // a key of the bare piano only dips
  way.push_back({"settle", "none"});
  way.push_back({"drag item:2 mc4", "clicknew"});  // the sheet on the rack
  way.push_back({"settle", "none"});
  way.push_back({"tap mc4.n7", "piano"});  // a wrong note sounds as any other
  for (const int key : level25::puz2strsz3) {
    way.push_back({fmt::format("tap mc4.n{}", key), "piano"});
  }
  way.back().sounds = "piano,slide";  // the drawer slides out on the paper knife
  way.push_back({"settle", "none"});
  way.push_back({"tap mc4.obj4", "collect"});
  way.push_back({"settle", "none"});
  way.push_back({"tap downbtn", "clicknew"});
  expectHeard(way);
  expectHeard({
      {"tap zoom5", "none"},
      {"drag item:4 mc5", "knife"},
      {"settle", "none"},
      {"tap mc5.obj3", "collect"},
      {"settle", "none"},
      {"tap downbtn", "clicknew"},
      {"tap zoom6", "none"},
      {"drag item:3 mc6", "door_open"},
      {"settle", "objective_snd"},  // the room, then the objectives with the door open
      {"tap downbtn1", "clicknew,levels"},
  });
}

// The hand that points into a close-up goes at the player's first press anywhere, and the press
// still does what it does.
TEST_F(Level25, APressPutsAwayThePointer) {
  driver.run("tap zoom3\nsettle\ntap Bg_hint\nsettle\nexpect shown.FreeZoomHintpath_mc true");
  driver.run("press 300,300\nexpect shown.FreeZoomHintpath_mc false\nrelease");
}

// What the bare piano says stands clear of its keys, so that they can still be read and pressed.
TEST_F(Level25, ThePianosMessageStandsClearOfItsKeys) {
  playUntil("puzzle4", 1);
  driver.run("tap zoom4\nsettle\npress mc4.n3\nrelease\nwait 300\nexpect shown.Mtxt true");
  const stage::Rect message = driver.shown("Mtxt").bounds();
  for (int key = 1; key <= 7; ++key) {
    EXPECT_FALSE(message.overlaps(driver.shown(fmt::format("mc4.n{}", key)).bounds())) << key;
  }
}

}  // namespace
