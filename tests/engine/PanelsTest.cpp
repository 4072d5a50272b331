// What the in-level panels show and wire by themselves.
#include <gmock/gmock.h>

#include "tests/engine/Bench.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Each test here builds one panel by itself on the stage root, with no level loaded behind it.
class Panels : public Bench {
 protected:
  void make(const char* className, int levelNumber) {
    // The level number goes in before the panel is made, so that a panel reading it while it is
    // built finds the right one.
    bridge.current_Level = levelNumber;
    stage.root().removeChildren();
    stage.root().addChild(stage.make(className));
  }
};

TEST_F(Panels, ShowThePricesOfTheirLevel) {
  struct Case {
    const char* className;
    int level;
    const char* label;
    const char* text;  // null: hidden
  };
  const Case cases[] = {
      {"fGamePlayUI", 1, "htxt", nullptr},
      {"fGamePlayUI", 1, "walk_btn.txt1", "-10"},
      {"fGamePlayUI2", 101, "htxt", nullptr},
      {"fGamePlayUI3", 202, "Level_Txt", "202"},
      {"skippanel", 1, "txtP", nullptr},
      {"skippanel", 5, "txtP.txt1", "-2"},
      {"skippanel", 5, "txtP1.txt1", "-2"},
      {"skippanel", 6, "txtP1.txt1", "-4"},
      {"skippanel2", 102, "txt3", "-4"},
      {"skippanel3", 201, "txt2", nullptr},
      {"Puzzleskip", 25, "mc2", nullptr},
      {"Puzzleskip3", 26, "mc1", nullptr},
      {"fgameCong2", 117, "levelnum", "Level 117"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.label);
    make(c.className, c.level);
    // The assertion guards the read below it: a label missing where text is expected ends the
    // whole test, and the cases after it do not run.
    ASSERT_EQ(static_cast<bool>(shown(c.label)), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(shown(c.label).text(), c.text);
    }
  }
}

TEST_F(Panels, PassEachTapToTheShellOnce) {
  using enum ShellAction;
  make("Settings_panel", 2);
  bridge.Menupausegame();
  for (const char* name : {"instaquv", "tweetquv", "share_btn", "level_btn", "rate_btn"}) tap(name);
  // Five taps give four actions, because level_btn is recorded in shell.left instead. ElementsAre
  // checks order and length, so a button wired twice would show up as an extra entry.
  EXPECT_THAT(shell.actions, ElementsAre(InstaQuv1c, TweetQuv1c, share_btnFun, rateusFun));
  EXPECT_FALSE(bridge.pausevar) << "rating closes the panel";

  for (const char* variant : {"Settings_panel2", "Settings_panel3"}) {
    make(variant, 102);
    tap("reset_btn");
  }
  // The same button name leads to different places: Homebtn goes to the title from fgameCong and
  // to the levels from fgameCong3.
  for (const char* variant : {"fgameCong", "fgameCong3"}) {
    make(variant, 2);
    tap("Homebtn");
  }
  EXPECT_THAT(shell.left, ElementsAre(Leave::ToLevels, Leave::ToReset, Leave::ToReset,
                                      Leave::ToTitle, Leave::ToLevels));
}

TEST_F(Panels, HideTheWaysOutThatLeadNowhere) {
  using enum ShellAction;
  // The dead ends are set before the panels are made. The first four cover the settings panel, and
  // walkthroughFun is checked on the level panel further down.
  shell.deadEnds = {rateusFun, ContactFun2, EmailQuv1c, TweetQuv1c, walkthroughFun};
  make("Settings_panel", 2);
  for (const char* name : {"rate_btn", "support", "ctxt2", "mailquv", "tweetquv"}) {
    EXPECT_FALSE(shown(name)) << name;
  }
  // These must survive, or a panel that hid everything would pass the checks above.
  for (const char* name : {"share_btn", "fbquv", "instaquv", "watsappquv", "home_btn"}) {
    EXPECT_TRUE(shown(name)) << name;
  }
  make("fGamePlayUI2", 102);
  EXPECT_FALSE(shown("walk_btn"));
  EXPECT_FALSE(shown("wtxt"));
}

}  // namespace
}  // namespace engine
