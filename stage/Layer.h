// A sprite as it lies on the canvas, and what changed between two stacks of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "stage/DisplayList.h"

namespace stage {

// It points into no package, so it may outlive its sprite. Two equal layers look the same.
struct Layer {
  platform::Area shown;  // what it can change: its shape and glow, cropped
  platform::Area shape;  // what its pixels cover
  std::string source;    // the key of the picture or of the set text
  Matrix toCanvas;       // of the source's pixels
  double alpha = 1;
  double brightness = 1;
  std::optional<Glow> glow;
  bool opaque = false;  // nothing shows through its shape

  bool operator==(const Layer&) const = default;
};

// A few areas, none overlapping another, outside which the two stacks look the same.
std::vector<platform::Area> damageBetween(std::span<const Layer> before,
                                          std::span<const Layer> after);

}  // namespace stage
