// How the levels fall into three sets, and a set into the pages of the map.
#pragma once

#include <algorithm>

#include "shell/Levels.h"

namespace menus {

inline constexpr int kSetCount = 3;
inline constexpr int kPagesPerSet = 10;
inline constexpr int kLevelsPerPage = 10;
inline constexpr int kLevelsPerSet = kPagesPerSet * kLevelsPerPage;

struct LevelRange {
  int first;
  int last;
};

// Sets, and the pages of a set, count from 1. The very last page holds one level more.
constexpr LevelRange levelsOf(int set, int page) {
  const int last = (set - 1) * kLevelsPerSet + page * kLevelsPerPage;
  const bool isVeryLast = set == kSetCount && page == kPagesPerSet;
  return {last - kLevelsPerPage + 1, isVeryLast ? shell::kReleasedLevels : last};
}

constexpr LevelRange levelsOf(int set) {
  return {levelsOf(set, 1).first, levelsOf(set, kPagesPerSet).last};
}

constexpr int setOf(int level) { return std::min((level - 1) / kLevelsPerSet + 1, kSetCount); }

constexpr int pageOf(int level) {
  return std::min((level - levelsOf(setOf(level)).first) / kLevelsPerPage + 1, kPagesPerSet);
}

}  // namespace menus
