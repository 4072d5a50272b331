// The save files: what is accepted, what is restored, and what survives a failure.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "platform/Storage.h"
#include "record/Amf3.h"
#include "shell/SaveStore.h"
#include "shell/SharedState.h"
#include "shell/Shell.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace shell {
namespace {

using record::Array;
using record::Object;
using record::Value;

// Its writes stop after the first `writesLeft`, as when the game is killed or the disk fills, and
// those of the file `refused` fail.
class FailingStorage final : public platform::Storage {
 public:
  using Storage::Storage;
  // Refused writes return false before the count is touched, so they never use up `writesLeft`.
  // With `writesLeft` at 1 the first write passes and lowers it to 0, and the next one fails. A
  // negative count is not lowered, so -1 lasts for good.
  bool write(std::string_view name, std::string_view bytes) override {
    if (name == refused || writesLeft == 0) return false;
    if (writesLeft > 0) --writesLeft;
    return Storage::write(name, bytes);
  }

  int writesLeft = -1;  // without end
  std::string refused;
};

// Members are destroyed from the last to the first: the store goes before the state and storage it
// was given, and the folder goes last. Keep that order when adding a member.
class SaveStoreTest : public testing::Test {
 protected:
  // Reads the files as a new run does.
  void start() {
    // A new state replaces the old one, so what a test left only in memory is gone and later
    // checks can be met only from the files.
    state.emplace();
    store.emplace(storage, *state);
    store->readMainFile();
  }
  void startWith(Object saved) {
    // A record without `tcoin` is not restored, so each test that saves something this way gets
    // the key. The value 0 is enough.
    saved.set("tcoin", 0);
    storage.write(kMain, record::toAmf3(saved));
    start();
  }
  // `ssst` decides which level the data is filed under, so it has to be set before the call.
  void storeLevel(int level, int timeCount) {
    state->ssst = level;
    store->storeData1(Object{{"timeCount", timeCount}});
  }
  Value file(std::string_view name) { return record::fromAmf3(storage.read(name).bytes); }
  int timeOf(int level) { return store->levelRecord(level)["timeCount"].asInt(-1); }

