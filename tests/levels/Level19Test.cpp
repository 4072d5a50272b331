// Level 19 in the running game: the Book's page, the power unit's display and the solution
// against the answers they are drawn from, the cabinet that keeps input locked while it opens,
// the login that refuses the right code with the unit off, the pad box whose wrong press is never
// the first of a new try and whose timers hold input, and the objective screen that always leads
// on once the key has turned.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "levels/level19/Answers.h"
#include "shell/Shell.h"
#include "tests/levels/LevelTest.h"

namespace {

using namespace level19;

// The character that key `btn<number>` types, or 0 for the delete key.
char keyCharacter(int number) {
  const std::string before = kKeysBefore;
  if (number <= static_cast<int>(before.size())) return before[number - 1];
  if (number == kDeleteKey) return 0;
  if (number == kBlankKey) return ' ';
  return kKeysAfter[number - kBlankKey - 1];
}

int keyFor(char character) {
  for (int number = 1; number <= 17; ++number) {
    if (keyCharacter(number) == character) return number;
  }
  throw std::invalid_argument("no key types that");
}

TEST(Level19Art, ThePageTheDisplayTheKeysAndTheSolutionGiveTheAnswers) {
  EXPECT_EQ(drawnWith("levels/level19/things.svg", "signsPage", 's', 6), ansarr2);
  std::string digits;
  for (const int digit : drawnWith("levels/level19/things.svg", "unitDigits", 'd', 4)) {
    digits += static_cast<char>('0' + digit);
  }
  EXPECT_EQ(digits, text);
  EXPECT_EQ(text.find('0'), std::string::npos) << "the login pad has no zero";

  // Each key of the login pad is drawn with the character that it types.
  const std::string laptop = fileText("levels/level19/iner2.svg");
  const std::regex face("name=\"btn(\\d+)\"[^>]*with=\"c=([^\"]+)\"");
  int faces = 0;
  for (std::sregex_iterator each(laptop.begin(), laptop.end(), face), end; each != end; ++each) {
    const char typed = keyCharacter(std::stoi((*each)[1]));
    if (typed > ' ') {
      EXPECT_EQ((*each)[2].str(), std::string(1, typed)) << (*each)[0];
    }
    ++faces;
  }
  EXPECT_EQ(faces, 17);

  // The wheels stepped from their first sign come to the page's signs.
  std::vector<int> wheels(ansarr2.size(), 1);
  for (const int button : solutionTaps(19, "mc1", "n")) wheels.at(button - 1) += 1;
  EXPECT_EQ(wheels, ansarr2);
  EXPECT_NE(ansarr2, std::vector<int>(ansarr2.size(), 1)) << "the wheels start at the code";

  std::string typed;
  for (const int key : solutionTaps(19, "iobj3", "btn")) typed += keyCharacter(key);
  EXPECT_EQ(typed, text);
  EXPECT_EQ(solutionTaps(19, "mc4", "n"), strs);
  EXPECT_EQ(strs.size(), 10u);
}

class Level19 : public LevelTest {
 protected:
  void SetUp() override { driver.run("level 19\nexpect scene zoom45\ntap downbtn1"); }

