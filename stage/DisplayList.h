// What the stage looks like at one moment, as a flat list for the renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stage/Art.h"
#include "stage/Package.h"

namespace stage {

struct Glow {
  std::uint32_t colour = 0xFFFFFF;  // 0xRRGGBB
  double alpha = 1;
  double blur = 6;  // reach, in stage pixels
  double strength = 2;
  bool inner = false;

  bool operator==(const Glow&) const = default;
};

// One picture or one text. Two equal sprites look the same.
struct Sprite {
  PackagePtr package;  // keeps `picture` and `style` alive
  const Picture* picture = nullptr;
  const TextStyle* style = nullptr;
  std::string text;
  LanguageIndex language = 0;

  Matrix toStage;  // of the picture's area or the text's box
  Rect crop = kStageRect;
  double alpha = 1;
  double brightness = 1;  // below 1 on a pressed button
  std::optional<Glow> glow;

  bool operator==(const Sprite&) const = default;
};

// Bottom first.
using DisplayList = std::vector<Sprite>;

}  // namespace stage
