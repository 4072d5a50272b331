// The promises that art from a file must keep before clips are built from it.
#pragma once

#include "stage/Art.h"

namespace stage {

// Throws PackageError on a dangling index, a frame off its timeline, an absurd size, or parts that
// nest too deeply or multiply into too many instances.
void checkArt(const Art& art);

}  // namespace stage
