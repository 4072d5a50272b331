// Draws the rows of the achievements screen, scrolls them and claims their rewards.
#include "economy/AchievementList.h"

#include <fmt/core.h>

#include <array>

#include "economy/Achievements.h"

namespace economy {
namespace {

using stage::Clip;
using stage::On;

// The list's position on each page.
constexpr std::array kPageY{0.0, -460.0, -920.0, -1070.0};
// Pages count from 0, so four positions make 3 the last.
constexpr int kLastPage = kPageY.size() - 1;
constexpr stage::Millis kScrollTime{1200};

// The frames of a row and of its badge.
enum Look { Locked = 1, Reached, Claimed };

}  // namespace

AchievementList::AchievementList(const shell::Context& context, Achievements& achievements)
    : context_(context), achievements_(achievements) {
  context_.screens.onEnter(shell::Screen::Achievements, [this] { enter(); });
}

// The clips are placed anew on each visit, so the page, the tapped row and the handlers are all
// set again.
void AchievementList::enter() {
  AchieveM_ = context_.screens.place(shell::Layer::Screen, "achieve_mc", "AchieveM");
  mcContainer_ = AchieveM_["LMKmc1.mcContainer"];
  page_ = 0;
  tappedRow_ = 0;
  context_.coinTexts.add(AchieveM_["coins_mc.txtCoins"]);
  AchieveM_["close_btn"].on(On::Press, "close", [this] {
    context_.sounds.btnSoundFun();
    context_.screens.go(shell::Screen::Title);
  });
  AchieveM_["Ar_Left"].on(On::Click, "scroll", [this] { scrollBy(-1); });
  AchieveM_["Ar_Right"].on(On::Click, "scroll", [this] { scrollBy(1); });
  drawRows();
  drawArrows();
  context_.store.MainStorage();
}

void AchievementList::drawRows() {
  for (int id = 1; id <= kAchievementCount; ++id) {
    const bool reached = achievements_.isReached(id);
    // Claimed has to be asked first: claiming leaves the id in the reached list too. A row that is
    // both gets frame 3, one only reached gets frame 2.
    const Look look = achievements_.isClaimed(id) ? Claimed : reached ? Reached : Locked;
    if (reached) context_.state.Arr_isAchieve.add(id);

    mcContainer_[fmt::format("a{}", id)].gotoAndStop(look);
    const Clip row = mcContainer_[fmt::format("fmc{}", id)];
    row["Rtxt"].setText(std::to_string(kAchievementReward));
    row.gotoAndStop(look);
    // Only the row goes away once claimed; its badge stays, on the Claimed frame.
    row.setVisible(look != Claimed);
    row.setHandCursor(look == Reached);
    row.on(On::Press, "rowTapped", [this, id] { rowTapped(id); });
  }
}

// Hiding the arrows at the ends is what keeps page_ within 0 to 3. scrollBy() does not check it,
// and kPageY.at() would throw.
void AchievementList::drawArrows() const {
  AchieveM_["Ar_Left"].setVisible(page_ > 0);
  AchieveM_["Ar_Right"].setVisible(page_ < kLastPage);
}

void AchievementList::scrollBy(int pages) {
  context_.sounds.btnSoundFun();
  page_ += pages;
  // Input stays off until the tween arrives, so a second click cannot change page_ halfway. Going
  // from page 1 to 2 shows frame 3 of the page marks at once and ends with the list at -920.
  AchieveM_.setAllInputEnabled(false);
  AchieveM_["pages"].gotoAndStop(page_ + 1);
  drawRows();
  const auto arrived = [this] {
    AchieveM_.setAllInputEnabled(true);
    drawArrows();
  };
  context_.screens.scope().tween(mcContainer_, kScrollTime, {.y = kPageY.at(page_)}, arrived);
}

void AchievementList::rowTapped(int id) {
  tappedRow_ = id;
  // A claimed row passes this test as well, but claim() turns it down, so a second tap pays
  // nothing.
  if (!achievements_.isReached(id)) return;
  context_.sounds.btnSoundFun();
  AchieveSuccess();
}

void AchievementList::AchieveSuccess() {
  achievements_.claim(tappedRow_);
  drawRows();  // also if the popup has claimed it meanwhile
}

}  // namespace economy
