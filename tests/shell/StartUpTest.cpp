// From the splash to the title, on a first start and on later ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "tools/drive/Driver.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

TEST(StartUp, AFirstStartWaitsForTheNoticeAndALaterOneWaitsForNothing) {
  drive::Driver game;
  // Paired waits pin the moment of a change: after 480 the notice is still there, and 20 later the
  // next screen has come. On the later start, 2960 and 40 do the same. Choosing l7 puts l3 back to
  // frame 1, so one language is marked at a time, and nothing is saved while the notice waits.
  game.run(R"(
    until screen declaration
    back
    wait 5000
    expect screen declaration
    expect main.tcoin undefined
    tap l3
    tap l7
    expect frame.l3 1
    expect frame.l7 2
    expect text.lang_btn Wybierz język
    tap langPop.cls
    wait 480
    expect screen declaration
    wait 20
    expect screen purchase
    title
    expect main.tcoin 15
    expect main.Language polish
    expect main.Langstr 7

    restart
    until screen declaration
    wait 2960
    expect screen coremob
    wait 40
    expect screen preloader
    until screen Title
    expect main.SessionNumber 2
  )");
}

TEST(StartUp, AFirstStartThatEndsBeforeTheTitleBeginsAgain) {
  drive::Driver game;
  // The choice of l4 is lost with the first run, which ended before the title: the notice returns
  // with l1 marked, and English is what remains at the end.
  game.run(R"(
    until screen declaration
    tap l4
    tap langPop.cls
    until screen purchase
    restart
    until screen declaration
    expect frame.l1 2
    tap langPop.cls
    until screen ganalytics
    background
    expect shown.popupMc false
    title
    restart
    title
    expect main.Language english
  )");
}

// A minimised window is still there: the notice waits for the player, and the steps after it go
// on by themselves.
TEST(StartUp, MinimisingTheWindowOnTheFirstScreensEndsNothing) {
  drive::Driver game;
  // The game goes to the background twice. The first time 5000 must not get past the notice; the
  // second time the steps from the purchase screen to the title must run without the window.
  game.run(R"(
    until screen declaration
    background
    wait 5000
    foreground
    expect screen declaration
    tap langPop.cls
    until screen purchase
    background
    until screen Title
    foreground
    expect main.tcoin 15
  )");
  EXPECT_FALSE(game.game().hasEnded());
}

TEST(StartUp, TheSoundSwitchesHoldFromTheSplashOn) {
  drive::Driver game;
  game.run("title");
  // Entering the title again must not start a second loop over the first.
  game.shell().screens.go(Screen::Title);
  EXPECT_THAT(game.audio().loops(),
              ElementsAre(Field(&platform::SilentAudio::Sound::name, "Mainsound")));

  game.shell().state.effctsound = false;
  game.shell().state.bgsoundon = false;
  // Empties the list of started sounds, so the check below sees only what the restart, the title
  // and the back key set off.
  game.audio().takeStarted();
  game.run("restart\ntitle\nback");
  EXPECT_THAT(game.audio().takeStarted(), ElementsAre());
}

TEST(StartUp, ADamagedPackageShowsAnErrorWithAWayOut) {
  const support::TempFolder files;
  // The shared package is whole, so the first screens work and only the second package fails. The
  // preloader then has to stay put with its error until the exit button ends the game.
  std::filesystem::copy(platform::gameFolder() / "Application.zip", files.path());
  files.write("Tessivar_CUI.zip", "not a package");

  drive::Driver game({.gameFolder = files.path()});
  game.run(R"(
    until screen declaration
    tap langPop.cls
    until shown.startFailure true
    wait 2000
    expect screen preloader
    tap exit_btn
  )");
  EXPECT_TRUE(game.game().hasEnded());
}

TEST(PrivacyNotice, TurnsItsPagesAndWritesToSupport) {
  drive::Driver game({.settings = {.support = {"help@example.org"}}});
  game.run("title");
  game.shell().privacy.ShowPrivacyPop();
  // The contact button is on the second page, so it can't be reached yet. Turning a page takes
  // 500: `prev` is still hidden after 400 and usable 100 later.
  EXPECT_FALSE(game.canReach("ct"));
  game.run(R"(
    tap nxt
    wait 400
    expect shown.prev false
    wait 100
    tap ct
    tap prev
    wait 500
    expect shown.nxt true
    tap privacy.cls
    expect shown.privacy false
  )");
  EXPECT_THAT(game.links().opened, ElementsAre(StartsWith("mailto:help@example.org")));

  // An empty address is refused and brings up a notice, which the tap below must find and close.
  EXPECT_FALSE(game.shell().links.open(""));
  game.run("tap notice.btnClose");
}

}  // namespace
}  // namespace shell