  void setWheels(const std::vector<int>& signs) {
    // From the last wheel, which stands at the code from the start.
    for (std::size_t wheel = signs.size(); wheel-- > 0;) {
      const int frame = std::stoi(driver.get(fmt::format("frame.mc1.a{}", wheel + 1)));
      const int steps = (signs[wheel] - frame + kWheelFrames - 1) % (kWheelFrames - 1);
      for (int step = 0; step < steps; ++step) driver.tap(fmt::format("mc1.n{}", wheel + 1));
    }
  }
  void type(std::string_view characters) {
    for (const char character : characters) {
      driver.tap(fmt::format("iobj3.btn{}", keyFor(character)));
    }
  }
  void press(const std::vector<int>& buttons) {
    for (const int button : buttons) driver.tap(fmt::format("mc4.n{}", button));
  }
};

// The right signs open nothing until the page has been read: they bring the card by the plate, up
// close and in the room, which asks after the Book; after it, the card carries its copy, the next
// step opens the cabinet, input stays locked until its doors stand open, and the card is gone.
TEST_F(Level19, TheCabinetWaitsForThePageAndHoldsInputWhileItOpens) {
  driver.run("tap zoom2\ntap mc1\nsettle\nexpect label.mc1 a2\nexpect shown.mc1.card false");
  setWheels(ansarr2);
  driver.run("settle\nexpect level.puzzle2 1\nexpect shown.Mtxt false\nexpect locked false");
  driver.run("expect shown.mc1.card true\nexpect label.mc1.card askew");
  driver.run("expect shown.mc1.card.ask true\nexpect shown.mc1.card.copy false");
  driver.run("tap downbtn\nsettle\nexpect shown.pageCard true\nexpect label.pageCard askew");

  playUntil("ipuzzle1", 1);
  driver.run("tap zoom2\nsettle\nexpect label.mc1 a2");
  // One wheel off the code, then stepped round to it: only that step opens the cabinet.
  std::vector<int> offByOne = ansarr2;
  offByOne.back() = ansarr2.back() % (kWheelFrames - 1) + 1;
  setWheels(offByOne);
  driver.run("expect level.puzzle2 1");
  driver.run("expect shown.mc1.card.ask false\nexpect shown.mc1.card.copy true");
  setWheels(ansarr2);
  driver.run("expect level.puzzle2 2\nexpect locked true\nwait 400\nexpect locked true");
  driver.run("settle\nexpect label.mc1 a3\nexpect locked false");
  driver.run("tap downbtn\nsettle\nexpect shown.pageCard false");
}

// The right code while the unit is off is not called wrong: it stays in the field and brings the
// card by the laptop, which asks after the lit unit. A wrong code is refused with the message: the
// field keeps what was typed and shakes red with a cross beside it, which stays until the next
// press; a long entry shows only its end and never matches, and deleting back to the four right
// characters logs in.
TEST_F(Level19, TheLoginRefusesTheRightCodeUntilTheUnitIsOn) {
  playUntil("puzzle3", 2);
  driver.run("tap item:3\ntap iobj3\nsettle\nexpect label.iobj3 a2\nexpect shown.iobj3.card false");
  type(text.substr(1) + text.front());
  driver.run("tap iobj3.login\nexpect shown.Mtxt true\nexpect frame.Mtxt 4");
  driver.run("expect shown.iobj3.wrong true\nexpect shown.iobj3.card false");
  for (std::size_t each = 0; each < text.size(); ++each) {
    driver.tap(fmt::format("iobj3.btn{}", kDeleteKey));
  }
  driver.run("settle");
  type(text);
  driver.run("tap iobj3.login\nexpect shown.Mtxt false\nexpect shown.iobj3.wrong false");
  driver.run("expect shown.iobj3.card true\nexpect label.iobj3.card wobble");
  driver.run("expect shown.iobj3.card.ask true\nexpect shown.iobj3.card.copy false");
  EXPECT_EQ(driver.get("text.iobj3.field.output"), text) << "the right entry stays as it was";
  driver.run("settle\nexpect label.iobj3.card askew\nexpect level.ipuzzle2 1");
  driver.run("tap closeBtn\nsettle");

  playUntil("puzzle30", 1);
  driver.run("tap item:3\nsettle\nexpect label.iobj3 a2\nexpect label.iobj3.card askew");
  driver.run("expect shown.iobj3.card.ask false\nexpect shown.iobj3.card.copy true");
  EXPECT_EQ(driver.get("text.iobj3.field.output"), "") << "the entry starts afresh on every visit";
  type(text + "BDA12");
  driver.run(fmt::format("expect text.iobj3.field.output \u2026{}BDA12", text.substr(2)));
  driver.run("tap iobj3.login\nexpect level.ipuzzle2 1\nexpect shown.iobj3.wrong true");
  driver.run(fmt::format("expect text.iobj3.field.output \u2026{}BDA12", text.substr(2)));
  for (int each = 0; each < 5; ++each) driver.tap(fmt::format("iobj3.btn{}", kDeleteKey));
  driver.run(fmt::format("expect text.iobj3.field.output {}", text));
  driver.run("tap iobj3.login\nexpect level.ipuzzle2 2\nexpect locked true");
  driver.run("settle\nexpect label.iobj3 a3\nexpect locked false\ntap closeBtn\nsettle");
  driver.run("tap item:3\nsettle\nexpect shown.iobj3.card false");
}

// The unit's switch is flipped in the room as up close, once the Battery is in; until then, and
// once it is on, a tap there opens the display up close.
TEST_F(Level19, TheUnitsSwitchIsUsedInTheRoom) {
  EXPECT_FALSE(driver.canReach("mc3"));
  driver.run("tap 598,380\nexpect scene zoom4\ntap downbtn\nsettle");
  playUntil("puzzle3", 2);
  driver.run("tap mc3\nexpect locked true\nsettle\nexpect scene main1\nexpect level.puzzle30 1");
  driver.run("expect label.mc3 a2\ntap 598,380\nexpect scene zoom4\nexpect label.mc3 a2");
}

// Before the login the whole path is refused in silence, brings a card by the box, up close and in
// the room, that asks after the Laptop, and the next press starts nothing; after
// it, the lamps count from the first right press, a wrong press holds input while it shows and is
// not the first of a new try, and the tenth press holds input until the drawer is open.
TEST_F(Level19, ThePadBoxCountsTheLaptopsPathAndHoldsInputWhileItsTimersRun) {
  driver.run("tap zoom5\ntap mc4\nsettle\nexpect label.mc4 a2\nexpect shown.mc4.card false");
  press(strs);
  driver.run("wait 300\nexpect level.puzzle5 1\nexpect frame.mc4.lamps 1\nexpect shown.Mtxt false");
  driver.run("expect shown.mc4.card true\nexpect shown.mc4.card.ask true\nsettle");
  driver.run("expect label.mc4.card askew\ntap downbtn\nsettle\nexpect shown.padCard true");

  playUntil("ipuzzle2", 2);
  driver.run("tap zoom5\nsettle\nexpect label.mc4 a2\nexpect frame.mc4.lamps 1");
  press({strs[0]});
  driver.run("expect frame.mc4.lamps 2");
  press({strs[0]});  // wrong in the second place
  driver.run(fmt::format("expect frame.mc4.n{} 3\nexpect frame.mc4.lamps 1", strs[0]));
  driver.run("expect locked true\nwait 250\nexpect locked false");
  // The wrong press is not the first of the next try: the path starts again from its first press.
  press({strs[1]});
  driver.run("expect frame.mc4.lamps 1\nwait 250");
  press({strs.begin(), strs.end() - 1});
  driver.run(fmt::format("expect frame.mc4.lamps {}\nexpect locked false", strs.size()));
  press({strs.back()});
  driver.run("expect level.puzzle5 2\nexpect locked true");
  driver.run("settle\nexpect label.mc4 a3\nexpect locked false");
  // The solved pad is disarmed: a press shows nothing and lights nothing.
  driver.run(fmt::format("tap mc4.n{0}\nexpect frame.mc4.n{0} 1", strs.front()));
  driver.run(fmt::format("expect frame.mc4.lamps {}", strs.size() + 1));
  driver.run("tap downbtn\nsettle\nexpect shown.padCard false");
}

// Once the key has turned, the objective screen leads to the ending however often the player goes
// back from it, and also after a restart.
TEST_F(Level19, OnceTheKeyHasTurnedTheObjectiveScreenAlwaysLeadsOn) {
  playUntil("puzzle6", 1);
  driver.run("settle\nexpect scene zoom45\nrestart\nlevel 19\nsettle");
  driver.run("expect scene zoom45\ntap downbtn1\nexpect scene zoom12\nexpect level.puzzle6 2");
  driver.run("restart\nlevel 19\nsettle");
  if (driver.get("scene") == "zoom45") driver.run("tap downbtn1\nsettle");
  driver.run("expect scene cong");
}

// The star lies beside the Book and is found on sight; the count screen leads back to the sofa.
TEST_F(Level19, TheStarIsFoundOnEnteringTheSofaOnce) {
  driver.run("tap zoom1\nexpect shown.starAnim true\nexpect locked true\nsettle");
  driver.run("expect scene zoom1\nexpect shown.star1 false\nexpect shown.obj1 true");
  driver.run("tap downbtn\ntap zoom1\nexpect shown.starAnim false\nexpect locked false");
}

// The room's first hints lead back to the room under their own ids, bought apart from the spot's
// own hint: the way to the sofa is sold under 90 also after the sofa has been visited.
TEST_F(Level19, TheRoomsLeadsBackAreSoldUnderTheirOwnIds) {
  driver.run("tap zoom1\nsettle\nuntil scene zoom1\ntap downbtn\nsettle\nexpect scene main1");
  const int before = driver.shell().state.totalCoins;
  driver.run("tap Bg_hint");
  ASSERT_TRUE(driver.canReach("btnConfirm")) << "the way to the sofa is sold";
  driver.run("tap btnConfirm\nsettle\nexpect scene main1\nexpect frame.BGHintpath_mc 1");
  EXPECT_EQ(before - driver.shell().state.totalCoins, 1);
  EXPECT_NE(driver.get("main.ZSarrShownHint").find("1990"), std::string::npos);
  driver.run("tap Bg_hint\nsettle");
  EXPECT_FALSE(driver.canReach("btnConfirm")) << "bought once";
}

// What each thing sounds as it is done, from the first tap to the ending: the taps that open a
// view or a step click, the pads and the login keys are silent, the star chimes as it is found.
TEST_F(Level19, EachStepSoundsAsItShould) {
  expectHeardThenSettled({{"tap zoom1", "art", "soundBg"}});  // the music comes back after the star
  driver.run("until scene zoom1\nsettle");
  expectHeardThenSettled({{"tap obj1", "collect"},
                          {"tap Bg_hint", "hintsnd"},
                          {"tap downbtn", "clicknew"},
                          {"tap item:1", "none"},
                          {"tap iobj1", "clicknew"},
                          {"tap closeBtn", "clicknew"},
                          {"tap zoom2", "none"},
                          {"tap mc1", "clicknew"},
                          {"tap mc1.n1", "clicknew"}});
  for (const char* step : {"mc1.n2", "mc1.n2", "mc1.n2", "mc1.n3", "mc1.n3", "mc1.n3", "mc1.n3",
                           "mc1.n3", "mc1.n4", "mc1.n4", "mc1.n5", "mc1.n5", "mc1.n5"}) {
    driver.run(fmt::format("tap {}", step));
  }
  expectHeardThenSettled({{"tap mc1.n5", "clicknew,boxopen"},
                          {"tap mc1.obj2", "collect"},
                          {"tap mc1.obj3", "collect"},
                          {"tap downbtn\nsettle\ntap zoom3", "none"},
                          {"tap mc2", "clicknew"},
                          {"drag item:2 mc2", "clicknew"},
                          {"tap downbtn\nsettle\ntap zoom4", "none"},
                          {"tap mc3", "clicknew"},
                          {"tap downbtn\nsettle\ntap item:3", "none"},
                          {"tap iobj3", "clicknew"}});
  for (const char digit : text) {
    expectHeardThenSettled({{fmt::format("tap iobj3.btn{}", keyFor(digit)).c_str(), "none"}});
  }
  expectHeardThenSettled({{fmt::format("tap iobj3.btn{}", kDeleteKey).c_str(), "none"},
                          {fmt::format("tap iobj3.btn{}", keyFor(text.back())).c_str(), "none"},
                          {"tap iobj3.login", "none"},
                          {"tap closeBtn\nsettle\ntap zoom5", "none"},
                          {"tap mc4", "clicknew"}});
  for (const int button : strs)
    expectHeardThenSettled({{fmt::format("tap mc4.n{}", button), "none"}});
  expectHeardThenSettled({{"tap mc4.obj4", "collect"},
                          {"tap downbtn\nsettle\ntap zoom6", "none"},
                          {"drag item:4 mc5", "clicknew", "objective_snd"},
                          {"tap downbtn1", "clicknew,levels", "congg_1,Mainsound"}});
}

}  // namespace
