// Chance that falls alike for a seed on every machine, which the standard distributions do not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "stage/Geometry.h"

namespace drive {

class Dice {
 public:
  // A seed below 2^32 starts the generator itself, so that those walks stay as they were; a
  // larger one is spread over its state, so that no two seeds fall alike.
  explicit Dice(std::uint64_t seed) : random_(start(seed)) {}

  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(std::size_t times) { return below(times) == 0; }
  const auto& among(const auto& choices) { return choices[below(std::size(choices))]; }
  stage::Point anywhere() {
    return {1.0 * below(stage::kStageRect.width), 1.0 * below(stage::kStageRect.height)};
  }

 private:
  static std::mt19937 start(std::uint64_t seed) {
    if (seed <= UINT32_MAX) return std::mt19937(static_cast<std::uint32_t>(seed));
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
  }

  std::mt19937 random_;
};

}  // namespace drive
