// Wraps elements into a document no larger than what is wanted, for filters cost by its size.
#include "tools/pack/Raster.h"

#include <librsvg/rsvg.h>

#include "platform/Owned.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

using platform::Owned;

// Renders fragments of SVG by wrapping them in a small document and handing that to librsvg.
// `load` builds and parses the document for both `measure`, which views the elements unscaled, and
// `rasterise`, which moves and scales a window of them onto a bitmap. librsvg's errors end in
// `fail`, which turns them into BadValue.
constexpr double kMaxSide = 16'383;  // WebP's limit
// A bound of its own, since two sides within kMaxSide could still make 268 million pixels.
constexpr double kMaxPixels = 64e6;

using Handle = Owned<RsvgHandle, g_object_unref>;

// Takes ownership of the error, which is freed once its message has been formatted into the
// exception.
[[noreturn]] void fail(GError* error) {
  const Owned<GError, g_error_free> owner(error);
  throw BadValue("it cannot be rendered: {}", error ? error->message : "no reason given");
}

// The inner viewport makes percentages those of the stage.
Handle load(std::string_view elements, const stage::Matrix& view, const RsvgRectangle& size) {
  // A nested <svg> clips to its viewport by default, so without the visible overflow whatever lies
  // outside the stage would be lost.
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><g transform="{}">)"
      R"(<svg width="{}" height="{}" overflow="visible" font-family="sans-serif">{}</svg></g></svg>)",
      size.width, size.height, toTransform(view), stage::kStageRect.width, stage::kStageRect.height,
      elements);
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                          document.size(), &error));
  if (!handle) fail(error);
  return handle;
}

}  // namespace

stage::Rect measure(std::string_view elements) {
  // Document and viewport are both 1x1 and the view is the identity, so librsvg scales nothing and
  // the box comes back in the elements' own coordinates.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(load(elements, {}, viewport).get(), nullptr, &viewport,
                                          &ink, nullptr, &error)) {
    fail(error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

platform::Bitmap rasterise(std::string_view elements, const stage::Rect& window, double scale) {
  const RsvgRectangle size{0, 0, std::round(window.width * scale),
                           std::round(window.height * scale)};
  if (std::max(size.width, size.height) > kMaxSide || size.width * size.height > kMaxPixels) {
    throw BadValue("a picture of {}x{} pixels is too large", size.width, size.height);
  }
  // Brings the window's corner to pixel 0,0. With a window at -10,20 and a scale of 2 the offsets
  // are 20 and -40, and -10 * 2 + 20 = 0.
  const stage::Matrix view{scale, 0, 0, scale, -window.x * scale, -window.y * scale};
  platform::Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
  // The surface borrows the bitmap's memory and does not own it, so the bitmap must stay in place
  // while cairo draws.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32, bitmap.width(),
      bitmap.height(), bitmap.rowBytes()));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  GError* error = nullptr;
  if (!rsvg_handle_render_document(load(elements, view, size).get(), cairo.get(), &size, &error)) {
    fail(error);
  }
  // cairo may hold back drawing until a flush, so this comes before anyone reads the pixels
  // directly.
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace pack
