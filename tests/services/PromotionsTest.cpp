// The three remote documents, their packages and the news panel, against a real HTTPS server.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EventLog.h"
#include "platform/Sha256.h"
#include "services/RemoteDocument.h"
#include "shell/Shell.h"
#include "tests/support/HttpsServer.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Runs the game against a local HTTPS server that serves three XML documents and two zip packages.
// The fixture starts the game once; a test then announces something, restarts the game with the
// downloads done, and checks the banner, popup or panel that appears. State such as the number of
// starts, the last slot shown and the cached packages carries over from one start to the next, so
// the order of restarts matters. Opened links and the event log show what a tap really did.
constexpr const char* kReleases = "/assets/NewReleaseAlert-Vel.xml";
constexpr const char* kNewGame = "/offers/newGamePromotion.xml";
constexpr const char* kVersions = "/multipleoffers/SeasonalOfferXML.xml";
constexpr const char* kBanner = "NewRelease.zip";
constexpr const char* kPopup = "newGamepromotionsize2new.zip";

// Reads with the limit that the game sets for packages.
std::string bytesOf(const std::filesystem::path& file) {
  return platform::readFile(file, shell::kMaxPackageSize).bytes;
}
std::string example(const char* package) {
  return bytesOf(std::filesystem::path(SERVED) / package);
}

// The configured links and names differ from the announced ones, so each check can tell where a
// link came from. The campaign document and the one for the new game are served under different
// paths, as the options say.
class Promotions : public testing::Test {
 protected:
  drive::Options options() const {
    return {.settings = {.servers = {.promotions = server_.url(),
                                     .newGame = server_.url("/offers/"),
                                     .caFile = server_.caFile()},
                         .pages = {.store = "https://s.test/own"},
                         .promotions = {.newReleasePackage = kBanner,
                                        .fallbackLink = "https://s.test/fallback",
                                        .fallbackName = "Fallback",
                                        .newsBar1 = {{"One", "https://s.test/one"},
                                                     {"Two", "https://s.test/two"}}}}};
  }

  // Slot 2 promotes this very game, and slot 4 has a link that is not HTTPS.
  void announceReleases(const std::string& changed, const std::string& package) {
    // The digest is taken from the package itself, so a test that wants a mismatch has to serve
    // other bytes afterwards. A new value of `changed` stands for a new campaign.
    server_.serve(kReleases, fmt::format(R"(<r>
      <NewLink id1="https://s.test/1" id3="https://s.test/3" id4="file:///etc/passwd"/>
      <PromoID id2="tessivar"/> <GameName id1="First" id3="Third"/>
      <Changed id="{}" sha256="{}"/></r>)",
                                         changed, platform::sha256(package)));
    server_.serve(std::string("/assets/") + kBanner, package);
  }

  void announceNewGame(const std::string& package) {
    // The popup and the news panel have links of their own, which lets the log of opened links
    // tell them apart.
    server_.serve(kNewGame, fmt::format(R"(<r>
      <NewGameLaunch id="YES"/> <ChangeId id="1"/> <MaxsessionId id="1"/>
      <NewGamelink id="https://s.test/popup"/> <NewGamelink1 id="https://s.test/news"/>
      <NewGameName id="Lighthouse"/> <PromoID id="lighthouse"/>
      <OmbrelTessivar id="1" sha256="{}"/></r>)",
                                        platform::sha256(package)));
    server_.serve(std::string("/offers/") + kPopup, package);
  }

  void announceVersion(const std::string& version) {
    server_.serve(kVersions, fmt::format(R"(<r><TessivarOmbrelv8 id="{}"/></r>)", version));
  }

  // Starts the game again, and stops on `screen` with every download done.
  void restartTo(shell::Screen screen = shell::Screen::Title) {
    // While something is downloading, the loop advances by an empty step, so the speed of the
    // network does not decide which screen is reached first. Not for tests with a download that
    // never ends.
    game_.restart();
    game_.waitUntil("the screen", [&] {
      while (game_.isDownloading()) game_.game().advance({});
      return game_.shell().screens.isOn(screen);
    });
  }
  // The restart that follows counts one more, so countStarts(5) makes the next start the sixth.
  void countStarts(unsigned starts) { game_.shell().state.SessionNumber = starts; }
  std::string events() { return game_.storage().read(platform::EventLog::kFile).bytes; }
  // Has the first start over before anything is announced, so tests begin with a game that found
  // no documents.
  void SetUp() override { game_.run("title\nsettle"); }

  // Declared before game_, whose options read the server's addresses. It is also destroyed after
  // the game, so the game does not outlive its server.
  support::HttpsServer server_;
  Driver game_{options()};
};

