// Installations that share a cloud folder, played through the real screens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <limits>

#include "platform/CloudFolder.h"
#include "platform/Descriptor.h"
#include "record/Budget.h"
#include "record/Json.h"
#include "shell/Shell.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;

// Plays games that keep their saves in one temporary cloud folder, and checks both the screens and
// the files. A test usually signs in with a script, puts a copy into the folder as another
// installation would, triggers a check by a tap or by autoSave(), and then compares the stored
// file with the state of the game. Adopted saves are mostly checked after a restart, because the
// running game goes on with the level it is in. Scripts let pending work finish with `settle`
// before they look at its result.
constexpr const char* kSave = "cloud/player-1/TessivarOmbrelSaveFile.json";
constexpr const char* kSignIn = "title\ntap setting_mc\ntap gplayLogin\nsettle";
// Needs a player who is signed in already, unlike kSignIn.
constexpr const char* kCheck = "title\ntap setting_mc\ntap LoadcloudSave\nsettle";

// A saved game with levels 1 to `levels` completed.
std::string saveWith(int levels, int coins, const record::Object& more = {}) {
  record::Object completed;
  for (int level = 1; level <= levels; ++level) completed.set(shell::gameKey(level), true);
  record::Object save{{"tcoin", coins},      {"totalCoins", coins},    {"LearderValue", levels},
                      {"ReadPrivacy", true}, {"completed", completed}, {"CloudCheck1", true}};
  // Comes after the defaults so that `more` can replace them. An undefined value, as in {{"tcoin",
  // {}}}, makes toJson leave the key out altogether.
  for (const auto& [key, value] : more) save.set(key, value);
  return record::toJson(save);
}

// Parts of a record that can be read, but would keep it from being written once it had grown.
record::Object nearlyTooManyKeys() {
  record::Object keys;
  // Ends with exactly as many keys as an object may have, so a single further key is too many.
  while (keys.size() < int{record::Budget::kMaxKeysPerObject})
    keys.set(std::to_string(keys.size()), 0);
  return keys;
}
record::Array nearlyTooManyValues() {
  // The 100 values left free hold the rest of the save, which needs fewer than 20 of them with
  // nine levels.
  record::Array values;
  while (values.size() < int{record::Budget::kMaxValues} - 100) values.push(0);
  return values;
}

// Each test has a folder of its own. Drivers made from installation() are pointed at the same
// cloud folder, which is how two of them meet.
class Cloud : public testing::Test {
 protected:
  drive::Options installation() const {
    return {.settings = {.services = {.folder = drive_ / "cloud"}}};
  }
  // Reads the file anew on each call, and throws a FormatError if the copy is not valid JSON.
  record::Value stored() const { return record::fromJson(drive_.read(kSave)); }
  // Runs the save inside a dispatch of the stage and waits for its outcome, so callers can look at
  // the folder and the screen straight away.
  static void autoSave(Driver& game) {
    game.stage().dispatch([&] { game.shell().peers.services->AutoSave(); });
    game.settle();
  }

  support::TempFolder drive_;
};

TEST_F(Cloud, ProgressTravelsBetweenTwoInstallations) {
  Driver home(installation());
  home.run(kSignIn);
  home.run("expect shown.switchAcc1 true\nlevel 1\nsolve\nsettle\ntitle\nsettle");
  EXPECT_EQ(drive_.read("cloud/player-1/completed-levels.score"), "1\n");

  // The second one finds the folder's only player, and takes the better save unasked.
  Driver away(installation());
  // The save is taken during the first title, and the restart then shows it in the game.
  away.run("title\nexpect shown.SYNC_POP false\nrestart\ntitle\nexpect main.LearderValue 1");
  EXPECT_EQ(away.get("main.totalCoins"), home.get("main.totalCoins"));
  // Leaves level 3 half played. Its scene and items are noted before the title, whose `settle`
  // lets the upload finish, and are later expected in the first installation.
  away.run("level 2\nsolve\nsettle\nlevel 3\nstep\nstep\nstep\nsettle");
  const std::string scene = away.get("scene");
  const std::string items = away.get("items");
  away.run("title\nsettle");

  // The first one is behind now, so it asks, and uploads nothing meanwhile.
  autoSave(home);
  // The cloud has two levels against one here. Answering no must change nothing, and answering yes
  // must bring the other installation's unfinished level 3 along after the restart.
  home.run(R"(
    expect frame.cloud_alert 2
    expect text.lvl_count 2
    expect text.lvl_count_local 1
    tap LoadcloudSave
    tap alert.no
    expect main.LearderValue 1
    tap LoadcloudSave
    tap alert.yes
    expect label.RS_POP restored
    restart
    level 3
    settle
    expect main.LearderValue 2)");
  EXPECT_EQ(home.get("scene"), scene);
  EXPECT_EQ(home.get("items"), items);
}