  static constexpr std::string_view kMain = "Tessivar2020.conf";
  support::TempFolder folder;
  FailingStorage storage{folder.path()};
  std::optional<SharedState> state;
  std::optional<SaveStore> store;
};

TEST_F(SaveStoreTest, OnlyARecordWithTcoinIsRestoredButAnyIsKept) {
  storage.write(kMain, record::toAmf3(Object{{"totalCoins", 40}, {"ReadPrivacy", true}}));
  start();
  store->MainStorage();
  EXPECT_FALSE(state->ReadPrivacy);
  // The save is built on the record that was read: ReadPrivacy stays true in the file although the
  // state holds false. Only totalCoins changes, from the 40 that was not restored to the state's
  // own 15.
  EXPECT_EQ(toString(file(kMain)), "{totalCoins:15,ReadPrivacy:true,data:{}}");

  startWith({{"totalCoins", 40}, {"effctsound", nullptr}, {"L27", 3}, {"fpromo1", 7}});
  EXPECT_EQ(state->totalCoins, 40);
  // A stored null counts as no value, so the switch keeps its default. In the same way L28, which
  // is absent, reads as version 1.
  EXPECT_TRUE(state->effctsound);
  EXPECT_EQ(state->packageVersion(27), 3);
  EXPECT_EQ(state->packageVersion(28), 1);
  EXPECT_EQ(state->fpromo1, 1u);
}

// Numbers lose their fraction and wrap at 32 bits, so 2^32 + 5 gives 5 and an unsigned -1 gives
// 4294967295. The balance is then kept from going below zero: -7.9 ends as 0. Lists drop the
// entries that don't fit, as 0 and 11 go from {0, 4, 11}, while an unfit single value such as
// level 302 takes its default.
TEST_F(SaveStoreTest, RestoredValuesAreConvertedOrTakeTheirDefault) {
  const struct {
    const char* key;
    Value stored;
    std::string expected;
    // The fields differ in type, so each row brings a function that turns its own field into a
    // Value. The lambdas capture nothing, which lets them convert to this plain pointer.
    Value (*field)(const SharedState&);
  } cases[] = {
      {"totalCoins", 7.9, "7", [](auto& s) -> Value { return s.totalCoins.get(); }},
      {"totalCoins", -7.9, "0", [](auto& s) -> Value { return s.totalCoins.get(); }},
      {"totalCoins", "12", "12", [](auto& s) -> Value { return s.totalCoins.get(); }},
      {"totalCoins", 0x1p32 + 5, "5", [](auto& s) -> Value { return s.totalCoins.get(); }},
      {"SessionNumber", -1, "4294967295", [](auto& s) -> Value { return 1.0 * s.SessionNumber; }},
      {"bgsoundon", 0, "false", [](auto& s) -> Value { return s.bgsoundon.get(); }},
      {"CurChange", 4, "4", [](auto& s) -> Value { return s.CurChange.get(); }},
      {"Language", "klingon", "english", [](auto& s) -> Value { return s.Language.get(); }},
      {"Language", "french", "3", [](auto& s) -> Value { return s.Langstr.get(); }},
      {"Langstr", "99", "", [](auto& s) -> Value { return s.Langstr.get(); }},
      {"ssst", 302, "0", [](auto& s) -> Value { return s.ssst.get(); }},
      {"RewardStance", 7, "0", [](auto& s) -> Value { return 1.0 * s.RewardStance; }},
      {"minarr", 18, "[]", [](auto& s) -> Value { return s.minarr.items(); }},
      {"minarr", Array{"", 18, 999, "x", Array{}}, "[,18]",
       [](auto& s) -> Value { return s.minarr.items(); }},
      {"Arr_achieveFin", Array{0, 4, 11}, "[4]",
       [](auto& s) -> Value { return s.Arr_achieveFin.items(); }},
  };
  for (const auto& [key, stored, expected, field] : cases) {
    // Each row gets its own file and a new state, so a value from one row can't help the next one
    // pass.
    startWith({{key, stored}});
    EXPECT_EQ(toString(field(*state)), expected) << key << " = " << toString(stored);
  }
}

TEST_F(SaveStoreTest, ChangesReachTheFileExceptThoseThatLastOneRun) {
  startWith({{"completed", Object{{"Game3", true}}}, {"LevelBonusNo", Array{3}}});
  state->completed.add(4);
  state->LevelBonusNo.add(4);
  // The file already brought 3, so this must not add it twice: the list is saved as [3,4].
  state->LevelBonusNo.add(3);
  state->bgsoundon1 = true;
  store->MainStorage();

  const Value saved = file(kMain);
  EXPECT_EQ(toString(saved["completed"]), "{Game3:true,Game4:true}");
  EXPECT_EQ(toString(saved["LevelBonusNo"]), "[3,4]");
  EXPECT_TRUE(saved["bgsoundon1"].isUndefined());
}

TEST_F(SaveStoreTest, ABalanceAndALevelCountOutOfBoundsAreMended) {
  // The level count follows the entries of `completed` that are true: Game1 counts and Game4,
  // stored as false, does not, so 300 becomes 1. Further down, a count that is too low is raised
  // as well, from 1 to 2.
  startWith({{"totalCoins", -5},
             {"LearderValue", 300},
             {"completed", Object{{"Game1", true}, {"Game4", false}}}});
  EXPECT_EQ(state->totalCoins, 0);
  EXPECT_EQ(state->LearderValue, 1);
  // Mending the state alone would leave the bad numbers on disk, so the file is checked too.
  store->MainStorage();
  EXPECT_EQ(file(kMain)["totalCoins"].asInt(), 0);
  EXPECT_EQ(file(kMain)["LearderValue"].asInt(), 1);

  startWith({{"LearderValue", 1}, {"completed", Object{{"Game1", true}, {"Game2", true}}}});
  EXPECT_EQ(state->LearderValue, 2);
}

TEST_F(SaveStoreTest, AnOldSaveThatHasSeenLevelOneSkipsTheTutorial) {
  // Both saves list level 1 as seen, and only the missing GameEntered makes the second an old one.
  // Restoring it sets Tutvar and adds the key.
  startWith({{"arrWaitingRemove", Array{1}}, {"GameEntered", true}});
  EXPECT_FALSE(state->Tutvar);
  startWith({{"arrWaitingRemove", Array{1}}});
  EXPECT_TRUE(state->Tutvar);
  EXPECT_TRUE(state->sharedobj3["GameEntered"].asBool());
}

TEST_F(SaveStoreTest, UnreadableFilesAreSetAsideAndEmptyOnesAreNot) {
  storage.write(kMain, "\x0a\x0b\x01\x7f");
  // This file can be parsed, but it holds an array where a record of levels belongs, and that is
  // enough to set it aside.
  storage.write("File1to10.conf", record::toAmf3(Array{1}));
  start();
  store->MainStorage();
  storeLevel(1, 5);
  start();

  EXPECT_EQ(folder.read("Tessivar2020.conf.damaged-1"), "\x0a\x0b\x01\x7f");
  EXPECT_TRUE(storage.exists("File1to10.conf.damaged-1"));
  // No level of this range was stored, yet its file exists by now. The second start must take it
  // as a good file with nothing in it.
  EXPECT_TRUE(storage.exists("File291to301.conf"));
  EXPECT_FALSE(storage.exists("File291to301.conf.damaged-1"));
  EXPECT_EQ(timeOf(1), 5);
}

TEST(SetAsideSave, LeavesTheLevelToResumeFromItsRangeFile) {
  constexpr std::string_view kDamaged = "\x0a\x0b\x01\x7f";
  const support::TempFolder data;
  // The optional lets the first game be destroyed before its main file is overwritten; a game
  // still running could save over the damage.
  std::optional<drive::Driver> game(std::in_place, drive::Options{.dataDir = data.path()});
  game->run("level 1\nstep\nstep\nbackground");
  const std::string solved = game->get("level.puzzle4");
  const int seconds = drive::toInt(game->get("level.timeCount"));
  // Without this check, a puzzle that was never solved would compare equal as "undefined" in both
  // runs and prove nothing.
  ASSERT_NE(solved, "undefined");
  game.reset();
  data.write("Tessivar2020.conf", kDamaged);

  game.emplace(drive::Options{.dataDir = data.path()});
  game->run("level 1");
  EXPECT_EQ(data.read("Tessivar2020.conf.damaged-1"), kDamaged);
  EXPECT_EQ(game->get("level.puzzle4"), solved);
  // The clock may have moved on since the level was entered, so the time may be greater but never
  // smaller.
  EXPECT_GE(drive::toInt(game->get("level.timeCount")), seconds);
}

TEST_F(SaveStoreTest, EachLevelIsWrittenToItsRange) {
  start();
  // The levels sit on the edges of the ranges: 10 closes the first file and 11 opens the second.
  // The last range holds eleven levels, 291 to 301, and 302 belongs to none, so it must appear
  // nowhere. The null stored afterwards must change nothing either.
  for (const int level : {1, 10, 11, 290, 291, 301, 302}) storeLevel(level, level);
  store->storeData1(nullptr);

  EXPECT_EQ(toString(file("File1to10.conf")), "{Game1:{timeCount:1},Game10:{timeCount:10}}");
  EXPECT_EQ(toString(file("File11to20.conf")), "{Game11:{timeCount:11}}");
  EXPECT_EQ(toString(file("File281to290.conf")), "{Game290:{timeCount:290}}");
  EXPECT_EQ(toString(file("File291to301.conf")),
            "{Game291:{timeCount:291},Game301:{timeCount:301}}");
  EXPECT_FALSE(storage.exists(kMain)) << "none of these levels is unlocked";
}

TEST_F(SaveStoreTest, TheMainFilesCopyOfARangeWinsAndNeverFallsBehind) {
  startWith({{"arrWaitingRemove", Array{7}}});
  storeLevel(7, 10);
  // The range file now says 99 and the main file still says 10, so the time read back shows which
  // copy was believed.
  storage.write("File1to10.conf", record::toAmf3(Object{{"Game7", Object{{"timeCount", 99}}}}));
  start();
  EXPECT_EQ(timeOf(7), 10);

  // Completing the level must not stop the main file's copy from being updated. If it stayed at
  // 10, it would win over the 20 in the range file.
  state->completed.add(7);
  storeLevel(7, 20);
  start();
  EXPECT_EQ(timeOf(7), 20);
}

// Once measured: a level resumed at 13 s where 28 s and three more puzzles had been saved.
TEST_F(SaveStoreTest, AWriteCutShortAnywhereLeavesTheNewestCopyWinning) {
  const auto older = [] { return Object{{"saved", "saved"}, {"timeCount", 13}, {"puzzle1", 1}}; };
  const auto newer = [] {
    return Object{{"saved", "saved"}, {"timeCount", 28}, {"puzzle1", 1},
                  {"puzzle2", 1},     {"puzzle3", 1},    {"puzzle4", 1}};
  };
  // The main file is written first, so a single write is enough for the newer record to win. When
  // the main file is refused, the range file must stay old too: a 28 there would lose to the main
  // file's 13 at the next start, and the newest copy on disk would not be the one read.
  const struct {
    int writesLeft;
    std::string refused;
    bool newerWins;
  } cases[] = {
      {0, "", false},
      {1, "", true},
      {2, "", true},
      {-1, "Tessivar2020.conf", false},
      {-1, "File1to10.conf", true},
  };
  for (const auto& [writesLeft, refused, newerWins] : cases) {
    SCOPED_TRACE(fmt::format("{} writes, refusing \"{}\"", writesLeft, refused));
    startWith({{"arrWaitingRemove", Array{3}}});
    state->ssst = 3;
    store->storeData1(older());
    // The limits are set only after the older record is in both files, and lifted again before the
    // restart.
    storage.writesLeft = writesLeft;
    storage.refused = refused;
    store->storeData1(newer());
    storage.writesLeft = -1;
    storage.refused.clear();

    start();
    const int newestOnDisk = std::max(file(kMain)["Object1to10"]["Game3"]["timeCount"].asInt(),
                                      file("File1to10.conf")["Game3"]["timeCount"].asInt());
    EXPECT_EQ(timeOf(3), newestOnDisk);
    EXPECT_EQ(toString(store->levelRecord(3)), toString(newerWins ? newer() : older()));
  }
}

TEST_F(SaveStoreTest, AdoptingACopyKeepsWhatBelongsToThisDevice) {
  startWith({{"SstarCount", 9}});
  storeLevel(4, 10);
  state->arrskipvideoUrl.set(1, Array{"", "ours"});
  store->adopt({{"tcoin", 1},
                {"totalCoins", 70},
                {"ssst", 55},
                {"L27", 3},
                {"arrskipvideoUrl", Array{"", Array{"", "theirs"}}},
                {"Object1to10", Object{{"Game2", Object{{"timeCount", 30}}}}}},
               /*keepLevel=*/true);
  // The copy has no SstarCount, and a key it lacks leaves the present value alone.
  EXPECT_EQ(state->SstarCount, 9);

  // The restart shows that the adopted values reached the files. Coins and the record of level 2
  // come from the copy; the level being played, the package version and the video links stay this
  // device's own.
  start();
  EXPECT_EQ(state->totalCoins, 70);
  EXPECT_EQ(state->ssst, 4);
  EXPECT_EQ(state->packageVersion(27), 1);
  EXPECT_EQ(state->arrskipvideoUrl.items()[1][1].asText(), "ours");
  EXPECT_EQ(timeOf(2), 30);
}

// Another device's versions say nothing of the packages in this one's cache.
TEST_F(SaveStoreTest, AdoptingACopyKeepsTheVersionsOfThePackagesCachedHere) {
  const std::pair<const char*, Object> copies[] = {
      {"higher", {{"tcoin", 1}, {"L27", 3}}},
      {"lower", {{"tcoin", 1}, {"L27", 1}}},
      {"none", {{"tcoin", 1}}},
  };
  for (const auto& [name, copy] : copies) {
    SCOPED_TRACE(name);
    startWith({{"L27", 2}});
    store->adopt(copy, /*keepLevel=*/false);
    EXPECT_EQ(file(kMain)["L27"].asInt(), 2);
    // Adopting must not write a version for a package that had none in the file.
    EXPECT_FALSE(file(kMain)["L28"].exists());

    start();
    EXPECT_EQ(state->packageVersion(27), 2);
  }
}

TEST_F(SaveStoreTest, AFullDiskLeavesTheOldSave) {
  startWith({{"arrWaitingRemove", Array{1}}, {"totalCoins", 20}});
  storeLevel(1, 10);
  // EXPECT_EXIT runs this in a child process, so neither the size limit nor the changed state
  // reaches the test itself.
  const auto saveOnAFullDisk = [&] {
    const rlimit eightBytes{8, 8};
    // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &eightBytes);
    state->totalCoins = 30;
    storeLevel(1, 11);
    // Leaves without running destructors, so the child doesn't clean up what the parent still
    // uses. Code 0 shows that the failed save returned normally.
    _exit(0);
  };
  EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "");

