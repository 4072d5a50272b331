// The prices and records of hints, skips and videos.
#include "economy/Assists.h"

#include <algorithm>
#include <array>

#include "economy/Achievements.h"
#include "economy/Offers.h"
#include "economy/Wallet.h"
#include "platform/Links.h"
#include "shell/Notices.h"
#include "shell/VideoLinks.h"

namespace economy {
namespace {

using Terms = Offer::Terms;

constexpr int kHintPrice = 1;
constexpr int kPuzzleHintPrice = 2;
constexpr int kPuzzleSkipPrice = 5;
constexpr int kLevelSkipPrice = 5;
constexpr int kWalkthroughPrice = 10;

// A free level is tested first, so it costs nothing even among the first five. Otherwise level 5
// costs 2 and level 6 costs 4.
int puzzleVideoPrice(int level) {
  if (isFreeLevel(level)) return 0;
  return level <= 5 ? 2 : 4;
}

// The number of the puzzle view that the level shows, or 0.
int shownPuzzle(const shell::LoadedLevel& level) {
  constexpr std::array<std::string_view, 3> kViews{"zoom41", "zoom42", "zoom43"};
  if (!level) return 0;
  const auto view = std::ranges::find(kViews, level->scene());
  // The order of kViews gives the number: zoom42 has index 1 and is puzzle 2.
  return view == kViews.end() ? 0 : 1 + static_cast<int>(view - kViews.begin());
}

}  // namespace

// Hints are remembered by level and id, in one list for each of the two sorts, so the same id can
// be bought once in each. One already bought skips the offer and goes straight to the player.
void PaidHints::deductHintPuzzleCoins(Grant grant, int id, int kind) {
  shell::SharedState& state = context_.state;
  shell::SavedList& bought = kind == 0 ? state.SarrShownHint : state.ZSarrShownHint;
  const std::string key = shell::assistKey(state.ssst, id);
  if (bought.contains(key)) return reduceHint(grant);

  // Nothing is recorded until this runs, so a refused offer leaves no trace. The price is fixed
  // when the player asks, so the charge shown is the one offered even if the view changes
  // meanwhile. `bought` is a reference into the shared state, which must outlive the offer.
  const auto deliver = [this, &bought, key, coins = price(), grant = std::move(grant)] {
    bought.add(key);
    showCharge(coins);
    reduceHint(grant);
  };
  // A hint belongs to the scene it was asked in: one that play has left behind the panel
  // could not be shown, so it is not sold.
  const auto stillWanted = [this, askedIn = shownScene()] { return shownScene() == askedIn; };
  offers_.make({.assist = Assist::Hint,
                .price = price(),
                .terms = Terms::Ask,
                .deliver = deliver,
                .stillWanted = stillWanted});
}

void PaidHints::reduceHint(const Grant& grant) {
  // Only the first unaided achievement watches for hints; once it is reached, the second goes
  // by the level skip alone.
  shell::SharedState& state = context_.state;
  if (!state.Arr_achieveFin.contains(Level67Unaided)) state.Arr_hintUse.add(state.ssst.get());
  wallet_.updateCoins();
  grant(true);
}

// Without a level the name is empty, so an offer made in a named scene is no longer wanted once
// its level is gone.
std::string PaidHints::shownScene() const {
  return context_.level ? context_.level->scene() : std::string();
}

// On a level that is not free, a hint costs 2 in one of the three puzzle views and 1 elsewhere.
int PaidHints::price() const {
  if (isFreeLevel(context_.state.ssst)) return 0;
  return shownPuzzle(context_.level) != 0 ? kPuzzleHintPrice : kHintPrice;
}

void PaidHints::showCharge(int coins) const {
  constexpr std::array<std::string_view, 4> kWithoutDisplay{"start", "cong", "empty", "promo"};
  const shell::LoadedLevel& level = context_.level;
  // The level may have been closed while the offer was open.
  if (!level) return;
  if (std::ranges::count(kWithoutDisplay, level->scene()) == 0) level->showCharge(coins);
  level->recall_Supfun();
}

void PaidSkips::deductSkipPuzzleCoins(int puzzle, Grant grant) {
  const int level = context_.state.ssst;
  // Kept for reduceSkip(), and set whether or not this offer is accepted.
  lastPuzzlePrice_ = isFreeLevel(level) ? 0 : kPuzzleSkipPrice;
  // Only levels 101 to 200 put the question here: level 150 gets Ask, while 100 and 201 get
  // Agreed.
  const bool inSecondSet = level > 100 && level <= 200;
  // The level is captured now, so the skip is recorded for the level it was asked on. Only this
  // route counts towards TenSkips; reduceSkip() does not.
  const auto deliver = [this, level, puzzle, grant = std::move(grant)] {
    context_.state.SSKarrShownHint.add(shell::assistKey(level, puzzle));
    achievements_.countSkip();
    wallet_.updateCoins();
    grant(true);
  };
  offers_.make(
      {Assist::PuzzleSkip, lastPuzzlePrice_, inSecondSet ? Terms::Ask : Terms::Agreed, deliver});
}

void PaidSkips::reduceSkip(int puzzle, Grant grant) {
  shell::SharedState& state = context_.state;
  const std::string key = shell::assistKey(state.ssst, puzzle);
  // A puzzle already recorded is free even with the flag set. With the flag and no record it costs
  // the last price, 5 after an offer on a level that is not free.
  const bool isCharged = state.dontshow_skipvar && !state.SSKarrShownHint.contains(key);
  const auto deliver = [this, key, grant = std::move(grant)] {
    context_.state.SSKarrShownHint.add(key);
    wallet_.updateCoins();
    grant(true);
  };
  offers_.make({Assist::PuzzleSkip, isCharged ? lastPuzzlePrice_ : 0, Terms::Agreed, deliver});
}

// `grant` is copied into both callbacks, not moved, because either may be the one that answers.
void PaidSkips::skipThisLevel(Grant grant) {
  const auto deliver = [this, grant] {
    // Set before the grant, so that a completion that follows from it is not taken for an unaided
    // one.
    context_.state.levelComplete = true;
    context_.state.lskipvar = true;
    wallet_.updateCoins();
    grant(true);
  };
  const auto declined = [this, grant] {
    grant(false);
    if (context_.level) context_.level->recall_Supfun();
  };
  offers_.make({Assist::LevelSkip, kLevelSkipPrice, Terms::Ask, deliver, declined});
}

void PaidVideos::walkthroughFun() {
  const int level = context_.state.ssst;
  const std::string url = videoLinks_.walkthrough(level);
  // Checked before any offer, so that coins are not asked for a video that cannot be opened.
  if (!checkLink(url)) return;

  // The tutorial lends the video: it is free for now, and not remembered.
  const bool isLent = level == 1 && context_.level && context_.level->tutorialUnderWay();
  // A lent or owned video still passes its price of 10; the terms are what set it apart.
  const bool isOwned = isLent || context_.state.arrWalkthroughEnabled.contains(level);
  const auto deliver = [this, level, url, isLent] {
    if (!isLent) context_.state.arrWalkthroughEnabled.add(level);
    watch(url);
  };
  offers_.make(
      {Assist::Walkthrough, kWalkthroughPrice, isOwned ? Terms::Owned : Terms::Ask, deliver});
}

void PaidVideos::PuzzleVideoFun() {
  // Outside the puzzle views the last number stays: after zoom42, asking from the room still means
  // puzzle 2.
  if (const int shown = shownPuzzle(context_.level)) skippuzzleNum_ = shown;
  const int level = context_.state.ssst;
  const std::string url = videoLinks_.puzzleVideo(level, skippuzzleNum_);
  if (!checkLink(url)) return;

  const std::string key = shell::assistKey(level, skippuzzleNum_);
  // On a free level the terms stay Ask, at price 0, even when the video is already on record.
  const bool isOwned = !isFreeLevel(level) && context_.state.arrpuzzvideoEnabled.contains(key);
  const auto deliver = [this, key, url] {
    context_.state.arrpuzzvideoEnabled.add(key);
    watch(url);
  };
  offers_.make(
      {Assist::PuzzleVideo, puzzleVideoPrice(level), isOwned ? Terms::Owned : Terms::Ask, deliver});
}

bool PaidVideos::checkLink(const std::string& url) const {
  const bool exists = platform::isHttpsUrl(url);
  if (!exists) shell::showNotice(context_, "noSuchVideo");
  return exists;
}

void PaidVideos::watch(const std::string& url) {
  wallet_.updateCoins();
  links_.open(url);
}

}  // namespace economy