TEST_F(Promotions, TheBannerComesWithTheSixthStartAndSkipsThisGame) {
  announceReleases("1", example(kBanner));
  countStarts(4);
  restartTo(shell::Screen::Contact);
  // This is the fifth start, so the configured fallback is shown although a campaign has been
  // announced.
  game_.run("expect shown.NewDummy true\ntap newReleaseButton\npress yes\nrelease\ntitle");
  EXPECT_THAT(events(), HasSubstr(R"("NEW_RELEASE","item_id":"Fallback")"));

  restartTo(shell::Screen::Contact);
  // The sixth start shows slot 1. Answering no must open nothing, and the banner can be tapped
  // again.
  game_.run("expect frame.newRelease 1\nexpect shown.NewDummy false");
  game_.run("tap newRelease\ntap no\ntap newRelease\ntap yes");
  EXPECT_THAT(events(), Not(HasSubstr("First")));

  // Slot 2 names this game, so slot 3 follows slot 1. The completion screen moves the banner on,
  // and LastShownPromo carries the place over to the next start.
  game_.run("level 1\nsolve\nsettle\nexpect frame.newRelease 3\nexpect shown.NewDummy false");
  game_.run("title\nexpect main.LastShownPromo 3");
  restartTo(shell::Screen::Contact);
  game_.run("expect frame.newRelease 4\ntap newReleaseButton\ntap yes");
  // Three banners were accepted, but only two links opened: the file: link of slot 4 leads
  // nowhere.
  EXPECT_THAT(game_.links().opened, ElementsAre("https://s.test/fallback", "https://s.test/1"));
}

TEST_F(Promotions, ANewCampaignStartsAtSlotOneEvenAfterAnIdThatIsNoNumber) {
  countStarts(5);
  announceReleases("spring", example(kBanner));
  // Shows slot 1. The next start has the same id and therefore goes on past slot 2 to slot 3, with
  // CurChange still at 1.
  restartTo();
  restartTo(shell::Screen::Contact);
  game_.run("expect frame.newRelease 3");
  EXPECT_EQ(game_.shell().state.CurChange.get(), "1");

  // Puts an id that is no number into the saved state; comparing it with 2 must still begin a new
  // campaign at slot 1.
  game_.shell().state.CurChange = "spring";
  announceReleases("2", example(kBanner));
  restartTo(shell::Screen::Contact);
  game_.run("expect frame.newRelease 1\nexpect main.CurChange 2");
}

TEST_F(Promotions, APackageIsUsedOnlyAsAnnouncedAndWithoutCode) {
  // Refused means that neither package is shown and that neither file is left in storage.
  const auto expectRefused = [&] {
    restartTo(shell::Screen::Contact);
    game_.run("expect shown.newRelease false\nexpect shown.NG false");
    EXPECT_FALSE(game_.storage().exists(kBanner) || game_.storage().exists(kPopup));
  };
  countStarts(5);
  // Both are announced with their own correct digests, so the refusal has to come from their
  // contents.
  for (const std::string& package :
       {bytesOf(platform::gameFolder() / "Tessivar_1.zip"), std::string("no package")}) {
    announceReleases("1", package);
    announceNewGame(package);
    expectRefused();
  }
  // Sound packages, but not the announced ones: on the server, and then in the cache too.
  server_.serve(std::string("/assets/") + kBanner, example(kBanner));
  // The announced digests still belong to the last package of the loop, so these intact packages
  // do not match them.
  server_.serve(std::string("/offers/") + kPopup, example(kPopup));
  expectRefused();
  // A file in the cache has to pass the same comparison, and expectRefused() also wants it
  // deleted.
  game_.storage().write(kBanner, example(kBanner));
  game_.storage().write(kPopup, example(kPopup));
  expectRefused();
}