TEST_F(Cloud, NobodyIsSignedInUnaskedAndNothingIsWritten) {
  Driver game(installation());
  game.run("title\ntap Leadbtn\nexpect shown.loginpopup true");
  // Opening the leaderboard while signed out may ask for a sign-in, but must not create the
  // folder.
  EXPECT_FALSE(exists(drive_ / "cloud"));
  game.run(R"(
    tap loginBtn
    settle
    expect shown.loginpopup false
    tap Leadbtn
    settle
    expect shown.row1.own true
    expect shown.row2 false)");
  EXPECT_EQ(drive_.read("cloud/player-1/TessivarOmbrelSaveFile.txt"),
            "Saved game of Tessivar of Ombrel\n");
}

TEST_F(Cloud, ATieAndAnEmptySavedGameUploadEvenBeforeTheFirstTitle) {
  // With no levels on either side the local game wins, although the copy has 900 coins: levels
  // decide, not coins. An empty file counts as no saved game rather than as a damaged one.
  for (const std::string& copy : {saveWith(0, 900), std::string()}) {
    drive_.write(kSave, copy);
    Driver game(installation());
    game.run("title\nexpect main.totalCoins 15");
    EXPECT_EQ(stored()["totalCoins"], 15);
    EXPECT_TRUE(shell::SaveStore::isValidSave(stored()));
  }
}

