// A bitmap together with the place where it belongs.
#pragma once

#include "platform/Bitmap.h"

namespace stage {

struct Raster {
  platform::Bitmap bitmap;
  int left = 0;
  int top = 0;

  platform::Area area() const { return {left, top, left + bitmap.width(), top + bitmap.height()}; }
};

}  // namespace stage
