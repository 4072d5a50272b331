// Where a clip stands and how it gets from one stance to the next.
#pragma once

#include <cstdint>

#include "stage/Geometry.h"

namespace stage {

// Out is the quadratic ease-out; Back overshoots; Step jumps at the end.
enum class Ease : std::uint8_t { Linear, In, Out, InOut, Back, Bounce, Step };

// The share of the way covered after the share `time` (0 to 1) of the duration.
double eased(Ease ease, double time);

struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;

  Matrix matrix() const;
  // Offsets and rotation add up; scales and alpha multiply.
  Pose changedBy(const Pose& change) const;
  Pose towards(const Pose& target, double share) const;
  bool operator==(const Pose&) const = default;
};

}  // namespace stage
