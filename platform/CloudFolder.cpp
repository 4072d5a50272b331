// The folder that stands in for a game-services network: players, scores and saved games as files.
#include "platform/CloudFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>

#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/Sha256.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SaveStatus = GameServices::SaveStatus;

constexpr auto kLockPatience = 5s;
constexpr std::size_t kMaxScoreSize = 32;
constexpr const char* kSaveExtension = ".json";

bool isFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// Keeps other installations from writing to the folder for as long as it lives. False if it fails.
Descriptor lock(const fs::path& folder) {
  Descriptor held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
  // A drive that knows no locks refuses with another error, and is used without one.
  while (held && ::flock(held.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    if (std::chrono::steady_clock::now() > deadline) return Descriptor(-1);
    std::this_thread::sleep_for(10ms);
  }
  return held;
}

}  // namespace

fs::path CloudFolder::folderOf(int player) const {
  return root_ / ("player-" + std::to_string(player));
}

fs::path CloudFolder::fileOf(const SavedGame& game) const {
  return folderOf(game.player) / (game.name + kSaveExtension);
}

fs::path CloudFolder::scoreFile(int player) const {
  return folderOf(player) / (leaderboardId_ + ".score");
}

bool CloudFolder::isReachable() const {
  std::error_code error;
  if (fs::exists(root_, error)) return isFolder(root_);
  return isFolder((root_ / "..").lexically_normal());
}

std::vector<Player> CloudFolder::players() const {
  std::vector<Player> players;
  for (int number = 1; number <= kPlayers; ++number) {
    players.push_back({number, isFolder(folderOf(number)), scoreOf(number)});
  }
  return players;
}

bool CloudFolder::enrol(int player) const {
  std::error_code ignored;
  fs::create_directory(root_, ignored);
  fs::create_directory(folderOf(player), ignored);
  return isFolder(folderOf(player));
}

int CloudFolder::scoreOf(int player) const {
  const std::string text = readFile(scoreFile(player), kMaxScoreSize).bytes;
  int score = 0;
  std::from_chars(text.data(), text.data() + text.size(), score);
  return std::max(score, 0);
}

bool CloudFolder::submitScore(int player, int score) const {
  const Descriptor held = lock(folderOf(player));
  if (!held) return false;
  return score <= scoreOf(player) || writeFile(scoreFile(player), std::to_string(score) + '\n');
}

std::optional<std::vector<SavedGame>> CloudFolder::list(int player) const {
  if (!enrol(player)) return std::nullopt;
  // Waiting for a writer here spares the caller a conflict later.
  const Descriptor held = lock(folderOf(player));
  if (!held) return std::nullopt;
  std::vector<SavedGame> games;
  std::error_code error;
  for (fs::directory_iterator entry(folderOf(player), error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& file = entry->path();
    if (file.extension() == kSaveExtension) games.push_back({player, file.stem().string()});
  }
  if (error) return std::nullopt;
  return games;
}

// A digest makes a better revision than a counter, which two copies of a synced folder could each
// raise to the same number.
std::optional<SavedGame> CloudFolder::open(SavedGame game) const {
  FileContents stored = readFile(fileOf(game), kMaxSaveSize);
  if (!stored) return std::nullopt;
  game.revision = sha256(stored.bytes);
  game.content = std::move(stored.bytes);
  return game;
}

std::optional<SavedGame> CloudFolder::create(SavedGame game) const {
  const Descriptor held = lock(folderOf(game.player));
  if (!held || !readFile(fileOf(game), 0).missing() || !writeFile(fileOf(game), "")) {
    return std::nullopt;
  }
  return open(std::move(game));
}

SaveStatus CloudFolder::save(const SavedGame& game) const {
  const Descriptor held = lock(folderOf(game.player));
  if (!held || game.content.size() > kMaxSaveSize) return SaveStatus::Failed;
  const std::optional<SavedGame> stored = open(game);
  if (!stored || stored->revision != game.revision) return SaveStatus::Conflict;
  if (!writeFile(fileOf(game), game.content)) return SaveStatus::Failed;
  if (!game.description.empty()) {
    writeFile(fileOf(game).replace_extension(".txt"), game.description + '\n');
  }
  return SaveStatus::Saved;
}

}  // namespace platform
