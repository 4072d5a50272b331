// The shell's side of the interface that a level calls.
#include "shell/LevelAccess.h"

#include "shell/ExitPanel.h"
#include "shell/LevelFlow.h"
#include "shell/Notices.h"

namespace shell {

// Takes the calls of a running level and passes each to the part of the shell that does the work,
// or answers it from the shared state. The constructor puts `this` into the bridge that `GamePage`
// fills before each load, so the object has to outlive the levels that call through it.
LevelAccess::LevelAccess(const Context& context, LevelFlow& flow, ExitPanel& exitPanel,
                         const OutgoingLinks& links)
    : context_(context),
      state_(context.state),
      flow_(flow),
      exitPanel_(exitPanel),
      links_(links),
      collectables_(context) {
  context_.level.commonObj.rootAccess = this;
}

stage::Clip LevelAccess::getClass(std::string_view name) { return context_.stage.make(name); }

void LevelAccess::perform(engine::ShellAction action) {
  using enum engine::ShellAction;
  switch (action) {
    case btnSoundFun: return context_.sounds.btnSoundFun();
    case exitFun: return exitPanel_.exitFromGame();
    case StarCheckFun: return collectables_.StarCheckFun();
    // `walkNO` is the level that was started last: `GamePage` copies it from `ssst` once loading
    // has succeeded.
    case walkthroughFun: return economy().walkthroughFun(state_.walkNO);
    case PuzzleVideoFun: return economy().PuzzleVideoFun();
    case store_reset: return economy().earnCoins(0);
    case coin_reset: return economy().earnCoins(6);
    case ContactFun2: return menus().ContactFun2();
    case share_btnFun: return menus().share_btnFun();
    case rateusFun: return menus().rateusFun();
    case playAgainFun: return menus().playAgainFun();
    case EmailQuv1c:
    case FbQuv1c:
    case InstaQuv1c:
    case TweetQuv1c:
    // The five contact actions share one call, and `action` goes along to tell them apart.
    case WatsappQuv1c: return menus().openContactLink(action);
  }
}

bool LevelAccess::leadsAnywhere(engine::ShellAction action) const {
  return links_.leadsAnywhere(action);
}

void LevelAccess::MainMenu(engine::Leave where) { flow_.MainMenu(where); }

void LevelAccess::storeData1(const record::Value& levelRecord) {
  context_.store.storeData1(levelRecord);
}

void LevelAccess::shared_object(int level, const engine::Result& result) {
  // The figures enter the shared state before the menus are called, so whatever the menus run
  // finds this result there.
  state_.starCount = result.starCount;
  state_.timeValue = result.timeValue;
  menus().shared_object(level, result);
}

void LevelAccess::TutCompleted() {
  state_.Tutvar = true;
  context_.store.MainStorage();
}

bool LevelAccess::isPaid(engine::PaidHelp list, int level, int id) const {
  // The key joins level and id, and each kind of help has its own list: spot hint 3 being paid
  // says nothing of puzzle skip 3.
  const std::string key = assistKey(level, id);
  switch (list) {
    case engine::PaidHelp::SpotHint: return state_.SarrShownHint.contains(key);
    case engine::PaidHelp::OtherHint: return state_.ZSarrShownHint.contains(key);
    case engine::PaidHelp::PuzzleSkip: return state_.SSKarrShownHint.contains(key);
  }
  // A value that no case names counts as unpaid.
  return false;
}

// Once is enough: the list is asked only whether it holds the key, and a key pushed at every
// visit would make the save grow with every replay.
void LevelAccess::markSpotVisited(int level, int spot) {
  // `isPaid` looks in this same list for `SpotHint`, so a visited spot counts as paid from here
  // on.
  state_.SarrShownHint.add(assistKey(level, spot));
}

void LevelAccess::deductHintPuzzleCoins(Grant grant, int level, int id, int kind) {
  economy().deductHintPuzzleCoins(std::move(grant), level, id, kind);
}

void LevelAccess::reduceHint(Grant grant, int level, int id, int kind) {
  economy().reduceHint(std::move(grant), level, id, kind);
}

void LevelAccess::deductSkipPuzzleCoins(int level, int puzzle, Grant grant) {
  economy().deductSkipPuzzleCoins(level, puzzle, std::move(grant));
}

void LevelAccess::reduceSkip(int level, int puzzle, Grant grant) {
  economy().reduceSkip(level, puzzle, std::move(grant));
}

void LevelAccess::skippuzzlefun(int level, int puzzle, Grant grant) {
  // A puzzle already in `PuzzleShownArray` is granted at once and the economy is not asked. The
  // return also keeps `grant` from being used after the move below.
  if (state_.PuzzleShownArray.contains(assistKey(state_.ssst, puzzle))) return grant(true);
  deductSkipPuzzleCoins(level, puzzle, std::move(grant));
}

void LevelAccess::skipThisLevel(int level, Grant grant) {
  economy().skipThisLevel(level, std::move(grant));
}

}  // namespace shell
