// Game services for the desktop, kept in a folder that several installations may share.
#include "platform/FolderGameServices.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Storage.h"

namespace platform {
namespace {

// Holds the signed-in player's number, or 0 after a sign-out.
constexpr std::string_view kAccountFile = "account.txt";

std::vector<Player> existing(std::vector<Player> players) {
  std::erase_if(players, [](const Player& player) { return !player.exists; });
  return players;
}

}  // namespace

FolderGameServices::FolderGameServices(Storage& storage, const Settings::Services& settings)
    : storage_(storage),
      folder_(settings.folder.empty() ? storage.folder() / "cloud" : settings.folder,
              settings.leaderboardId.empty() ? "completed-levels" : settings.leaderboardId) {
  const long stored = std::strtol(storage_.read(kAccountFile).bytes.c_str(), nullptr, 10);
  if (stored >= 1 && stored <= CloudFolder::kPlayers) player_ = static_cast<int>(stored);
}

// The job's result is an empty `Result`, which means failure, unless `player` is signed in from
// the call to the answer: nobody is handed the game of the player before.
template <class Result, class Job>
void FolderGameServices::runFor(int player, Job job, Answer<Result> onAnswer) {
  const bool allowed = isSignedIn() && player == player_;
  worker_.run([allowed, job = std::move(job)] { return allowed ? job() : Result(); },
              [this, player, onAnswer = std::move(onAnswer)](Result result) {
                onAnswer(player == player_ ? std::move(result) : Result());
              });
}

void FolderGameServices::checkAvailability(ServiceScreens& screens, Answer<bool> onAnswer) {
  screens_ = &screens;
  worker_.run([this] { return folder_.isReachable(); },
              [this, onAnswer = std::move(onAnswer)](bool reachable) {
                if (!reachable) screens_->showRepairAdvice();
                onAnswer(reachable);
              });
}

void FolderGameServices::signIn(SignIn how, Answer<bool> onAnswer) {
  const auto choose = [this, how, onAnswer](const std::vector<Player>& players) {
    if (const auto player = obviousPlayer(how, players)) return signInAs(*player, onAnswer);
    if (how == SignIn::Automatic) return onAnswer(false);
    screens_->choosePlayer(players, [this, onAnswer](std::optional<int> chosen) {
      chosen ? signInAs(*chosen, onAnswer) : onAnswer(false);
    });
  };
  worker_.run([this] { return folder_.players(); }, choose);
}

// A folder with one player belongs to somebody who has signed in on another installation. A new
// player is made only on request, and whoever has signed out here is always asked.
std::optional<int> FolderGameServices::obviousPlayer(SignIn how,
                                                     const std::vector<Player>& players) const {
  if (isSignedIn()) return player_;
  if (storage_.exists(kAccountFile)) return std::nullopt;
  const std::vector<Player> known = existing(players);
  if (known.size() == 1) return known.front().number;
  if (known.empty() && how == SignIn::OnRequest) return 1;
  return std::nullopt;
}

void FolderGameServices::signInAs(int player, Answer<bool> onAnswer) {
  worker_.run([this, player] { return folder_.enrol(player); },
              [this, player, onAnswer = std::move(onAnswer)](bool enrolled) {
                enrolled ? setPlayer(player) : screens_->showRepairAdvice();
                onAnswer(enrolled);
              });
}

void FolderGameServices::signOut(std::function<void()> onDone) {
  setPlayer(kNobody);
  // An empty job, so that the answer keeps its place in the order.
  worker_.run([] { return true; }, [onDone = std::move(onDone)](bool) { onDone(); });
}

void FolderGameServices::setPlayer(int player) {
  player_ = player;
  storage_.write(kAccountFile, std::to_string(player) + '\n');
}

void FolderGameServices::submitScore(int score) {
  runFor<bool>(
      player_, [this, player = player_, score] { return folder_.submitScore(player, score); },
      [](bool) {});
}

void FolderGameServices::showLeaderboard() {
  const auto show = [this](std::vector<Player> ranking) {
    // The signed-in player is always on it, unless the folder has gone.
    if (ranking.empty()) return screens_->showRepairAdvice();
    std::ranges::stable_sort(ranking, std::greater(), &Player::score);
    for (Player& player : ranking) player.isSignedIn = player.number == player_;
    screens_->showLeaderboard(ranking);
  };
  worker_.run([this] { return existing(folder_.players()); }, show);
}

void FolderGameServices::listSavedGames(Answer<std::optional<std::vector<SavedGame>>> onAnswer) {
  runFor(
      player_, [this, player = player_] { return folder_.list(player); }, std::move(onAnswer));
}

void FolderGameServices::openSavedGame(SavedGame game, Answer<std::optional<SavedGame>> onAnswer) {
  runFor(
      game.player, [this, game] { return folder_.open(game); }, std::move(onAnswer));
}

void FolderGameServices::createSavedGame(std::string name,
                                         Answer<std::optional<SavedGame>> onAnswer) {
  const SavedGame game{player_, std::move(name)};
  runFor(
      game.player, [this, game] { return folder_.create(game); }, std::move(onAnswer));
}

void FolderGameServices::save(SavedGame game, Answer<SaveStatus> onAnswer) {
  runFor(
      game.player, [this, game] { return folder_.save(game); }, std::move(onAnswer));
}

}  // namespace platform
