// What is found out about rendered pixels, and how they are stored.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pack {

using platform::Area;
using platform::Bitmap;

Bitmap cropped(const Bitmap& bitmap, const Area& box);
// The box of the pixels within `box` that are at least this opaque.
Area ink(const Bitmap& bitmap, const Area& box, int minAlpha = 1);
// Boxes on a grid of `block` pixels that hold all the ink within `box` and no wide empty stretch.
std::vector<Area> islands(const Bitmap& bitmap, const Area& box, int block);
std::string toWebp(const Bitmap& bitmap);

}  // namespace pack
