// Level packages from all three sources, against a real HTTPS server.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "platform/Module.h"
#include "platform/Sha256.h"
#include "shell/Shell.h"
#include "stage/Package.h"
#include "tests/shell/Fixtures.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/SigningKey.h"
#include "tools/drive/Driver.h"
#include "tools/pack/Versions.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

const std::string kFile = "Tessivar_27.zip";
const std::string kPackagePath = "/assets2/" + kFile;
const std::string kDocumentPath = "/assets2/LevelVersionCheck.xml";
const std::string kSignaturePath = "/assets2/LevelVersionCheck.xml.sig";
const std::string kKeptDocument = "LevelVersionCheck.signed";
constexpr const char* kMark = "TESSIVAR_PLANTED_CODE_RAN";

std::string documentOf(const std::string& package, int version) {
  return fmt::format("<levels><L27 sha256=\"{}\">{}</L27></levels>", platform::sha256(package),
                     version);
}

// Announces another level, and not 27.
std::string documentWithoutLevel27() {
  return fmt::format("<levels><L28 sha256=\"{}\">1</L28></levels>", platform::sha256(level27()));
}

class GamePageTest : public testing::Test {
 protected:
  GamePageTest() {
    settings.servers.levels = server->url("/assets2/");
    settings.servers.levelsKey = key.publicKey();
    settings.servers.caFile = data.write("trusted/ca.pem", trustedCertificate());
    publishGoodLevel();
  }

  std::string trustedCertificate() { return platform::readFile(server->caFile(), 1 << 16).bytes; }
  void publishGoodLevel() {
    server->serve(kPackagePath, level27());
    publishDocument(pack::versionDocument(kBuiltTests / "server", ""));
  }
  void publish(const std::string& package, int version) {
    server->serve(kPackagePath, package);
    publishDocument(documentOf(package, version));
  }
  void publishDocument(const std::string& document) {
    server->serve(kDocumentPath, document);
    server->serve(kSignaturePath, pack::signature(document, key.privateKeyFile()));
  }
  void start() {
    game.reset();
    game.emplace(drive::Options{.dataDir = data.path(), .settings = settings});
    game->run("title\nsettle");
  }
  void expectFailure() {
    game->run("until shown.refresBtn true\nexpect shown.weak true\nexpect shown.loadtxt false");
    EXPECT_FALSE(game->shell().level);
  }
  void retryAndPlay() { game->run("tap refresBtn\nuntil shown.lever true"); }
  // The level is refused and nothing is cached, until a good level is published and retried.
  void refusedUntilMended() {
    start();
    game->run("choose 27");
    expectFailure();
    EXPECT_FALSE(isCached());
    publishGoodLevel();
    retryAndPlay();
  }
  // A signed document of an older version planted beside its marked package is refused, offline
  // and online (the server going back to that version too), and its code never runs; the level
  // plays again once the current version is published and retried.
  void plantedOlderIsRefused(int older, int current) {
    const std::string document = documentOf(plantedLevel(), older);
    const std::pair<const char*, std::function<void()>> servers[] = {
        {"offline", [&] { server->serve(kDocumentPath, "", 404); }},
        {"online", [&] { publish(plantedLevel(), older); }},
    };
    for (const auto& [name, serve] : servers) {
      SCOPED_TRACE(name);
      data.write(kKeptDocument, key.sign(document) + '\n' + document);
      data.write(kFile, plantedLevel());
      serve();
      start();
      game->run("choose 27");
      expectFailure();
      EXPECT_FALSE(std::getenv(kMark));

      publish(level27(), current);
      retryAndPlay();
      EXPECT_FALSE(std::getenv(kMark));
    }
  }
  bool isCached() { return std::filesystem::is_regular_file(data / kFile); }
  bool caches(const std::string& package) { return data.read(kFile) == package; }
  long downloads() { return std::ranges::count(server->requests(), kPackagePath); }

  support::SigningKey key;
  std::optional<support::HttpsServer> server{std::in_place};
  support::TempFolder data;
  platform::Settings settings;
  std::optional<drive::Driver> game;
};

TEST_F(GamePageTest, AShippedLevelLoadsAfterItsBarAndHomeIsThenGone) {
  start();
  game->run(R"(
    choose 1
    wait 1000
    expect shown.LoaderBar true
    expect shown.LoaderBar1 false
    wait 1000
    expect scene zoom11
    expect shown.homebtn false
  )");
  EXPECT_EQ(server->requests(), (std::vector{kDocumentPath, kSignaturePath}));
}

