// The rules that decide when the new-game promotion is shown.
#include <gtest/gtest.h>

#include "services/PromotionSchedule.h"

namespace services {
namespace {

class Schedule : public testing::Test {
 protected:
  // The session is counted even when the answer is false, which is what ends the loop below.
  // Day::Later keeps the first-day rules out of it.
  bool startShowsPopup() {
    state_.SessionNumber += 1;
    return schedule_.takeTurn(campaign_, Day::Later, "1.0");
  }

  shell::SharedState state_;
  PromotionSchedule schedule_{state_};
  Campaign campaign_{.isLaunched = true, .ChangeIdNewgame = "9", .MaxsessionIdNewgame = 2};
};

TEST_F(Schedule, CountsDaysFromTheFirstCheck) {
  constexpr double kStart = 1.7e12;
  // Age 0 has to come first, as that call fixes the start. With -5 first, 86'399'999 would lie
  // 86'400'004 ms after it and count as Day::Second.
  const std::pair<double, Day> cases[] = {{0, Day::First},
                                          {-5, Day::First},
                                          {86'399'999, Day::First},
                                          {86'400'000, Day::Second},
                                          {172'800'000, Day::Later}};
  for (const auto& [age, day] : cases) EXPECT_EQ(schedule_.dayAt(kStart + age), day) << age;
}

TEST_F(Schedule, FiveShowingsLeftOpenEndACampaignUntilOneSortsAfterIt) {
  state_.ChangeIdNewCheck = "9";
  std::vector<unsigned> showings;
  while (state_.SessionNumber < 30u) {
    if (!startShowsPopup()) continue;
    showings.push_back(state_.SessionNumber);
    state_.promoshowed = kPopupShown;
    schedule_.countUnanswered();
  }
  // With MaxsessionIdNewgame at 2, two sessions pass between showings: 1, then 4.
  EXPECT_EQ(showings, (std::vector<unsigned>{1, 4, 7, 10, 13}));

  // As text, "10" sorts before "9" and "91" after it. Session 31 is long past the showing at 13,
  // so the id causes the refusal, not the spacing.
  campaign_.ChangeIdNewgame = "10";
  EXPECT_FALSE(startShowsPopup());
  campaign_.ChangeIdNewgame = "91";
  EXPECT_TRUE(startShowsPopup());
}

TEST_F(Schedule, TheFirstDayWaitsForTheThirdLevelAndForcesOneShowingAVersion) {
  EXPECT_FALSE(schedule_.isGateOpen(campaign_, Day::First));
  EXPECT_TRUE(schedule_.isGateOpen(campaign_, Day::Second));
  state_.LearderValue = 3;
  EXPECT_TRUE(schedule_.isGateOpen(campaign_, Day::First));
  campaign_.PromoAirIDFullProm = kApplicationId;
  EXPECT_FALSE(schedule_.isGateOpen(campaign_, Day::Later));

  // kApplicationId still shuts the gate, so the one true below is the forced showing. The refusals
  // before it do not use it up.
  campaign_.isLaunched = false;
  EXPECT_FALSE(schedule_.takeTurn(campaign_, Day::First, "1.2.3"));
  EXPECT_FALSE(schedule_.takeTurn(campaign_, Day::Second, "1.2"));
  EXPECT_TRUE(schedule_.takeTurn(campaign_, Day::First, "1.2"));
  EXPECT_FALSE(schedule_.takeTurn(campaign_, Day::First, "1.2"));
}

}  // namespace
}  // namespace services
