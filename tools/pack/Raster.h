// Measures and draws SVG elements with librsvg. Both throw BadValue.
#pragma once

#include <string_view>

#include "platform/Bitmap.h"
#include "stage/Geometry.h"

namespace pack {

// The box of the shapes and their strokes. Filters may paint beyond it.
stage::Rect measure(std::string_view elements);

platform::Bitmap rasterise(std::string_view elements, const stage::Rect& window, double scale);

}  // namespace pack
