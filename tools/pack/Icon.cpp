// The game's icon as the desktop's icon folders take it: one PNG for each size.
#include "tools/pack/Icon.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "platform/Owned.h"

namespace pack {

using platform::Owned;

void writeIcon(const std::filesystem::path& svg, int size, const std::filesystem::path& png) {
  const auto fail = [&](std::string_view why) {
    throw std::runtime_error(
        fmt::format("cannot draw {} as {}: {}", svg.string(), png.string(), why));
  };
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_file(svg.c_str(), &error));
  const Owned<GError, g_error_free> loadError(error);
  if (!handle) fail(error ? error->message : "it cannot be read");

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
  const Owned<GError, g_error_free> drawError(error);
  if (!drawn) fail(error ? error->message : "it cannot be rendered");
  cairo_surface_flush(surface.get());
  // Cairo keeps its colours premultiplied and writes them out as a PNG wants them.
  if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    fail("the picture cannot be written");
  }
}

}  // namespace pack
