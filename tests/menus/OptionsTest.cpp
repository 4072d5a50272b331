// The title's buttons, the settings and language screens, and the ways to reach the maker.
#include "menus/SupportMail.h"
#include "platform/Settings.h"
#include "tests/menus/MenuTest.h"

namespace menus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using OptionsTest = MenuTest;

// Exercises the title, the settings, the language list and the contact page by taps, and checks
// what they leave in the recorded sounds, opened links and shared state. Those records pile up
// over a test, so a test empties them before the step it wants to judge. The last test builds its
// own drivers instead of using the fixture, because it compares a game without links to one with
// them.
TEST_F(OptionsTest, AfterStartTheTitleTakesNoMoreTaps) {
  // Empties the record, so that the list read at the end holds only what was started after this
  // point.
  game.audio().takeStarted();
  game.tap("start_mc");
  EXPECT_FALSE(game.canReach("start_mc"));
  EXPECT_FALSE(game.canReach("earnbtn"));
  // The screen is still the title while its closing movement runs; the chooser comes only once
  // that has settled.
  game.run("expect screen Title\nsettle\nexpect screen gameselection1");
  EXPECT_THAT(game.audio().takeStarted(), ElementsAre("clicknew2"));
}

TEST_F(OptionsTest, TheCreditsCoverTheVersionAndComeToRest) {
  game.run("tap credit\nexpect shown.versiontxt false\nsettle");
  // Settling is not enough by itself: the credits must have stopped on a frame instead of looping.
  EXPECT_FALSE(game.shown("creditscreen").isPlaying());
  game.run("tap closepage\nexpect shown.versiontxt true\ntap exitbtn\ntap exit_btn");
  EXPECT_TRUE(game.game().hasEnded());
}

TEST_F(OptionsTest, TheSwitchesActAtOnce) {
  game.run("tap setting_mc");
  game.audio().takeStarted();
  game.run("tap btnMute\nexpect main.effctsound false");
  // The tap that switches effects off is still heard. Switching them on again makes no click, and
  // neither does the music switch, as the empty list below shows.
  EXPECT_THAT(game.audio().takeStarted(), ElementsAre("clicknew1"));
  game.run("tap btnMute\ntap bgsnd_btn\nexpect main.bgsoundon false");
  EXPECT_THAT(game.audio().takeStarted(), IsEmpty());
  EXPECT_THAT(music(), IsEmpty());
  game.run("tap bgsnd_btn");
  EXPECT_THAT(music(), ElementsAre("Mainsound"));
}

TEST_F(OptionsTest, AccountAndConsentButtonsFollowTheirState) {
  state().consent_showed = false;
  game.run("tap setting_mc\nexpect shown.test_btn false\nexpect shown.switchAcc1 false");
  ON_CALL(services, isSignedIn).WillByDefault(testing::Return(true));
  // The mock's answer changes while the panel is already open, so the panel has to be told to look
  // again.
  game.shell().peers.menus->showSignInState();
  game.run("expect shown.switchAcc1 true\nexpect shown.gplayLogin false");

  state().consent_showed = true;
  // The panel is closed and opened again so that it is built with the new consent state.
  game.run("tap close_btn\ntap setting_mc");
  EXPECT_TRUE(game.canReach("test_btn") && game.canReach("pribtn"));
}

TEST_F(OptionsTest, OnlyTheFirstCloseOfTheLanguagesLeadsToTheTitle) {
  // In the first visit closing the languages leads to the title. After the restart the same button
  // leads back to the settings, so the fact that the list has been closed once must survive the
  // restart.
  game.run(R"(
    tap setting_mc
    tap LangBtn
    expect label.l1 chosen
    tap l7
    expect main.Language polish
    expect main.Langstr 7
    tap close_btn
    expect screen Title
    restart
    title
    tap setting_mc
    tap LangBtn
    tap close_btn
    expect screen settingpanel
  )");
}

TEST_F(OptionsTest, TheSettingsAndTheContactPageOpenTheSameLinks) {
  // The contact page comes first and lies over the title, so it has to be closed before the
  // settings button can be tapped.
  for (const char* way : {"support", "setting_mc"}) {
    game.links().opened.clear();
    game.run(fmt::format("tap {}", way));
    game.run("tap fbquv\ntap instaquv\ntap tweetquv\ntap watsappquv\ntap mailquv");
    // The mail link is percent-encoded: line ends become %0D%0A, and %2864%29 stands for (64).
    EXPECT_THAT(game.links().opened,
                ElementsAre("https://example.org/social", "https://example.org/photos",
                            "https://example.org/short", "https://example.org/chat",
                            "mailto:help@example.org?cc=copy@example.org"
                            "&subject=Regarding%20Issue%2FFeedback"
                            "&body=Device%20OS%20%3A%20%0D%0ADevice%20Manufacturer%20%3A%20%0D%0A"
                            "Device%20Model%20%3A%20%0D%0A%0D%0AHello%20QUV%2C%0D%0A%0D%0A"
                            "Game%3A%20Tessivar%20Ombrel%0D%0AFor%20Version%3A%20" TESSIVAR_VERSION
                            "-%2864%29%0D%0A%0D%0AWrite%20Your%20Issue%20%3A%20%0D%0A"
                            "For%20Level%3A%20%0D%0AComment%20%3A%20"));
    if (game.shown("contactPage")) game.tap("contactPage.btnClose");
  }
}