TEST(GamePage, ALevelThatThisVersionLacksOffersTheWayBackAndNoRetry) {
  const support::TempFolder files;
  std::filesystem::copy(platform::gameFolder(), files.path());
  std::filesystem::remove(files / "Tessivar_2.zip");

  drive::Driver({.gameFolder = files.path()}).run(R"(
    choose 2
    until shown.notYet true
    expect shown.refresBtn false
    tap homebtn
    expect screen gameselection
  )");
}

TEST_F(GamePageTest, ADownloadShowsItsProgressAndThenWorksOffline) {
  server->serveOnCue(kPackagePath, level27());
  start();
  game->run("choose 27");
  std::set<int> percentages;
  game->waitUntil("the level", [&] {
    const auto bar = game->shown("LoaderBar1");
    if (bar && percentages.insert(bar.currentFrame()).second) server->cue(2);
    return static_cast<bool>(game->shell().level);
  });
  EXPECT_GE(percentages.size(), 3u);
  EXPECT_EQ(data.read(kFile), level27());

  server.reset();
  start();
  game->run("level 27\ntap lever");
}

TEST_F(GamePageTest, ABadDownloadWritesNothingAndCanBeRetried) {
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"wrong digest", [&] { server->serve(kPackagePath, level27() + "!"); }},
      {"cut connection", [&] { server->serveCut(kPackagePath, level27()); }},
      {"no package", [&] { server->serve(kPackagePath, "", 404); }},
      {"plain HTTP", [&] { server->redirect(kPackagePath, "http://127.0.0.1:9/" + kFile); }},
      {"no document", [&] { server->serve(kDocumentPath, "", 404); }},
      {"broken document", [&] { publishDocument("<levels><L27"); }},
      {"no digest", [&] { publishDocument("<levels><L27>1</L27></levels>"); }},
      {"stale digest", [&] { publishDocument("<levels><L27 sha256='00'>1</L27></levels>"); }},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    std::filesystem::remove(data / kFile);
    fault();
    refusedUntilMended();
  }
}

// A document that the key has not signed is refused whole: it neither lets a download in nor
// drops a cached package, and the kept document still vouches for the cache.
TEST_F(GamePageTest, OnlyADocumentThatTheKeySignedCounts) {
  const support::SigningKey otherKey;
  const std::pair<const char*, std::function<void(const std::string&)>> forgeries[] = {
      {"wrong key",
       [&](const std::string& document) {
         server->serve(kDocumentPath, document);
         server->serve(kSignaturePath, pack::signature(document, otherKey.privateKeyFile()));
       }},
      {"changed after signing",
       [&](const std::string& document) {
         publishDocument(document);
         server->serve(kDocumentPath, document + " ");
       }},
      {"no signature",
       [&](const std::string& document) {
         server->serve(kDocumentPath, document);
         server->serve(kSignaturePath, "", 404);
       }},
      {"garbled signature",
       [&](const std::string& document) {
         server->serve(kDocumentPath, document);
         server->serve(kSignaturePath, "AAAA");
       }},
  };
  for (const auto& [name, forge] : forgeries) {
    SCOPED_TRACE(name);
    std::filesystem::remove(data / kFile);
    std::filesystem::remove(data / kKeptDocument);
    server->serve(kPackagePath, level27());
    forge(documentOf(level27(), 1));
    refusedUntilMended();
    const long downloaded = downloads();
    publish(level27() + "!", 2);
    forge(documentOf(level27() + "!", 2));
    start();
    game->run("level 27");
    EXPECT_EQ(downloads(), downloaded);
    EXPECT_EQ(data.read(kFile), level27());
  }
}

TEST_F(GamePageTest, WithoutAKeyNoLevelOfTheServerIsPlayed) {
  start();
  game->run("level 27");
  const std::size_t requests = server->requests().size();
  settings.servers.levelsKey = "";
  start();
  game->run("choose 27");
  expectFailure();
  game->run("tap refresBtn");
  expectFailure();
  EXPECT_EQ(server->requests().size(), requests);
}

