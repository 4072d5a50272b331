// The choice of player and the leaderboard, for game services that bring no screens of their own.
#include "services/PlayerPanels.h"

#include <string>

#include "shell/Notices.h"

namespace services {
namespace {

using platform::Player;
using shell::Layer;
using stage::On;

// Shared by both panels, so a card and a leaderboard row need the same children: `portrait`,
// `playerName` and `tally.score`. The player's number is also the portrait's frame.
void fill(const stage::Clip& entry, const Player& player) {
  entry["portrait"].gotoAndStop(player.number);
  entry["playerName"].setArguments({std::to_string(player.number)});
  entry["tally.score"].setText(std::to_string(player.score));
}

}  // namespace

void PlayerPanels::choosePlayer(const std::vector<Player>& players,
                                std::function<void(std::optional<int>)> onChosen) {
  const stage::Clip panel = context_.screens.place(Layer::Popups, "playerChoice", "playerChoice");
  // Both ways out of the panel go through here. The panel is removed before the callback runs, so
  // whatever that places does not meet the old panel. The callback is captured by value because
  // the parameter is gone by the time of a click.
  const auto answer = [this, panel, onChosen](std::optional<int> number) {
    context_.sounds.btnSoundFun();
    panel.remove();
    onChosen(number);
  };
  // Closing still answers, with no number, so the caller learns that nobody was chosen.
  panel["btnClose"].on(On::Click, "close", [answer] { answer(std::nullopt); });
  for (const Player& player : players) {
    const stage::Clip card = panel["player" + std::to_string(player.number)];
    fill(card, player);
    card["tally"].setVisible(player.exists);
    card["vacant"].setVisible(!player.exists);
    // A vacant place can be chosen too; its number is passed on like any other.
    card.on(On::Click, "choose", [answer, number = player.number] { answer(number); });
  }
}

// The order of the list is the ranking: its first player goes to `row1`. Only rows that get a
// player are shown here.
void PlayerPanels::showLeaderboard(const std::vector<Player>& ranking) {
  const stage::Clip panel = context_.screens.place(Layer::Panels, "leaderboard", "leaderboard");
  panel["btnClose"].on(On::Click, "close", [this, panel] {
    context_.sounds.btnSoundFun();
    panel.remove();
  });
  int rank = 0;
  for (const Player& player : ranking) {
    const stage::Clip row = panel["row" + std::to_string(++rank)];
    row.show();
    row["own"].setVisible(player.isSignedIn);
    fill(row, player);
  }
}

void PlayerPanels::showRepairAdvice() { shell::showNotice(context_, "accountFolderMissing"); }

}  // namespace services
