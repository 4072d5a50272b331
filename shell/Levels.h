// Level numbers and the names that are built from them.
#pragma once

#include <string>

namespace shell {

inline constexpr int kReleasedLevels = 301;
// The levels up to this one ship with the game; the others are downloaded.
inline constexpr int kOfflineFileCount = 26;

constexpr bool isLevel(int level) { return level >= 1 && level <= kReleasedLevels; }
constexpr bool isShipped(int level) { return level <= kOfflineFileCount; }

// A level's key in its range record and in the map of completed levels.
inline std::string gameKey(int level) { return "Game" + std::to_string(level); }
// A level's key for its package version, in the main record and in the version document.
inline std::string versionKey(int level) { return "L" + std::to_string(level); }
inline std::string levelPackageName(int level) { return "Tessivar_" + std::to_string(level); }

// How the lists of paid help name a level's hint or puzzle: level 12, puzzle 3 is "123".
inline std::string assistKey(int level, int id) {
  return std::to_string(level) + std::to_string(id);
}

}  // namespace shell
