// Rendered pixels, and what is found out about them before they are stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive, like the bottom
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  long size() const { return static_cast<long>(width()) * height(); }
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelBox&) const = default;
};

struct Bitmap {
  Bitmap(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  int width;
  int height;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, premultiplied

  PixelBox box() const { return {0, 0, width, height}; }
  int alpha(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] >> 24; }
  Bitmap cropped(const PixelBox& box) const;
  // The box of the pixels within `box` that are at least this opaque.
  PixelBox ink(const PixelBox& box, int minAlpha = 1) const;
  // Boxes on a grid of `block` pixels that hold all the ink within `box`, and no wide empty
  // stretch.
  std::vector<PixelBox> islands(const PixelBox& box, int block) const;
};

std::string toWebp(const Bitmap& bitmap);

}  // namespace pack
