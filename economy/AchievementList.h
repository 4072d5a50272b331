// The achievements screen: all ten in a list of four pages.
#pragma once

#include "shell/Context.h"

namespace economy {

class Achievements;

class AchievementList {
 public:
  AchievementList(const shell::Context& context, Achievements& achievements);

  // Claims the row that was last tapped, if there is anything to claim.
  void AchieveSuccess();

 private:
  void enter();
  void drawRows();
  void drawArrows() const;
  void scrollBy(int pages);
  void rowTapped(int id);

  shell::Context context_;
  Achievements& achievements_;
  stage::Clip AchieveM_;
  stage::Clip mcContainer_;  // the rows
  int page_ = 0;
  int tappedRow_ = 0;
};

}  // namespace economy
