// Chance that falls alike for a seed on every machine, which the standard distributions do not.
#pragma once

#include <cstddef>
#include <random>

#include "stage/Geometry.h"

namespace drive {

class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(std::size_t times) { return below(times) == 0; }
  const auto& among(const auto& choices) { return choices[below(std::size(choices))]; }
  stage::Point anywhere() {
    return {1.0 * below(stage::kStageRect.width), 1.0 * below(stage::kStageRect.height)};
  }

 private:
  std::mt19937 random_;
};

}  // namespace drive
