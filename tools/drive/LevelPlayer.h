// Plays the loaded level by pointer input alone: by its solution, by its hints, or at random.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Level.h"
#include "tools/drive/Driver.h"

namespace drive {

class LevelPlayer {
 public:
  explicit LevelPlayer(Driver& driver) : driver_(driver) {}

  // Fails when no level is loaded.
  engine::Level& level() const;
  bool isComplete() const { return level().scene() == "cong"; }

  // Closes every popup and panel, declining what it offers.
  void dismiss() const;
  void returnToRoom() const;
  // Performs the first step of the solution that is not done.
  void step() const;
  void solve() const;

  // Runs after each command of a step has settled.
  std::function<void()> afterCommand = [] {};

 private:
  Driver& driver_;
};

void followHints(Driver& driver);
void monkey(Driver& driver, std::uint64_t seed, int count);
void writeContactSheet(Driver& driver, const std::filesystem::path& file);

}  // namespace drive