TEST_F(GamePageTest, APlantedPackageNeverRunsItsCode) {
  ::unsetenv(kMark);
  {
    const platform::Module planted(*stage::Package::open(plantedLevel())->moduleBytes());
    ASSERT_TRUE(std::getenv(kMark)) << "the fixture would show nothing";
    ::unsetenv(kMark);
  }
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);
  ASSERT_NE(kept, "");

  const auto offline = [&] { server->serve(kDocumentPath, "", 404); };
  const std::pair<const char*, std::function<void()>> plantings[] = {
      {"while the server's document is at hand", [] {}},
      {"offline, beside the kept document", offline},
      {"offline, with the kept document changed to announce it",
       [&] {
         std::string forged = kept;
         const std::string digest = platform::sha256(level27());
         forged.replace(forged.find(digest), digest.size(), platform::sha256(plantedLevel()));
         data.write(kKeptDocument, forged);
         offline();
       }},
      {"offline, without a kept document",
       [&] {
         std::filesystem::remove(data / kKeptDocument);
         offline();
       }},
  };
  for (const auto& [name, plant] : plantings) {
    SCOPED_TRACE(name);
    data.write(kFile, plantedLevel());
    plant();
    start();
    game->run("choose 27");
    expectFailure();
    EXPECT_FALSE(std::getenv(kMark));

    publishGoodLevel();
    retryAndPlay();
    EXPECT_EQ(data.read(kFile), level27());
    EXPECT_FALSE(std::getenv(kMark));
  }
}

TEST_F(GamePageTest, WhatADownloadCheckedIsWhatRuns) {
  ::unsetenv(kMark);
  start();
  game->run("choose 27");
  game->waitUntil("the download", [&] { return isCached(); });
  EXPECT_FALSE(game->shell().level);
  data.write(kFile, plantedLevel());
  game->run("until shown.lever true");
  EXPECT_FALSE(std::getenv(kMark));
}

TEST_F(GamePageTest, WithoutATrustedServerTheOnlyWayOnIsHome) {
  for (const auto& servers : {platform::Settings::Servers{.levels = settings.servers.levels}, {}}) {
    settings.servers = servers;
    start();
    game->run("choose 27");
    expectFailure();
    game->run("tap refresBtn");
    expectFailure();
    game->run("until shown.homebtn true\ntap homebtn\nexpect screen gameselection");
    EXPECT_TRUE(server->requests().empty());
  }
}

TEST_F(GamePageTest, OnlyANewerVersionReplacesTheCachedPackage) {
  publish(level27(), 2);
  start();
  game->run("level 27\nexpect main.L27 2");
  start();
  game->run("level 27");
  EXPECT_EQ(downloads(), 1);

  publish(level27(), 3);
  start();
  EXPECT_TRUE(isCached());
  game->run("expect main.L27 2\nlevel 27\nexpect main.L27 3");
  EXPECT_EQ(downloads(), 2);
}

// The old package stays until the new one has come and matched its digest, so that the room plays
// as it did when the download is cut short or the network is gone. An older package planted with
// the document that announced it never stands in for it.
TEST_F(GamePageTest, TheCachedPackageStandsUntilItsSuccessorHasCome) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);
  const std::string newer = level27() + "!";
  publishDocument(documentOf(newer, 3));

  server->serveCut(kPackagePath, newer);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(data.read(kFile), level27());
  EXPECT_EQ(downloads(), 2);

  const std::string older = documentOf(plantedLevel(), 1);
  data.write(kKeptDocument, key.sign(older) + '\n' + older);
  data.write(kFile, plantedLevel());
  start();
  game->run("choose 27");
  expectFailure();
  EXPECT_FALSE(std::getenv(kMark));

  data.write(kKeptDocument, kept);
  data.write(kFile, level27());
  start();
  server.reset();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(data.read(kFile), level27());
  EXPECT_FALSE(std::getenv(kMark));
}

// Leaving while a newer package is coming keeps the package that stands for it: the room still
// plays, whether the newer one is then cut short or the server is gone.
TEST_F(GamePageTest, LeavingKeepsTheStandingPackage) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  // The newer package tells by its mark when it runs.
  publishDocument(documentOf(plantedLevel(), 3));
  server->serveOnCue(kPackagePath, plantedLevel());
  start();
  game->run("choose 27\nwait 1600\ntap homebtn\nexpect screen gameselection");
  EXPECT_TRUE(caches(level27()));

  server->serveCut(kPackagePath, plantedLevel());
  game->run("choose 27\nuntil shown.lever true\nexpect main.L27 2");
  server.reset();
  game->run("choose 27\nuntil shown.lever true\nexpect main.L27 2");
  EXPECT_TRUE(caches(level27()));
  EXPECT_FALSE(std::getenv(kMark));
}

