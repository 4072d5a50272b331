// The folder that stands in for a game-services network: players, scores and saved games as files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"

namespace platform {

// Every call may be slow, and none throws. docs/services.md shows the files.
class CloudFolder {
 public:
  static constexpr int kPlayers = 4;
  static constexpr std::size_t kMaxSaveSize = 3 << 20;

  CloudFolder(std::filesystem::path root, std::string leaderboardId)
      : root_(std::move(root)), leaderboardId_(std::move(leaderboardId)) {}

  // Whether the folder is there or can be made. On a drive that is not connected it cannot.
  bool isReachable() const;
  // All `kPlayers` of them, by number.
  std::vector<Player> players() const;
  // Makes the player's folder if need be.
  bool enrol(int player) const;
  bool submitScore(int player, int score) const;

  std::optional<std::vector<SavedGame>> list(int player) const;
  std::optional<SavedGame> open(SavedGame game) const;
  // Fails if the game exists.
  std::optional<SavedGame> create(SavedGame game) const;
  GameServices::SaveStatus save(const SavedGame& game) const;

 private:
  std::filesystem::path folderOf(int player) const;
  std::filesystem::path fileOf(const SavedGame& game) const;
  std::filesystem::path scoreFile(int player) const;
  int scoreOf(int player) const;

  std::filesystem::path root_;
  std::string leaderboardId_;
};

}  // namespace platform
