// Composition through pixman, whose filtered and blended copies use the processor's vector units.
#include "platform/Canvas.h"

#include <fmt/core.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Owned.h"

namespace platform {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

// Fills write pixels directly, while draws wrap both bitmaps in pixman images that borrow their
// memory, so a bitmap must outlive its view. A draw inverts its transform, because pixman asks
// which source point belongs to each canvas pixel. fillPart() and drawPart() change pixels only;
// the public methods record the changed box, which lets compose() run the parts on several threads
// without sharing that field.
Image viewOf(const Bitmap& bitmap) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(),
                                        const_cast<Bitmap::Pixel*>(bitmap.pixels().data()),
                                        bitmap.rowBytes()));
}

// Nothing when there is nothing to fade.
Image fadeMask(double alpha) {
  // A null mask makes pixman lay the source at full strength.
  if (alpha >= 1) return nullptr;
  // Only the alpha of the mask matters here: 0.5 gives 32767 of 65535, and a negative value counts
  // as 0.
  const pixman_color_t colour{.alpha = static_cast<std::uint16_t>(std::max(alpha, 0.0) * 0xFFFF)};
  return Image(pixman_image_create_solid_fill(&colour));
}

// Nothing for a transform that squeezes the source to nothing.
std::optional<pixman_transform_t> inverseOf(const Transform& t) {
  // Doubling with tx = 10 inverts to x / 2 - 5, so canvas x 30 reads source x 10.
  const pixman_f_transform forward{{{t.a, t.c, t.tx}, {t.b, t.d, t.ty}, {0, 0, 1}}};
  pixman_f_transform backward;
  pixman_transform_t fixed;
  // The second step also fails for values too large for pixman's 16.16 fixed-point numbers.
  if (!pixman_f_transform_invert(&backward, &forward) ||
      !pixman_transform_from_pixman_f_transform(&fixed, &backward)) {
    return std::nullopt;
  }
  return fixed;
}

// True when source pixels fall exactly on canvas pixels, so that no filtering is needed.
bool isWholeShift(const pixman_transform_t& t) {
  const auto& m = t.matrix;
  return m[0][0] == pixman_fixed_1 && m[1][1] == pixman_fixed_1 && m[0][1] == 0 && m[1][0] == 0 &&
         pixman_fixed_frac(m[0][2]) == 0 && pixman_fixed_frac(m[1][2]) == 0;
}

// Fixed, so that the bands do not depend on the number of threads.
constexpr int kBandRows = 32;
// The calling thread works as well, so at most four share a task.
constexpr unsigned kMaxHelperThreads = 3;
// Below this many pixels to lay, a thread would take longer to start than to help.
constexpr long kPixelsWorthSharing = 400'000;

}  // namespace

void Canvas::fill(Area area, Bitmap::Pixel colour) {
  fillPart(area, colour);
  changed_ = changed_.united(area.intersected(this->area()));
}

void Canvas::draw(const Bitmap& source, const Transform& toCanvas, Area clip, double alpha) {
  drawPart(source, toCanvas, clip, alpha);
  // Takes in the whole visible clip, even where the source leaves pixels as they were.
  if (!source.empty() && inverseOf(toCanvas)) changed_ = changed_.united(clip.intersected(area()));
}

void Canvas::compose(std::span<const Step> steps) {
  Area all;
  long pixels = 0;
  for (const Step& step : steps) {
    const Area clip = step.clip.intersected(area());
    all = all.united(clip);
    pixels += static_cast<long>(clip.width()) * clip.height();
  }
  if (all.empty()) return;
  // Rounds up: 70 rows make 3 bands, the last with 6 rows.
  const int bandCount = (all.height() + kBandRows - 1) / kBandRows;
  std::atomic<int> next = 0;
  const auto work = [&] {
    // The atomic counter hands out each band once, and bands share no rows, so the threads need no
    // lock for the pixels.
    for (int band; (band = next++) < bandCount;) {
      const int top = all.top + band * kBandRows;
      const Area rows{all.left, top, all.right, std::min(top + kBandRows, all.bottom)};
      // Each band runs through the steps in their order, so later steps still cover earlier ones.
      for (const Step& step : steps) {
        const Area clip = step.clip.intersected(rows);
        if (!step.source) {
          fillPart(clip, step.colour);
        } else {
          drawPart(*step.source, step.toCanvas, clip, step.alpha);
        }
      }
    }
  };
  // With 8 hardware threads and 3 bands this gives 2 helpers. hardware_concurrency() may return 0
  // if the number is unknown; the unsigned subtraction then wraps to a huge value and the other
  // limits decide.
  const unsigned helperCount =
      pixels < kPixelsWorthSharing
          ? 0
          : std::min({kMaxHelperThreads, std::thread::hardware_concurrency() - 1,
                      static_cast<unsigned>(bandCount - 1)});
  std::vector<std::jthread> helpers(helperCount);
  for (std::jthread& helper : helpers) helper = std::jthread(work);
  work();
  // Destroying a jthread joins it. This must come before the return, as the helpers use locals of
  // this call.
  helpers.clear();
  changed_ = changed_.united(all);
}

void Canvas::fillPart(Area area, Bitmap::Pixel colour) {
  area = area.intersected(this->area());
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom; ++y) {
    // Replaces the pixels without blending, so a transparent colour erases.
    std::fill_n(&bitmap_.at(area.left, y), area.width(), colour);
  }
}

void Canvas::drawPart(const Bitmap& source, const Transform& toCanvas, Area clip, double alpha) {
  clip = clip.intersected(area());
  const auto toSource = inverseOf(toCanvas);
  if (clip.empty() || source.empty() || !toSource) return;

  const Image from = viewOf(source);
  int x = clip.left;
  int y = clip.top;
  if (isWholeShift(*toSource)) {
    // The shift goes into the source position instead of a transform: for a picture placed at x 40
    // and a clip starting at 50, reading starts at 50 - 40 = 10.
    x += pixman_fixed_to_int(toSource->matrix[0][2]);
    y += pixman_fixed_to_int(toSource->matrix[1][2]);
  } else {
    // x and y stay canvas coordinates here, since the transform itself leads them into the source.
    pixman_image_set_transform(from.get(), &*toSource);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  // Scaling and mirroring leave b and c at 0, so they keep the padded edge.
  const bool turned = toCanvas.b != 0 || toCanvas.c != 0;
  pixman_image_set_repeat(from.get(), turned ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_OVER, from.get(), fadeMask(alpha).get(), viewOf(bitmap_).get(),
                           x, y, 0, 0, clip.left, clip.top, clip.width(), clip.height());
}

void Canvas::savePng(const std::filesystem::path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width()),
                .height = static_cast<png_uint_32>(height()),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 tells libpng that the rows are packed, as Bitmap keeps them.
  if (!png_image_write_to_file(&png, file.c_str(), 0, bitmap_.pixels().data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), png.message));
  }
}

}  // namespace platform
