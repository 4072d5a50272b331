// The desktop's event log, network probe and cloud folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/EventLog.h"
#include "platform/FolderGameServices.h"
#include "platform/NetworkProbe.h"
#include "platform/Storage.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using SaveStatus = GameServices::SaveStatus;

// Runs the event log, the network probe, the cloud folder and the worker against temporary folders
// and a local server. Calls to the game services are answered through callbacks that run during
// poll(), so those tests ask first, poll, and then look at the results. Several tests set two
// users of the same saved game against each other, where a write based on an old copy must be
// refused and not silently replace the newer one.
TEST(EventLog, KeepsTheNewestWholeLinesWithinItsSize) {
  const support::TempFolder folder;
  Storage storage(folder.path());
  EventLog log(storage);
  for (int level = 1; level <= 4000; ++level) {
    log.log({.name = "LEVEL_END", .levelName = std::to_string(level)});
    ASSERT_LE(storage.size(EventLog::kFile), EventLog::kMaxSize);
  }
  // The newline must be escaped, or one event would take two lines. The byte \xff is not valid
  // UTF-8 and becomes U+FFFD.
  log.log({.name = "ODD", .itemId = "a\n\xff"});
  // An event larger than the whole log is left out. Making room for it would have cost all the
  // older lines.
  log.log({.name = "HUGE", .itemId = std::string(EventLog::kMaxSize, 'x')});
  const std::string lines = storage.read(EventLog::kFile).bytes;
  EXPECT_THAT(lines, testing::StartsWith("{\"event\":\"LEVEL_END\""));
  EXPECT_THAT(lines,
              testing::EndsWith("4000\"}\n{\"event\":\"ODD\",\"item_id\":\"a\\n\uFFFD\"}\n"));
}

TEST(NetworkProbe, ReportsChangesAndTakesARefusalForANetwork) {
  std::optional<support::HttpsServer> server(std::in_place);
  Http http(server->caFile());
  // The path answers 404, which still proves that a network is there.
  NetworkProbe probe(http, server->url("/missing"));
  std::vector<bool> reports;
  const auto check = [&] {
    probe.check([&](bool available) { reports.push_back(available); });
    while (http.busy()) http.poll(10ms);
  };
  check();
  check();
  server.reset();
  check();
  // Three checks give two reports, because the second found the same state as the first.
  EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST(CloudFolder, RefusesAStaleWrite) {
  const support::TempFolder drive;
  const CloudFolder folder(drive / "cloud", "levels");
  ASSERT_TRUE(folder.enrol(1));
  SavedGame first = folder.create({1, "game"}).value();
  // Both copies come from the same state, so saving the first makes the second stale.
  SavedGame second = folder.open({1, "game"}).value();
  first.content = "first";
  second.content = "second";
  EXPECT_EQ(folder.save(first), SaveStatus::Saved);
  EXPECT_EQ(folder.save(second), SaveStatus::Conflict);
  EXPECT_FALSE(folder.create({1, "game"}));
  EXPECT_EQ(folder.open({1, "game"})->content, "first");
}

TEST(CloudFolder, KeepsTheBestScore) {
  const support::TempFolder drive;
  const CloudFolder folder(drive.path(), "levels");
  drive.write("player-2/levels.score", "damaged");
  // The damaged file must not block a new score, and the later 3 must not replace the 7.
  for (const int score : {7, 3}) EXPECT_TRUE(folder.submitScore(2, score));
  EXPECT_EQ(folder.players()[1].score, 7);
}

// Each adds a letter to the saved game again and again, so every lost write would shorten it.
TEST(FolderGameServices, InstallationsThatWriteAtOnceLoseNoAcceptedWrite) {
  const support::TempFolder drive;
  drive.write("player-1/game.json", "");
  std::atomic<std::size_t> accepted = 0;
  const auto installation = [&] {
    // Each installation has its own data folder, because a Storage keeps its folder to itself.
    // Only the drive is shared.
    const support::TempFolder data;
    data.write("account.txt", "1");
    Storage storage(data.path());
    FolderGameServices services(storage, {.folder = drive.path()});
    for (int round = 0; round < 30; ++round) {
      services.openSavedGame({1, "game"}, [&](std::optional<SavedGame> game) {
        game.value().content += 'x';
        services.save(*game, [&](SaveStatus status) { accepted += status == SaveStatus::Saved; });
      });
      services.poll(10s);
    }
  };
  std::jthread other(installation);
  installation();
  other.join();
  // A write is refused only if the other side's write was accepted between its open and its save,
  // and one accepted write can spoil only one round. Refusals therefore cannot outnumber
  // acceptances, so at least 30 of the 60 writes succeed.
  EXPECT_GE(accepted, 30u);
  // The game began empty and each accepted write added one letter, so a shorter file means that an
  // accepted write was lost.
  EXPECT_EQ(drive.read("player-1/game.json").size(), accepted);
}

TEST(Worker, FinishesItsJobsInOrderBeforeItEnds) {
  std::string done;
  {
    // The worker is destroyed at the end of this block, before `done`, which its jobs change by
    // reference.
    Worker worker;
    for (const char letter : {'a', 'b', 'c'}) {
      const auto job = [&done, letter] {
        std::this_thread::sleep_for(5ms);
        return done += letter;
      };
      worker.run(job, [](const std::string&) { ADD_FAILURE() << "nobody has polled"; });
    }
  }
  EXPECT_EQ(done, "abc");
}

TEST(FolderGameServices, AnswersLaterAndNeverWithTheFormerPlayersGame) {
  const support::TempFolder data;
  data.write("account.txt", "1");
  data.write("cloud/player-1/game.json", "{}");
  Storage storage(data.path());
  FolderGameServices services(storage, {});
  std::vector<bool> opened;
  const auto open = [&] {
    services.openSavedGame({1, "game"}, [&](auto game) { opened.push_back(game.has_value()); });
  };
  open();
  EXPECT_TRUE(opened.empty());
  services.poll(10s);
  open();
  // The game was asked for before the sign-out but is answered after it, so the callback gets
  // nothing.
  services.signOut([] {});
  services.poll(10s);
  EXPECT_THAT(opened, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace platform