  start();
  EXPECT_EQ(state->totalCoins, 20);
  EXPECT_EQ(file("File1to10.conf")["Game1"]["timeCount"].asInt(), 10);
}

TEST_F(SaveStoreTest, AKillAtAnyMomentLeavesAWholeSave) {
  startWith({{"arrWaitingRemove", Array{1}}, {"totalCoins", 100}});
  // The long text makes each write of the main file take longer, which gives the kill a better
  // chance of landing inside one.
  state->arrskipvideoUrl.set(1, std::string(200'000, 'x'));
  storeLevel(1, 100);
  for (int round = 0; round < 25; ++round) {
    const int before = state->totalCoins;
    const pid_t writer = fork();
    // Only the child enters this loop, and it saves until it is killed. Coins and time rise
    // together, so a save mixed from two moments would show two different numbers.
    while (writer == 0) {
      state->totalCoins += 1;
      storeLevel(1, state->totalCoins);
    }
    // The delay grows from 0 to 17,520 microseconds over the rounds, so the kills fall at
    // different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 730));
    kill(writer, SIGKILL);
    // The child must be gone before the files are read, or it could still be changing them.
    waitpid(writer, nullptr, 0);

    start();
    ASSERT_GE(state->totalCoins, before);
    ASSERT_EQ(timeOf(1), state->totalCoins);
  }
}

}  // namespace
}  // namespace shell
