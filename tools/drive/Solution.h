// A level's walkthrough, as written in its solution file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct SolutionStep {
  // It is done once the level's variable has reached the value.
  std::string variable;
  int value = 0;
  std::vector<std::string> commands;
};

std::vector<SolutionStep> readSolution(int level);
// The levels that have a solution file, in order.
std::vector<int> levelsWithSolution();

}  // namespace drive