TEST_F(Promotions, ThePopupIsPutOffAndThenTaken) {
  announceNewGame(example(kPopup));
  restartTo();
  // The first start only fetches the package; the popup itself comes with the next one. The badge
  // on the news button is there already.
  game_.run("expect shown.NG false\nexpect main.FullPromotion 1\nexpect shown.news_btn.exm true");
  restartTo();
  // The button for later appears after a while, and there is none for closing.
  game_.run("until shown.remind_mc true\nexpect shown.close_mc false\ntap remind_mc");
  restartTo();
  // Putting the popup off skips one start. It returns on the one after that, and once taken it
  // stays away.
  game_.run("expect shown.NG false");
  restartTo();
  game_.run("tap newReleaseButton\nexpect shown.NG false");
  restartTo();
  game_.run("expect shown.NG false");

  // The news panel's bar also takes the badge off the map.
  game_.shell().state.get_now = false;
  game_.run("tap start_mc\nsettle\ntap game1\nsettle\nexpect shown.news_btn.exm true");
  game_.run("tap news_btn\ntap gamebar.N1\nexpect shown.news_btn.exm false");

  EXPECT_THAT(game_.links().opened, ElementsAre("https://s.test/popup", "https://s.test/news"));
  // The texts are matched with the closing quote and brace, so the empty one finds only the event
  // with the bare name. Their spaces are part of what is logged.
  for (const char* text : {" 1STDAY promotionshow", " 1STDAY remind_later 1",
                           " 1STDAY  installed remindme1 time", ""}) {
    EXPECT_THAT(events(), HasSubstr(fmt::format(R"("item_id":"Lighthouse{}"}})", text)));
  }
}

TEST_F(Promotions, AnAnnouncedUpdateIsRewardedOnce) {
  // None of these may announce an update: two are no newer, and the others are not plain version
  // numbers.
  for (const char* version : {"1.0", "1.00", "1.2.3", "", "inf"}) {
    announceVersion(version);
    restartTo();
    game_.run("expect shown.updatepanel false\nexpect shown.rewardPanel false");
  }
  announceVersion("1.5");
  restartTo();
  // Both ways to the store are used, from the panel and from the news. The reward below depends on
  // such a visit.
  game_.run("tap goStoreBtn\ntap updatepanel.closeBtn\ntap news_btn\ntap updatemc");
  EXPECT_THAT(game_.links().opened, ElementsAre("https://s.test/own", "https://s.test/own"));

  // The running version is now the announced one, as after an update.
  announceVersion(TESSIVAR_VERSION);
  restartTo();
  // The claim adds 5 to the 15 coins of a new game. The start after it finds the same version and
  // must not offer the reward again.
  game_.run("tap rewardPanel.claim");
  restartTo();
  game_.run("expect shown.rewardPanel false\nexpect main.totalCoins 20");
}

TEST_F(Promotions, WithoutAStorePageAnUpdateIsOnlyToldOf) {
  drive::Options noStore = options();
  noStore.settings.pages.store.clear();
  // A second game with a start of its own, since the fixture's game already has a store page.
  drive::Driver game(noStore);
  announceVersion("1.5");
  game.run("title");
  // Waits for the panel itself, because the document may arrive after the title has been reached.
  game.waitUntil("the document", [&] { return static_cast<bool>(game.shown("updatepanel")); });
  EXPECT_FALSE(game.shown("goStoreBtn"));
  game.run("tap updatepanel.closeBtn\ntap news_btn\nexpect shown.updatemc false");
}

TEST_F(Promotions, TheUpdateRewardWaitsForTheNewGamePopup) {
  announceNewGame(example(kPopup));
  restartTo();
  // Stands in for an earlier visit to the store, without which no reward would be due.
  game_.shell().state.IsUpdateClicked = true;
  announceVersion(TESSIVAR_VERSION);
  // Popup and reward are both due on this start. Closing the popup must bring up the reward, not
  // drop it.
  restartTo();
  game_.run(R"(
    expect shown.NG true
    expect shown.rewardPanel false
    until shown.remind_mc true
    tap remind_mc
    settle
    expect shown.NG false
    tap rewardPanel.claim
    expect main.totalCoins 20
  )");
}

TEST_F(Promotions, ANewsBarMovesOnAndStaysOnItsLastGame) {
  // gamebar2 has no games configured and stays hidden. A tap on the first game moves gamebar1 to
  // the second, where it stays after another tap and a restart.
  game_.run(R"(
    tap news_btn
    expect shown.gamebar2 false
    expect shown.newupdate false
    tap gamebar1.N1
    expect shown.newupdate true
    tap gamebar1.N1
    restart
    title
    tap news_btn
    expect text.gamebar1.tag Two)");
  EXPECT_THAT(game_.links().opened, ElementsAre("https://s.test/one", "https://s.test/two"));
  EXPECT_THAT(events(), HasSubstr(R"("MOREGAME_NEWS","item_id":"Two")"));
}