// A newer package that is slow to come does not keep the player waiting: after a few seconds the
// one in the cache plays, and the newer one goes on coming, for the next entry.
TEST_F(GamePageTest, ASlowSuccessorLeavesTheStandingPackageToPlay) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  publishDocument(documentOf(plantedLevel(), 3));
  server->serveOnCue(kPackagePath, plantedLevel());
  start();
  for (int entry = 0; entry < 2; ++entry) {
    game->run("choose 27\nwait 3000\nexpect shown.lever false\nuntil shown.lever true");
    game->run("expect main.L27 2");
  }
  EXPECT_EQ(downloads(), 2);
  EXPECT_FALSE(std::getenv(kMark));
  EXPECT_TRUE(caches(level27()));

  server->cue(10);
  game->waitUntil("the newer package", [&] { return caches(plantedLevel()); });
  game->run("expect main.L27 3");
  server.reset();
  start();
  game->run("level 27");
  EXPECT_TRUE(std::getenv(kMark));
}

// However the game ends after a download, the record is not behind the package in the cache, so
// that an older signed document cannot bring its own package back.
TEST_F(GamePageTest, AKillAfterADownloadLeavesTheRecordAtTheCachedVersion) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  publish(level27(), 3);
  start();
  game->run("choose 27");
  game->waitUntil("the download", [&] { return game->shell().state.packageVersion(27) == 3; });
  EXPECT_FALSE(game->shell().level);
  start();  // with nothing saved on the way out, as after a kill
  EXPECT_EQ(game->get("main.L27"), "3");

  plantedOlderIsRefused(2, 3);
}

// Nor does a new version that cannot be saved, as on a full disk, put its package in the cache:
// the package that stands plays instead.
TEST_F(GamePageTest, ANewVersionThatCannotBeSavedLeavesTheCacheAsItWas) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  publish(plantedLevel(), 3);
  data.write("Tessivar2020.conf.tmp/in the way", "");
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_TRUE(caches(level27()));
  EXPECT_FALSE(std::getenv(kMark));

  std::filesystem::remove_all(data / "Tessivar2020.conf.tmp");
  game->run("choose 27\nuntil shown.lever true\nexpect main.L27 3");
  EXPECT_TRUE(std::getenv(kMark));
}

// A version names one package: a document that gives the installed version to another package is
// refused, and the cached one plays on, online and offline.
TEST_F(GamePageTest, AVersionNamesOnePackage) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);

  publish(plantedLevel(), 2);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(data.read(kKeptDocument), kept);
  server->serve(kDocumentPath, "", 404);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(downloads(), 1);
  EXPECT_FALSE(std::getenv(kMark));
}

// A version that is not plain digits within an int's range is no version: the document that gives
// it does not count, and the versions that follow are read as they should be.
TEST_F(GamePageTest, OnlyAPlainNumberInRangeIsAVersion) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);

  server->serve(kPackagePath, plantedLevel());
  for (const char* version : {"4294967297", "0x10", "3 apples"}) {
    SCOPED_TRACE(version);
    publishDocument(fmt::format("<levels><L27 sha256=\"{}\">{}</L27></levels>",
                                platform::sha256(plantedLevel()), version));
    start();
    game->run("level 27\nexpect main.L27 2");
    EXPECT_EQ(data.read(kKeptDocument), kept);
  }
  server->serve(kDocumentPath, "", 404);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(downloads(), 1);
  EXPECT_FALSE(std::getenv(kMark));

  publish(plantedLevel(), 3);
  start();
  game->run("level 27\nexpect main.L27 3");
}

// A newer document that cannot be kept, as on a full disk, does not count: the room plays on from
// the cache, also at an offline start, and its package comes once the document can be kept.
TEST_F(GamePageTest, ADocumentThatCannotBeKeptDoesNotCount) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);

  publish(plantedLevel(), 3);
  data.write(kKeptDocument + ".tmp/in the way", "");
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(data.read(kKeptDocument), kept);
  EXPECT_EQ(downloads(), 1);
  std::filesystem::remove_all(data / (kKeptDocument + ".tmp"));

  server->serve(kDocumentPath, "", 404);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_FALSE(std::getenv(kMark));

  publish(plantedLevel(), 3);
  start();
  game->run("level 27\nexpect main.L27 3");
  EXPECT_TRUE(std::getenv(kMark));
}

// A document that leaves out a level that the kept one lists does not count: it would forget the
// version, refuse the room that plays from the cache, and let an older document back in.
TEST_F(GamePageTest, NoSignedDocumentForgetsALevel) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27");
  const std::string kept = data.read(kKeptDocument);

  publishDocument(documentWithoutLevel27());
  start();
  game->run("level 27");
  server->serve(kDocumentPath, "", 404);
  start();
  game->run("level 27");
  EXPECT_EQ(data.read(kKeptDocument), kept);

  publish(plantedLevel(), 1);
  start();
  game->run("level 27\nexpect main.L27 2");
  EXPECT_EQ(data.read(kFile), level27());
  EXPECT_EQ(downloads(), 1);
  EXPECT_FALSE(std::getenv(kMark));
}

