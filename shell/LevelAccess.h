// The shell's side of the interface that a level calls.
#pragma once

#include "engine/RootAccess.h"
#include "shell/Collectables.h"
#include "shell/Context.h"

namespace shell {

// Gives a running level its one way into the shell. Simple questions are answered inline from
// `SharedState`, while requests go on to the flow, the exit panel, the sounds, the collectables,
// or the menus and economy found through `peers`.
class ExitPanel;
class LevelFlow;
class OutgoingLinks;

class LevelAccess final : public engine::RootAccess {
 public:
  // Makes itself the bridge's `rootAccess`.
  LevelAccess(const Context& context, LevelFlow& flow, ExitPanel& exitPanel,
              const OutgoingLinks& links);

  stage::Clip getClass(std::string_view name) override;
  void perform(engine::ShellAction action) override;
  bool leadsAnywhere(engine::ShellAction action) const override;
  void MainMenu(engine::Leave where) override;

  void storeData1(const record::Value& levelRecord) override;
  void shared_object(int level, const engine::Result& result) override;

  bool effctsound() const override { return state_.effctsound; }
  bool bgsoundon() const override { return state_.bgsoundon; }
  // Changes the shared state only: no save is requested here, unlike in `TutCompleted`. The bridge
  // has its own copy of the flag, which `GamePage` fills at each load.
  void setEffctsound(bool on) override { state_.effctsound = on; }
  void setBgsoundon(bool on) override { state_.bgsoundon = on; }
  void soundOff() override { context_.sounds.soundOff(); }

  bool Tutvar() const override { return state_.Tutvar; }
  void TutCompleted() override;

  int StarBox_Count() const override { return state_.StarBox_Count; }
  // Looks up the list that `StarSaveFun` extends, where a level is entered once at most.
  bool hasStar(int level) const override { return state_.StarBox_Arr.contains(level); }
  void StarSaveFun() override { collectables_.StarSaveFun(); }
  bool hasGem(int level) const override { return state_.minarr.contains(level); }
  void minisuccess() override { collectables_.minisuccess(); }

  int totalCoins() const override { return state_.totalCoins; }
  bool isPaid(engine::PaidHelp list, int level, int id) const override;
  void markSpotVisited(int level, int spot) override;
  void deductHintPuzzleCoins(Grant grant, int level, int id, int kind) override;
  void reduceHint(Grant grant, int level, int id, int kind) override;
  bool dontshow_skipvar() const override { return state_.dontshow_skipvar; }
  void deductSkipPuzzleCoins(int level, int puzzle, Grant grant) override;
  void reduceSkip(int level, int puzzle, Grant grant) override;
  void skippuzzlefun(int level, int puzzle, Grant grant) override;
  void skipThisLevel(int level, Grant grant) override;
  bool lskipvar() const override { return state_.lskipvar; }
  bool levelComplete() const override { return state_.levelComplete; }

 private:
  // The pointer is followed at each call, so `peers` may be filled after this object is built, but
  // must be filled before a level calls.
  Menus& menus() const { return *context_.peers.menus; }
  Economy& economy() const { return *context_.peers.economy; }

  Context context_;
  // The same object as `context_.state`, so a write through either is seen by both.
  SharedState& state_;
  LevelFlow& flow_;
  ExitPanel& exitPanel_;
  const OutgoingLinks& links_;
  // Held by value, unlike the references above, whose objects must outlive this one.
  Collectables collectables_;
};

}  // namespace shell
