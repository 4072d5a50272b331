// The ten achievements: when each is reached, its popup, and claiming its reward.
#pragma once

#include "shell/Context.h"

namespace economy {

class Wallet;

// The numbers are saved. Nothing grants `Secret`.
enum Achievement {
  Level50 = 1,
  TenReplays,
  QuickStart,
  GemOfLevel27,
  Level67Unaided,
  Level90Unaided,
  ThirtyStars,
  TenSkips,
  Secret,
  TwentyHiddenStars,
};

inline constexpr int kAchievementCount = TwentyHiddenStars;
inline constexpr int kAchievementReward = 2;

class Achievements {
 public:
  Achievements(const shell::Context& context, Wallet& wallet)
      : context_(context), wallet_(wallet), scope_(context.stage) {}

  // Grants it and shows its popup, unless the player has it.
  void AchievementFun(int id);
  void checkCompletion();
  void recordPlayTime();
  void countReplay();
  void countSkip();

  bool isReached(int id) const { return context_.state.Arr_achieveFin.contains(id); }
  bool isClaimed(int id) const { return context_.state.Arr_isAchieveGet.contains(id); }
  // Pays the reward of one that is reached and not yet claimed, and tells whether it did.
  bool claim(int id);

  bool isPopupOpen() const { return static_cast<bool>(achieveMsg1_); }
  // Claims the one that the popup shows.
  void Achievesuccess1();
  void closePopup() { achieveMsg1_.remove(); }

 private:
  void MissionPanelAppear(int id);

  shell::Context context_;
  Wallet& wallet_;
  stage::Scope scope_;
  stage::Clip achieveMsg1_;
};

}  // namespace economy