TEST_F(Cloud, ABadCopyCostsNothingAndDoesNotBlockLaterSaves) {
  drive_.write(kSave, saveWith(2, 40));
  Driver game(installation());
  game.run("title\nexpect main.LearderValue 2");
  // The copies break one rule each: syntax, kind of value, depth, a missing or wrong field, a
  // range, or a size. Most claim nine levels against the two here, so a copy that slipped through
  // would look like the better save.
  const std::string badCopies[] = {
      "{\"tcoin\":",
      "[1,2]",
      std::string(100'000, '['),
      saveWith(9, 0, {{"tcoin", {}}}),
      saveWith(1, 0, {{"LearderValue", 300}}),
      saveWith(9, 0, {{"totalCoins", "many"}}),
      saveWith(9, -5),
      saveWith(9, 0, {{"Object1to10", nearlyTooManyKeys()}}),
      saveWith(9, 0, {{"padding", nearlyTooManyValues()}}),
      saveWith(9, 0, {{"padding", std::string(platform::CloudFolder::kMaxSaveSize, 'x')}}),
  };
  for (const std::string& copy : badCopies) {
    // Cut short, since some of the copies are very large.
    SCOPED_TRACE(copy.substr(0, 60));
    drive_.write(kSave, copy);
    game.run(kCheck);
    // A check the player asked for reports the error, whereas the automatic save after it must
    // stay silent and leave the copy untouched.
    game.run("expect label.RT_POP error\ntitle");
    autoSave(game);
    game.run("expect shown.SYNC_POP false\nexpect shown.RT_POP false\nexpect shown.saveMc false");
    // Compares inside EXPECT_TRUE so that a failure does not print the whole copy.
    EXPECT_TRUE(drive_.read(kSave) == copy);
  }
  // A valid copy with one level is behind the two here, so the next automatic save replaces it.
  drive_.write(kSave, saveWith(1, 3));
  autoSave(game);
  EXPECT_EQ(stored()["LearderValue"], 2);
  game.run("restart\ntitle\nexpect main.LearderValue 2\nexpect main.totalCoins 40");
}

TEST_F(Cloud, ASaveThatCouldNotBeOpenedAgainIsNotUploaded) {
  Driver game(installation());
  game.run(kSignIn);
  // A negative purse makes the save invalid, so the copy from the sign-in, with its 15 coins, has
  // to survive.
  game.shell().state.totalCoins = -1;
  autoSave(game);
  EXPECT_EQ(stored()["totalCoins"], 15);
}

TEST_F(Cloud, PlayGoesOnFromACompletionScreenOnWhichAFullPurseIsAdopted) {
  // The reward is claimed on top of the largest int, so the purse has to stay at its limit instead
  // of overflowing.
  constexpr int kFull = std::numeric_limits<int>::max();
  Driver game(installation());
  game.run(kSignIn);
  drive_.write(kSave, saveWith(3, kFull, {{"ssst", 4}}));
  // The chooser appears while level 1 is being completed. The copy says 4 for ssst, yet next_btn
  // must lead to 2, the level after the one just played.
  game.run(R"(
    level 1
    solve
    until shown.SYNC_POP true
    tap LoadcloudSave
    tap alert.yes
    tap claim
    settle
    tap next_btn
    settle
    expect main.ssst 2
    restart
    title
    expect main.LearderValue 3)");
  EXPECT_EQ(game.shell().state.totalCoins, kFull);
  EXPECT_EQ(stored()["totalCoins"], kFull);
}

TEST_F(Cloud, AdoptingDuringALevelKeepsThatLevelAndTheVideoLinks) {
  Driver game(installation());
  game.run(kSignIn);
  game.run("level 2\nstep\nstep\nsettle");
  const std::string items = game.get("items");
  // A clone, because a shared handle would follow changes made in place and then compare equal to
  // itself.
  const record::Value links = record::Value(game.shell().state.arrskipvideoUrl.items()).clone();
  const record::Array foreign{"", record::Array{"", "https://elsewhere.example.org/"}};
  // The copy contradicts the running game on purpose: another level, an empty record for the
  // levels, and other links. Level 2 must keep its items, and the links must stay the local ones.
  drive_.write(kSave, saveWith(1, 7,
                               {{"ssst", 1},
                                {"GameEntered2", true},
                                {"Object1to10", record::Object()},
                                {"arrskipvideoUrl", foreign}}));
  autoSave(game);
  game.run("tap LoadcloudSave\ntap alert.yes\nexpect main.totalCoins 7\nexpect main.ssst 2");
  EXPECT_TRUE(game.shell().state.arrskipvideoUrl.items() == links);
  game.run("restart\nlevel 2\nsettle");
  EXPECT_EQ(game.get("items"), items);
  EXPECT_EQ(game.shell().store.levelRecord(1).size(), 0);
}

TEST_F(Cloud, TakingASaveWithoutLevelsReplacesTheLevelsAndTheSwitchesAtOnce) {
  drive_.write(kSave, saveWith(2, 40));
  Driver game(installation());
  game.run("title");
  // Has no `completed` at all, so the levels here must be emptied rather than kept. The sound
  // switch must stop the music without a restart.
  drive_.write(kSave, R"({"tcoin":1,"totalCoins":1,"bgsoundon":false})");
  game.run(kCheck);
  // The name is qualified because the settings have a LoadcloudSave of their own.
  game.run("tap SYNC_POP.LoadcloudSave\ntap alert.yes\nexpect frame.bgsnd_btn 2");
  EXPECT_TRUE(game.audio().loops().empty());
  EXPECT_FALSE(game.shell().state.completed.contains(1));
}

TEST_F(Cloud, TheChooserAsksOnceARunAndNeverReplacesACopyItDidNotShow) {
  Driver game(installation());
  game.run(kSignIn);
  drive_.write(kSave, saveWith(3, 7));
  autoSave(game);
  game.run("tap SYNC_POP.btnClose");
  // The first automatic save opened the chooser and the player closed it; this one finds the same
  // conflict and must not ask again.
  autoSave(game);
  game.run("expect shown.SYNC_POP false");

  drive_.write(kSave, R"({"tcoin":1})");
  game.run(kCheck);
  game.run("expect frame.cloud_alert 1\nexpect text.lvl_count 0\nexpect text.coin_count 0");
  // Replaces the copy while the chooser still shows the old one. Uploading the local save must now
  // fail, or it would destroy four levels that the player was never shown.
  drive_.write(kSave, saveWith(4, 7));
  game.run("tap LoadlocalSave\ntap alert.yes\nsettle\nexpect label.RT_POP error");
  EXPECT_EQ(stored()["LearderValue"], 4);

  // A new check shows the current copy, and after that the same choice may replace it.
  game.run(kCheck);
  game.run("tap LoadlocalSave\ntap alert.yes\nsettle\nexpect shown.RT_POP false");
  EXPECT_EQ(stored()["totalCoins"], 15);
}

TEST_F(Cloud, ACheckThatFindsNoSavedGameMakesOneAndEnds) {
  Driver game(installation());
  game.run(kSignIn);
  // The player stays signed in while the file disappears, so the check has nothing to compare and
  // must upload instead of waiting for a choice.
  remove(drive_ / kSave);
  game.run("tap LoadcloudSave\nexpect label.RT_POP retrieving\nsettle\nexpect shown.RT_POP false");
  EXPECT_EQ(stored()["totalCoins"], 15);
}

TEST_F(Cloud, ASlowFolderLeavesTheGameRunning) {
  Driver game(installation());
  game.run(kSignIn);
  // flock ties a lock to the open file description, so this separate one blocks the game even
  // within the same process.
  const platform::Descriptor rival(::open((drive_ / "cloud/player-1").c_str(), O_RDONLY));
  ASSERT_EQ(::flock(rival.get(), LOCK_EX), 0);
  // The check is still waiting after 8000 and has given up after 1100 more, with the lock held
  // throughout.
  game.run(R"(
    tap LoadcloudSave
    wait 8000
    expect label.RT_POP retrieving
    wait 1100
    expect label.RT_POP error)");
}

TEST_F(Cloud, ASignInIsHeardOnceTheFolderIsRepaired) {
  // The parent folder `drive` does not exist yet, so the cloud folder cannot be reached until the
  // test creates it.
  Driver game({.settings = {.services = {.folder = drive_ / "drive/cloud"}}});
  game.run("title\nexpect shown.notice true\ntap notice.btnClose");
  create_directory(drive_ / "drive");
  game.run(kSignIn);
  game.run("expect shown.switchAcc1 true");
  EXPECT_TRUE(exists(drive_ / "drive" / kSave));
}

TEST_F(Cloud, SwitchingAccountsLeavesTheFormerPlayersSaveAlone) {
  drive_.write(kSave, saveWith(2, 40));
  Driver game(installation());
  // Closing the choice of players leaves nobody signed in. That must outlast two restarts,
  // although the folder has only one player, who would otherwise be signed in unasked.
  game.run("title\ntap setting_mc\ntap switchAcc1\nsettle\ntap playerChoice.btnClose");
  game.run("expect shown.gplayLogin true\nrestart\ntitle\nrestart\ntitle");
  EXPECT_FALSE(game.shell().peers.services->isSignedIn());

  game.run(kSignIn);
  game.run("tap player3\nsettle");
  autoSave(game);
  // Compared as text, so even rewriting the former player's save with equal contents in another
  // form would show.
  EXPECT_EQ(drive_.read(kSave), saveWith(2, 40));
  EXPECT_TRUE(exists(drive_ / "cloud/player-3/TessivarOmbrelSaveFile.json"));
}

}  // namespace
