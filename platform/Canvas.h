// A surface that bitmaps are composed on: what a window shows, or a picture off the screen.
#pragma once

#include <filesystem>
#include <span>
#include <utility>

#include "platform/Bitmap.h"

namespace platform {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Composes on the processor, so that every machine, with or without a graphics card, and every
// test sees the same pixels.
class Canvas {
 public:
  // Starts transparent.
  Canvas(int width, int height) : bitmap_(width, height) {}

  int width() const { return bitmap_.width(); }
  int height() const { return bitmap_.height(); }
  Area area() const { return bitmap_.area(); }
  const Bitmap& bitmap() const { return bitmap_; }
  Bitmap takeBitmap() && { return std::move(bitmap_); }

  void fill(Area area, Bitmap::Pixel colour);
  // Lays `source` over the pixels of `clip`, filtered. A source that is not turned carries its edge
  // pixels on to the border of `clip`, so that enlarged pictures meet without a seam; a turned one
  // has smooth edges.
  void draw(const Bitmap& source, const Transform& toCanvas, Area clip, double alpha = 1);

  // A fill where it has no source, else a draw.
  struct Step {
    const Bitmap* source = nullptr;
    Transform toCanvas;
    Area clip;
    double alpha = 1;
    Bitmap::Pixel colour = 0;
  };
  // Takes the steps in order, with the very pixels that fill() and draw() would give. A large task
  // is shared by a few threads, each taking bands of whole rows: the filter reads each row of the
  // canvas afresh from the transform, whatever row a band starts on.
  void compose(std::span<const Step> steps);

  // The box around all that was drawn since the last call.
  Area takeChanged() { return std::exchange(changed_, {}); }

  // Throws std::runtime_error.
  void savePng(const std::filesystem::path& file) const;

 private:
  void fillPart(Area area, Bitmap::Pixel colour);
  void drawPart(const Bitmap& source, const Transform& toCanvas, Area clip, double alpha);

  Bitmap bitmap_;
  Area changed_;
};

}  // namespace platform