TEST_F(OptionsTest, TheMailKeepsItsFormInEveryLanguage) {
  // Index 0 is left out, because the check is that the subject differs from the one the game uses
  // when no other language has been set.
  for (stage::LanguageIndex language = 1; language < stage::kLanguages.size(); ++language) {
    SCOPED_TRACE(stage::kLanguages[language].name);
    game.stage().setLanguage(language);
    const SupportMail mail = ContactDetails(game.stage(), "2.5");
    EXPECT_NE(mail.subj, "Regarding Issue/Feedback");
    // The line ends are those of the link above: one each after the system and the maker, two
    // after the model, two after the greeting, one after the game, two after the version, and one
    // each after the issue and the level. That makes 11, and a translation that drops or adds a
    // line changes it.
    EXPECT_EQ(std::ranges::count(mail.MySpecs, '\n'), 11);
    EXPECT_THAT(mail.MySpecs, testing::AllOf(HasSubstr("QUV"), HasSubstr("Tessivar Ombrel\n"),
                                             HasSubstr("2.5-(64)\n\n")));
  }
}

TEST_F(OptionsTest, SharingSaysWhatItDid) {
  game.run("tap share_btn");
  EXPECT_THAT(game.links().shared, ElementsAre("Try it now https://example.org/store"));
  EXPECT_THAT(game.get("text.notice.txt"), HasSubstr("clipboard"));
}

// Each button that leads out of the game is shown only where its page or address is set: with the
// settings that ship, which set none, and with all of them set.
TEST(WaysOut, AreShownOnlyWhereTheirLinksAreSet) {
  struct WayOut {
    const char* view;  // the script that shows it
    const char* button;
  };
  constexpr const char* kChooser = "title\ntap start_mc\nsettle";
  // Not a script but a marker. The loop below recognises it and brings the level to its end by
  // code.
  constexpr const char* kFinished = "the fifth level finished";
  constexpr WayOut kWaysOut[] = {
      {"title", "moreGames"},
      {"title", "share_btn"},
      {"title", "support"},
      {"title\ntap setting_mc", "rate_mc"},
      {"title\ntap setting_mc", "mailquv"},
      {"title\ntap setting_mc", "fbquv"},
      {"title\ntap setting_mc", "instaquv"},
      {"title\ntap setting_mc", "tweetquv"},
      {"title\ntap setting_mc", "watsappquv"},
      {"title\ntap setting_mc\ntap pribtn", "ct"},
      {"title\ntap news_btn", "reach"},
      {kChooser, "share_btn"},
      {kChooser, "support"},
      {"title\ntap start_mc\nsettle\ntap game1", "m1"},
      {kFinished, "rate_btn"},
      {kFinished, "share_btn"},
      {kFinished, "support"},
      {kFinished, "more_btn"},
      {kFinished, "promo1"},
      {kFinished, "FeedPanel"},
      {"level 5", "walk_btn"},
  };
  drive::Options shipped;
  shipped.settings = platform::loadSettings();
  drive::Options linkedUp = withLinks();
  // Only level 5 gets a walkthrough link, which is why its button is sought in that level.
  linkedUp.settings.walkthroughs[5] = "https://example.org/level-5";
  for (const auto& [options, linked] : {std::pair{shipped, false}, {linkedUp, true}}) {
    drive::Driver game{options};
    for (const WayOut& way : kWaysOut) {
      // Compares the text, as comparing two char pointers would only tell whether they are the
      // same address.
      const bool finishes = std::string_view(way.view) == kFinished;
      // Each view starts from a restarted game, so a page left open by the one before cannot hide
      // or show a button.
      game.run("restart");
      game.run(finishes ? "level 5" : way.view);
      if (finishes) {
        // Jumps straight to the finished frame without solving the level. The change goes through
        // dispatch, as it is made from outside the stage's own run.
        game.stage().dispatch([&] { game.shell().level->gameMc().gotoAndStop("cong"); });
      }
      EXPECT_EQ(static_cast<bool>(game.shown(way.button)), linked)
          << way.view << ": " << way.button;
    }
    // The title's row of round buttons closes up round those that are hidden.
    game.run("title");
    std::vector<double> row;
    for (const char* button : {"Achievebtn", "Leadbtn", "credit"}) {
      row.push_back(game.shown(button).position().x);
    }
    // The first two buttons stand one step apart. With links there are three more buttons between
    // the second and the third, so that gap is four steps; without links it shrinks to one.
    EXPECT_DOUBLE_EQ(row[2] - row[1], (linked ? 4 : 1) * (row[1] - row[0]));
  }
}

}  // namespace
}  // namespace menus
