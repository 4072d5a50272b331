// Finding and reading solution files.
#include "tools/drive/Solution.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "shell/Levels.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

// Turns a level's solution file into steps, each a condition with its commands. A line that starts
// at the margin opens a step, with the condition up to the colon and commands after it; an
// indented line adds commands to the step above. Level 7 is read from "level07/solution.txt". A
// missing file or a malformed condition throws a Failure.
std::filesystem::path fileOf(int level) {
  return fmt::format("{}/level{:02}/solution.txt", TESSIVAR_LEVELS_FOLDER, level);
}

// NAME >= NUMBER, or several of them joined by "or".
SolutionStep readCondition(const std::string& text) {
  SolutionStep step;
  std::istringstream words(text);
  // Starts as "or" to enter the loop. "a >= 1 or b >= 2" gives two entries, and any other word
  // after a number is refused.
  std::string joint = "or";
  while (joint == "or") {
    SolutionStep::Reached reached;
    std::string comparison;
    joint.clear();
    if (!(words >> reached.variable >> comparison >> reached.value) || comparison != ">=" ||
        (words >> joint && joint != "or")) {
      throw Failure(fmt::format("\"{}\" is not of the form NAME >= NUMBER [or ...]", text));
    }
    step.done.push_back(std::move(reached));
  }
  return step;
}

void readCommands(std::istream& line, SolutionStep& step) {
  for (std::string command; std::getline(line >> std::ws, command, ';');) {
    // Two semicolons in a row leave an empty command, which is skipped.
    if (command.empty()) continue;
    int times = 1;
    // "3xtap a" becomes "tap a" three times over: the digits before the "x" are the count, and
    // both are cut off.
    if (std::isdigit(static_cast<unsigned char>(command.front()))) {
      const std::size_t mark = command.find('x');
      times = toInt(command.substr(0, mark));
      command.erase(0, mark + 1);
    }
    step.commands.insert(step.commands.end(), times, command);
  }
}

}  // namespace

std::vector<SolutionStep> readSolution(int level) {
  std::ifstream file(fileOf(level));
  if (!file) throw Failure(fmt::format("level {} has no solution file", level));
  std::vector<SolutionStep> steps;
  for (std::string text; std::getline(file, text);) {
    // Drops a remark from "#" on; without one the whole line stays.
    text = text.substr(0, text.find('#'));
    if (text.find_first_not_of(' ') == text.npos) continue;
    std::istringstream line(text);
    if (text.front() != ' ' || steps.empty()) {
      std::string condition;
      // Only the first colon splits the line, so the one in a target such as "item:3" stays in its
      // command.
      std::getline(line, condition, ':');
      steps.push_back(readCondition(condition));
    }
    readCommands(line, steps.back());
  }
  return steps;
}

std::vector<int> levelsWithSolution() {
  std::vector<int> levels;
  for (int level = 1; level <= shell::kReleasedLevels; ++level) {
    // Only the file's existence is tested; its text is first parsed by `readSolution`.
    if (std::filesystem::exists(fileOf(level))) levels.push_back(level);
  }
  return levels;
}

}  // namespace drive
