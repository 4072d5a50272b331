// The checks that grant achievements, and the popup that announces one.
#include "economy/Achievements.h"

#include <array>
#include <cstdint>

#include "economy/Wallet.h"

namespace economy {
namespace {

// The last hidden star has an animation of its own to finish.
constexpr stage::Millis kHiddenStarsDelay{6000};

}  // namespace

// Callers may report the same event repeatedly, since an id already reached returns at once. Some
// conditions are tested here, so callers need not know them: ThirtyStars with 29 stars is simply
// ignored. No coins are paid until claim().
void Achievements::AchievementFun(int id) {
  shell::SharedState& state = context_.state;
  if (isReached(id)) return;
  if (id == GemOfLevel27 && state.ssst != 27) return;
  if (id == ThirtyStars && state.SstarCount < 30) return;

  // Recorded before the popup, so that a second call during the six seconds of delay does not
  // announce it twice.
  state.Arr_achieveFin.push(id);
  if (id == TwentyHiddenStars) {
    scope_.after(kHiddenStarsDelay, [this, id] { MissionPanelAppear(id); });
  } else {
    MissionPanelAppear(id);
  }
}

void Achievements::checkCompletion() {
  shell::SharedState& state = context_.state;
  const int level = state.ssst;
  // skipThisLevel() sets levelComplete, so a skipped level is not unaided.
  const bool unaided = !state.levelComplete && !state.Arr_hintUse.contains(level);
  if (level == 50) AchievementFun(Level50);
  if (level == 67 && unaided) AchievementFun(Level67Unaided);
  if (level == 90 && unaided) AchievementFun(Level90Unaided);
  if (level <= 15) AchievementFun(ThirtyStars);
  // Cleared only after `unaided` has been worked out. Hints taken in level 66 are gone by the time
  // level 67 is judged.
  state.Arr_hintUse.clear();
}

void Achievements::recordPlayTime() {
  struct PlayTime {
    shell::Saved<int>& minutes;
    shell::Saved<int>& seconds;  // 0: not recorded
  };
  shell::SharedState& state = context_.state;
  const std::array<PlayTime, 3> times{
      {{state.L1_Min, state.L1_Sec}, {state.L2_Min, state.L2_Sec}, {state.L3_Min, state.L3_Sec}}};

  int level = 0;
  bool allRecorded = true;
  std::int64_t total = 0;
  for (const auto& [minutes, seconds] : times) {
    // The increment must stay first in the condition so that it runs for each entry. A level whose
    // seconds are already set keeps its time when replayed.
    if (++level == state.ssst && seconds == 0) {
      // A timeValue of 185 is stored as 3 minutes and 5 seconds.
      minutes = state.timeValue / 60;
      seconds = state.timeValue % 60;
    }
    allRecorded = allRecorded && seconds != 0;
    total += std::int64_t{minutes} * 60 + seconds;
  }
  // The division drops the odd seconds: a total of 659 still counts as 10 minutes, 660 as 11.
  if (allRecorded && total / 60 <= 10) AchievementFun(QuickStart);
}

void Achievements::countReplay() {
  shell::SharedState& state = context_.state;
  state.ReplayArray.add(state.ssst.get());
  if (state.ReplayArray.items().size() == 10 && state.completed.contains(state.ssst)) {
    AchievementFun(TenReplays);
  }
}

void Achievements::countSkip() {
  context_.state.SkipCount += 1;
  if (context_.state.SkipCount == 10) AchievementFun(TenSkips);
}

// The list and the popup both pay through here, and the id is noted as claimed along with the
// payment, so whichever comes second gets false and no coins.
bool Achievements::claim(int id) {
  if (!isReached(id) || isClaimed(id)) return false;
  context_.state.Arr_isAchieveGet.push(id);
  wallet_.earn(kAchievementReward);
  return true;
}

void Achievements::MissionPanelAppear(int id) {
  achieveMsg1_ = context_.screens.place(shell::Layer::Popups, "achieveMsg1", "achieveMsg1");
  // The frame also serves as the record of what is announced: TenSkips shows frame 8, and
  // Achievesuccess1() reads that 8 back to claim it.
  achieveMsg1_["txt"].gotoAndStop(id);
  achieveMsg1_["share.Rtxt"].setText("+" + std::to_string(kAchievementReward));
  achieveMsg1_["btnClose"].on(stage::On::Press, "AchieveClose", [this] {
    context_.sounds.btnSoundFun();
    closePopup();
  });
  achieveMsg1_["share"].on(stage::On::Press, "AchieveShare", [this] {
    context_.sounds.btnSoundFun();
    Achievesuccess1();
  });
  context_.store.MainStorage();
}

void Achievements::Achievesuccess1() {
  if (claim(achieveMsg1_["txt"].currentFrame())) closePopup();
}

}  // namespace economy
