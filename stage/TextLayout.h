// Sets a text in its box: shaped for its language, wrapped, shrunk to fit and centred vertically.
#pragma once

#include <string_view>

#include "stage/Art.h"
#include "stage/Raster.h"

namespace stage {

struct TextMeasure {
  double size = 0;    // after shrinking
  bool fits = false;  // false when it overflows even at the smallest size
  int lines = 0;
  int missingGlyphs = 0;
};

TextMeasure measure(const TextStyle& style, std::string_view text, LanguageIndex language);

// The text at `scale` pixels to the stage pixel, placed from the origin of the style's box's
// coordinates. Its lines break in the same places at every scale.
Raster renderText(const TextStyle& style, std::string_view text, LanguageIndex language,
                  Point scale);

}  // namespace stage