TEST_F(Promotions, BadDocumentsNeitherStallTheStartNorCostAnything) {
  // Would bring up the update panel and the badge if any of it were believed. The root element is
  // left open so that a fault can decide whether to close it.
  const std::string tempting = R"(<r><TessivarOmbrelv8 id="9"/><NewGameLaunch id="YES"/>)";
  // In turn: an error status with a good body, an unclosed root, a megabyte of padding, a
  // connection cut short, and bytes that are not XML. The length 3 is needed because the text
  // starts with a NUL.
  const std::function<void(const char*)> faults[] = {
      [&](auto path) { server_.serve(path, tempting + "</r>", 500); },
      [&](auto path) { server_.serve(path, tempting); },
      [&](auto path) { server_.serve(path, tempting + std::string(1 << 20, ' ') + "</r>"); },
      [&](auto path) { server_.serveCut(path, tempting + "</r>"); },
      [&](auto path) { server_.serve(path, std::string("\0\xff<", 3)); },
  };
  countStarts(5);
  for (const auto& fault : faults) {
    for (const char* path : {kReleases, kNewGame, kVersions}) fault(path);
    restartTo();
    game_.run("expect shown.updatepanel false\nexpect shown.news_btn.exm false");
  }
  for (const char* path : {kReleases, kNewGame, kVersions}) {
    // The answers are held back and no cue follows, so these downloads stay open.
    server_.serveOnCue(path, tempting + "</r>");
  }
  // Uses the plain script, as restartTo() would wait for the downloads. The title must be reached
  // regardless.
  game_.run("restart\ntitle\nexpect main.totalCoins 15");
  EXPECT_TRUE(game_.isDownloading());
}

TEST(RemoteDocument, ReadsAnOverlongValueAsMissing) {
  const auto document = services::RemoteDocument::parse(
      fmt::format(R"(<r><NewGameName id="{}" sha256="1"/></r>)", std::string(100'000, 'W')));
  // Only the overlong attribute is lost; the other one on the same element can still be read.
  EXPECT_EQ(document->text("NewGameName").size(), 0u);
  EXPECT_EQ(document->text("NewGameName", "sha256"), "1");
}

TEST(Network, TheGamePageSaysWhenTheProbedAddressIsGone) {
  // An optional, so that the server can be shut down in the middle of the test; in_place builds it
  // without a move.
  std::optional<support::HttpsServer> server(std::in_place);
  Driver game(
      {.settings = {.servers = {.networkProbe = server->url(), .caFile = server->caFile()}}});
  game.run("title\nsettle\nchoose 27\nsettle\nexpect shown.internetPopup false");
  server.reset();
  // The earlier probe succeeded, so the wait gives the game time to probe again before the page is
  // refreshed.
  game.run("wait 3000\nsettle\ntap refresBtn\nexpect shown.internetPopup true");
}

TEST(NothingConfigured, NoConnectionAndNoEmptyBanner) {
  Driver game;
  game.run("title");
  // Far past the sixth start, so a banner would be due if there were one to show.
  game.shell().state.SessionNumber = 9;
  game.restart();
  game.waitUntil("the title", [&] {
    // Checked each time the condition is evaluated, so a connection or an empty banner on the way
    // to the title shows as well.
    EXPECT_FALSE(game.isDownloading() || game.shown("releaseBanner"));
    return game.shell().screens.isOn(shell::Screen::Title);
  });
  game.run("tap news_btn\nexpect shown.noNews true\nlevel 1\nsolve\nsettle");
  game.run("expect shown.NewDummy false\nexpect shown.newReleaseButton false");
  game.run("expect shown.promo1 false");
  EXPECT_THAT(game.links().opened, IsEmpty());
  // Compares the whole log, so an event about a promotion would fail the test too.
  EXPECT_EQ(game.storage().read(platform::EventLog::kFile).bytes,
            R"({"event":"LEVEL_START","content_type":"LEVEL_STARTED","level_name":"1"}
{"event":"LEVEL_END","content_type":"LEVEL_ENDED","level_name":"1"}
)");
}

TEST(Events, GoToTheirFileAndLeaveTheConsoleToFaults) {
  Driver game;
  game.run("title");
  // Starts after the title, so only what playing a level prints is captured.
  testing::internal::CaptureStderr();
  game.run("level 1\nsolve\nsettle");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(game.storage().read(platform::EventLog::kFile).bytes, HasSubstr("LEVEL_END"));
}

}  // namespace
