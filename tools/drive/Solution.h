// A level's walkthrough, as written in its solution file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct SolutionStep {
  struct Reached {
    std::string variable;
    int value = 0;
  };
  // It is done once any of these variables of the level has reached its value.
  std::vector<Reached> done;
  std::vector<std::string> commands;
};

std::vector<SolutionStep> readSolution(int level);
// The levels that have a solution file, in order.
std::vector<int> levelsWithSolution();

}  // namespace drive
