// What is done to a sprite's pixels before they are drawn: shading and glows.
#pragma once

#include "platform/Bitmap.h"
#include "stage/DisplayList.h"

namespace stage {

void applyBrightness(platform::Bitmap& bitmap, double brightness);

// How many pixels a glow spreads from an edge, at `scale` pixels to the stage pixel.
int glowReach(const Glow& glow, double scale);
// An outer glow needs a transparent margin of its reach.
void applyGlow(platform::Bitmap& bitmap, const Glow& glow, double scale);

}  // namespace stage
