// Packages of a few pictures, made in memory.
#pragma once

#include <string>
#include <vector>

#include "stage/DisplayList.h"

namespace stage {

struct EncodedPicture {
  std::string webp;
  Rect area;
};

// A picture in one colour, 0xAARRGGBB, at the packer's resolution.
EncodedPicture plainPicture(Rect area, std::uint32_t colour);
// Opaque, of single white pixel columns on black, every `period`-th one.
EncodedPicture stripedPicture(Rect area, int period);

// One sprite for each picture, all of one package.
DisplayList spritesOf(const std::vector<EncodedPicture>& pictures);

}  // namespace stage
