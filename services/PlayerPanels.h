// The choice of player and the leaderboard, for game services that bring no screens of their own.
#pragma once

#include "platform/GameServices.h"
#include "shell/Context.h"

namespace services {

class PlayerPanels : public platform::ServiceScreens {
 public:
  explicit PlayerPanels(const shell::Context& context) : context_(context) {}

  void choosePlayer(const std::vector<platform::Player>& players,
                    std::function<void(std::optional<int>)> onChosen) override;
  void showLeaderboard(const std::vector<platform::Player>& ranking) override;
  void showRepairAdvice() override;

 private:
  shell::Context context_;
};

}  // namespace services
