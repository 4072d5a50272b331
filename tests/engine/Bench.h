// A level class on a real stage with the real panels, and a shell that only takes notes.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "engine/CommonCode.h"
#include "engine/Panels.h"
#include "engine/Room.h"
#include "platform/Files.h"
#include "platform/SilentAudio.h"
#include "record/Value.h"
#include "stage/Sounds.h"
#include "tools/drive/Targets.h"

namespace engine {

// It grants nothing by itself: a test answers the `offer`.
struct NotingShell : RootAccess {
  explicit NotingShell(stage::Stage& stage) : stage(stage) {}

  // The name is noted before the clip is made, so a request is on record whatever comes of it.
  stage::Clip getClass(std::string_view name) override {
    made.emplace(name);
    return stage.make(name);
  }
  void perform(ShellAction action) override { actions.push_back(action); }
  // Actions lead somewhere unless a test lists them in deadEnds.
  bool leadsAnywhere(ShellAction action) const override { return !deadEnds.contains(action); }
  void MainMenu(Leave where) override { left.push_back(where); }
  // Only the latest record is kept, so a test sees the last save and not how many there were.
  void storeData1(const record::Value& levelRecord) override { stored = levelRecord; }
  void shared_object(int, const Result& result) override { results.push_back(result); }
  bool effctsound() const override { return effects; }
  bool bgsoundon() const override { return true; }
  void setEffctsound(bool) override {}
  void setBgsoundon(bool) override {}
  void soundOff() override {}
  bool Tutvar() const override { return true; }
  void TutCompleted() override {}
  int StarBox_Count() const override { return 0; }
  bool hasStar(int) const override { return true; }
  void StarSaveFun() override {}
  // The level is ignored: after one minisuccess the gem counts as found everywhere.
  bool hasGem(int) const override { return gems > 0; }
  void minisuccess() override { ++gems; }
  int totalCoins() const override { return 15; }
  // The level is ignored here too, so a list and an id make up the whole key. A visited spot
  // counts as paid from then on, and other entries have to be put into the set by the test.
  bool isPaid(PaidHelp list, int, int id) const override { return paid.contains({list, id}); }
  void markSpotVisited(int, int spot) override { paid.insert({PaidHelp::SpotHint, spot}); }
  // The deduct calls and skipThisLevel leave their request open until the test answers it. The
  // reduce calls below grant at once, before they return.
  void deductHintPuzzleCoins(Grant grant, int, int id, int) override { ask(grant, id); }
  void reduceHint(Grant grant, int, int, int) override { grant(true); }
  bool dontshow_skipvar() const override { return false; }
  void deductSkipPuzzleCoins(int, int puzzle, Grant grant) override { ask(grant, puzzle); }
  void reduceSkip(int, int, Grant grant) override { grant(true); }
  void skippuzzlefun(int, int, Grant) override {}
  void skipThisLevel(int, Grant grant) override { ask(grant, 0); }
  // One flag answers both questions, so a test cannot set a skipped level apart from a completed
  // one.
  bool lskipvar() const override { return skipped; }
  bool levelComplete() const override { return skipped; }

  // Only the newest request can be answered, since it replaces the one before. The ids of all
  // requests stay in offered, with 0 standing for a level skip.
  void ask(Grant grant, int id) {
    offer = std::move(grant);
    offered.push_back(id);
  }

  stage::Stage& stage;
  std::set<std::string> made;
  std::vector<ShellAction> actions;
  std::set<ShellAction> deadEnds;
  std::vector<Leave> left;
  record::Value stored;
  std::vector<Result> results;
  std::set<std::pair<PaidHelp, int>> paid;
  // Filled by ask alone, so a test must bring about a request before it calls answer.
  Grant offer;
  std::vector<int> offered;
  int gems = 0;
  bool skipped = false;
  bool effects = true;
};

class Bench : public testing::Test {
 protected:
  Bench() {
    // Level 1 lends the fixture its item names and its music.
    for (const char* name : {"Application.zip", "Tessivar_CUI.zip", "Tessivar_1.zip",
                             "../fixtures/EngineFixture.zip"}) {
      auto file = platform::readFile(platform::gameFolder() / name, 1 << 28);
      stage.library().add(stage::Package::open(std::move(file.bytes)));
    }
    // The bridge knows its shell and its level number before the panels are registered with it and
    // before load builds a level on it.
    bridge.rootAccess = &shell;
    bridge.current_Level = 2;
    registerPanels(stage, bridge);
  }

  // Resumes a game in the room view, unless `saved` says otherwise.
  template <class GameMc>
  void load(record::Object saved = {}) {
    saved.set("saved", "saved");
    saved.set("puzzle45", 1);
    level = createLevel<GameMc>(stage, sounds, bridge);
    stage.root().addChild(level->gameMc());
    // The saved record is handed over before start, so the level begins from it. The start runs
    // inside dispatch, as do the other calls a test makes into the running level.
    level->getAccess(saved);
    stage.dispatch([&] { level->start(); });
  }

  // Gives the first match, or an empty clip when nothing is shown under that path.
  stage::Clip shown(std::string_view path) const {
    const auto clips = drive::findShown(stage, path);
    return clips.empty() ? stage::Clip{} : clips.front();
  }

  void press(std::string_view path) {
    const auto point = drive::reach(stage, shown(path));
    // A clip that is out of reach ends the press here with a failure, before the stage gets any
    // input.
    ASSERT_TRUE(point) << path << " is out of reach";
    stage.press(*point);
  }

  void tap(std::string_view path) {
    press(path);
    // The release happens where the pointer already is, which after a press is the pressed point.
    stage.release(stage.pointer());
  }

  void answer(bool granted) {
    stage.dispatch([&] { shell.offer(granted); });
  }

  void goTo(const char* label) {
    stage.dispatch([&] { level->gameMc().gotoAndStop(label); });
  }

  void wait(stage::Millis time) { stage.advance(time); }
  // Reads the level's live data. What was handed to the shell for saving is in shell.stored.
  std::string saved(std::string_view key) const { return toString(level->data()[key]); }

  // A fault that the stage reports fails the test, even when no expectation looks for it. The
  // stage comes before the members that are built on it, so it is destroyed after them.
  stage::Stage stage{[](const std::string& fault) { ADD_FAILURE() << fault; }};
  platform::SilentAudio audio;
  stage::Sounds sounds{stage, audio};
  NotingShell shell{stage};
  CommonCode bridge;
  // Declared last and so destroyed first, while the stage, the sounds and the bridge it was
  // created with still exist.
  std::unique_ptr<Level> level;
};

}  // namespace engine
