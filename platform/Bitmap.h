// Pixels in memory, and rectangles of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A rectangle of whole pixels. Its right and bottom edges are outside it.
struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  // Also true for edges that have crossed, which intersected() gives for areas that lie apart.
  bool empty() const { return right <= left || bottom <= top; }
  // Touching is not overlapping: 0 to 10 and 10 to 20 meet in 10 to 10, which is empty.
  bool overlaps(const Area& other) const { return !intersected(other).empty(); }
  // An empty area counts as contained only if its edges come through the intersection unchanged.
  bool contains(const Area& other) const { return intersected(other) == other; }
  Area grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  Area shifted(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
  // Areas that lie apart give crossed edges: 0 to 10 with 20 to 30 makes left 20 and right 10, a
  // width of -10. Check empty() before using the size.
  Area intersected(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  Area united(const Area& other) const {
    // An empty area must not pull the box towards its corner, so a default Area can start off a
    // running union.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const Area&) const = default;
};

class Bitmap {
 public:
  // 0xAARRGGBB, the colours multiplied by the alpha.
  using Pixel = std::uint32_t;

  Bitmap() = default;
  // Starts transparent.
  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Area area() const { return {0, 0, width_, height_}; }
  bool empty() const { return pixels_.empty(); }
  // Rows are packed without padding, so 100 pixels take 400 bytes.
  int rowBytes() const { return width_ * static_cast<int>(sizeof(Pixel)); }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

  // Row by row from the top.
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }
  // x and y must lie inside area(). With a width of 10, (3, 2) is element 23.
  Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
