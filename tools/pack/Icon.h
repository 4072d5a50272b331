// The game's icon as the desktop's icon folders take it: one PNG for each size.
#pragma once

#include <filesystem>

namespace pack {

// Draws the whole of an SVG file into a square picture of `size` pixels. Throws
// std::runtime_error.
void writeIcon(const std::filesystem::path& svg, int size, const std::filesystem::path& png);

}  // namespace pack