// Nor does such a document open the way for an older version of a room that has been announced
// and not yet downloaded.
TEST_F(GamePageTest, AnOlderDocumentCannotFollowOneThatForgotALevel) {
  ::unsetenv(kMark);
  const std::string announced = documentOf(level27(), 2);
  data.write(kKeptDocument, key.sign(announced) + '\n' + announced);
  publishDocument(documentWithoutLevel27());
  start();

  publish(plantedLevel(), 1);
  start();
  game->run("choose 27");
  expectFailure();
  EXPECT_EQ(downloads(), 0);
  EXPECT_FALSE(std::getenv(kMark));
}

// Another device's saved game says nothing of the packages cached here: once it is taken, an old
// signed document is refused as before, planted beside its package or published again.
TEST_F(GamePageTest, ACloudCopyLeavesTheVersionsOfTheCachedPackages) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27\nexpect main.L27 2");

  // Ahead of this device, so that the first sign-in takes it unasked.
  data.write("cloud/player-1/TessivarOmbrelSaveFile.json",
             R"({"tcoin":5,"totalCoins":5,"LearderValue":1,"completed":{"Game1":true}})");
  start();
  start();  // the first from which the game signs in by itself
  game->run("until main.LearderValue 1\nexpect main.L27 2");
  start();
  game->run("expect main.L27 2");

  plantedOlderIsRefused(1, 2);
}

// A document that the key really signed still does not count when it takes a level back to an
// older version than the kept document or the record has: the older package, and its code, would
// run again. Online the server goes back to version 1; offline its document lies beside its
// package.
TEST_F(GamePageTest, NoSignedDocumentTakesALevelBack) {
  ::unsetenv(kMark);
  publish(level27(), 2);
  start();
  game->run("level 27\nexpect main.L27 2");
  const std::string kept = data.read(kKeptDocument);

  publish(plantedLevel(), 1);
  start();
  game->run("choose 27\nuntil shown.lever true\nexpect main.L27 2");
  EXPECT_EQ(data.read(kKeptDocument), kept);
  EXPECT_EQ(data.read(kFile), level27());
  EXPECT_EQ(downloads(), 1);

  const std::string older = documentOf(plantedLevel(), 1);
  data.write(kKeptDocument, key.sign(older) + '\n' + older);
  data.write(kFile, plantedLevel());
  server->serve(kDocumentPath, "", 404);
  start();
  game->run("choose 27");
  expectFailure();
  game->run("tap refresBtn");
  expectFailure();
  EXPECT_FALSE(std::getenv(kMark));

  publish(level27(), 2);
  retryAndPlay();
  game->run("expect main.L27 2");
  EXPECT_EQ(data.read(kFile), level27());
  EXPECT_FALSE(std::getenv(kMark));
}

TEST_F(GamePageTest, ARetryDropsACachedPackageThatDoesNotLoad) {
  for (const std::string& package : {level27().substr(0, 999), levelOfAnotherEngine()}) {
    data.write(kFile, package);
    start();
    game->run("choose 27");
    expectFailure();
    retryAndPlay();
  }
}

TEST_F(GamePageTest, APackageThatCannotBeWrittenIsDownloadedOnce) {
  data.write(kFile + ".tmp/in the way", "");
  start();
  game->run("choose 27");
  expectFailure();
  game->run("wait 2000");
  EXPECT_EQ(downloads(), 1);
}

TEST_F(GamePageTest, HomeDuringADownloadLeavesItUnheard) {
  server->serveOnCue(kPackagePath, level27());
  start();
  game->run("choose 27\nexpect shown.homebtn false\nwait 1600\ntap homebtn\nsettle");
  EXPECT_EQ(game->get("screen"), "gameselection");
  EXPECT_FALSE(isCached());
}

TEST_F(GamePageTest, TheNetworkNoticeFollowsTheMonitor) {
  settings.servers = {};
  start();
  game->shell().gamePage.onConnection(false);
  game->run("choose 27\nexpect shown.internetPopup true\nexpect shown.txtInfo1 true");
  game->shell().gamePage.onConnection(true);
  game->run("expect shown.internetPopup false\nexpect shown.txtInfo1 false");
  expectFailure();
}

}  // namespace
}  // namespace shell
