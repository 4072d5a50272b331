// Following a level's solution from whatever state the level is in.
#include "tools/drive/LevelPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "record/Value.h"
#include "shell/Shell.h"
#include "tools/drive/Buttons.h"
#include "tools/drive/Solution.h"

namespace drive {
namespace {

// Plays a loaded level to its end from its solution file. No progress is remembered: each step
// closes popups, returns to a room, reads the solution again and picks the first step whose
// condition the level's variables do not yet meet. Its commands then run through the driver, and
// the condition is checked once more. Solving repeats this until the level is complete, so it can
// start from a half-played state. The limit of 16 bounds the loops that close popups and walk back
// to a room.
constexpr int kMostLayers = 16;

// One reached variable is enough. A bool counts as 0 or 1, so a true flag meets ">= 1".
bool isDone(const SolutionStep& step, const engine::Level& level) {
  return std::ranges::any_of(step.done, [&](const SolutionStep::Reached& reached) {
    const record::Value value = level.data()[reached.variable];
    return (value.isBool() ? value.asBool() : value.asInt()) >= reached.value;
  });
}

}  // namespace

engine::Level& LevelPlayer::level() const {
  const shell::LoadedLevel& loaded = driver_.shell().level;
  if (!loaded) throw Failure("no level is loaded");
  return *loaded.operator->();
}

void LevelPlayer::dismiss() const {
  for (int layer = 0; layer < kMostLayers; ++layer) {
    driver_.settle();
    if (isComplete()) return;
    // At most one tap per pass, shell popups first. The next pass settles again before looking for
    // another layer.
    if (!driver_.tapFirst(kShellDismissals) && !driver_.tapFirst(kLevelDismissals)) return;
  }
  throw Failure("a popup does not close");
}

void LevelPlayer::returnToRoom() const {
  for (int layer = 0; layer < kMostLayers; ++layer) {
    dismiss();
    if (isComplete() || level().scene().starts_with("main")) return;
    if (!driver_.tapFirst(kWaysToRoom)) break;
  }
  throw Failure(fmt::format("there is no way from \"{}\" to a room", level().scene()));
}

void LevelPlayer::step() const {
  returnToRoom();
  if (isComplete()) return;
  const auto steps = readSolution(driver_.shell().level.commonObj.current_Level);
  const auto next = std::ranges::find_if(steps, [&](auto& each) { return !isDone(each, level()); });
  if (next == steps.end()) throw Failure("every step is done, but the level is not complete");

  const SolutionStep::Reached& aim = next->done.front();
  const std::string name = fmt::format("the step to {} >= {}", aim.variable, aim.value);
  try {
    for (const std::string& command : next->commands) {
      driver_.run(command);
      // A popup raised by one command would cover the targets of the next.
      dismiss();
      afterCommand();
    }
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}, in \"{}\": {}", name, level().scene(), failure.what()));
  }
  if (!isComplete() && !isDone(*next, level())) throw Failure(name + " did not get there");
}

void LevelPlayer::solve() const {
  // A finger left down by an earlier command would spoil the first tap.
  if (driver_.stage().isPressed()) driver_.release();
  while (!isComplete()) step();
}

}  // namespace drive
