// Packs the file as a class, then composes its pictures and texts with cairo.
#include "tools/pack/Preview.h"

#include <pango/pangocairo.h>
#include <webp/decode.h>

#include <memory>

#include "tools/pack/Assembler.h"
#include "tools/pack/Expander.h"
#include "tools/pack/Timeline.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface makeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface decode(const std::string& webp) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(webp.data());
  WebPDecoderConfig config{};
  WebPGetFeatures(data, webp.size(), &config.input);
  Surface surface = makeSurface(config.input.width, config.input.height);
  const int stride = cairo_image_surface_get_stride(surface.get());
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {cairo_image_surface_get_data(surface.get()), stride,
                          static_cast<std::size_t>(stride) * config.input.height};
  WebPDecode(data, webp.size(), &config);
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

class Sheet {
 public:
  Sheet(const Assembly& assembly, std::string frame)
      : assembly_(assembly), frame_(std::move(frame)) {
    setColour(0x606468, 1);
    cairo_paint(cairo());
  }

  void draw(const stage::Part& part, int outerFrame, double outerAlpha) {
    if (!part.visible || !existsOn(part.frames, outerFrame)) return;
    const int frame = part.isClip ? frameOf(part) : outerFrame;
    const stage::Pose pose =
        part.rest.changedBy(poseOn(part.poses, part.posesFollowOwnTimeline ? frame : outerFrame));
    const stage::Matrix m = pose.matrix();
    if (!m.inverse()) return;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    const double alpha = outerAlpha * pose.alpha;
    cairo_save(cairo());
    cairo_transform(cairo(), &matrix);
    if (part.crop) clipTo(*part.crop);
    if (part.picture) drawPicture(*part.picture, alpha);
    if (part.text) drawText(*part.text, alpha);
    for (const stage::PartIndex child : part.children) {
      draw(assembly_.art.parts[child], frame, alpha);
    }
    cairo_restore(cairo());
  }

  std::string png() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
      static_cast<std::string*>(target)->append(data, data + size);
      return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
    return bytes;
  }

 private:
  cairo_t* cairo() const { return cairo_.get(); }

  int frameOf(const stage::Part& clip) const {
    return Timeline(clip.frameCount, clip.labels).frameForStill(frame_);
  }

  void setColour(std::uint32_t colour, double alpha) {
    cairo_set_source_rgba(cairo(), (colour >> 16) / 255.0, (colour >> 8 & 255) / 255.0,
                          (colour & 255) / 255.0, alpha);
  }

  void clipTo(const stage::Rect& rect) {
    cairo_rectangle(cairo(), rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cairo());
  }

  void drawPicture(const stage::Picture& picture, double alpha) {
    const Surface pixels = decode(assembly_.entries.at(picture.file));
    const double scale = picture.area.width / cairo_image_surface_get_width(pixels.get());
    cairo_save(cairo());
    clipTo(picture.area);
    cairo_translate(cairo(), picture.area.x, picture.area.y);
    cairo_scale(cairo(), scale, scale);
    cairo_set_source_surface(cairo(), pixels.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo(), alpha);
    cairo_restore(cairo());
  }

  void drawText(const stage::TextField& text, double alpha) {
    const stage::TextStyle& style = text.style;
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(
        pango_cairo_create_layout(cairo()), g_object_unref);
    pango_layout_set_text(layout.get(), text.content.c_str(), -1);
    pango_layout_set_width(layout.get(), pango_units_from_double(style.box.width));
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(style.align));
    int width = 0;
    int height = 0;
    for (double size = style.size; size > 4; size *= 0.95) {
      PangoFontDescription* font = pango_font_description_from_string(
          fmt::format("Noto {} {} {}px", style.serif ? "Serif" : "Sans", style.bold ? "Bold" : "",
                      size)
              .c_str());
      pango_layout_set_font_description(layout.get(), font);
      pango_font_description_free(font);
      pango_layout_get_pixel_size(layout.get(), &width, &height);
      if (width <= style.box.width && height <= style.box.height) break;
    }
    cairo_move_to(cairo(), style.box.x, style.box.centre().y - height / 2.0);
    pango_cairo_layout_path(cairo(), layout.get());
    setColour(style.outlineColour, alpha);
    cairo_set_line_width(cairo(), style.outlineWidth);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo());
    setColour(style.colour, alpha);
    cairo_fill(cairo());
  }

  const Assembly& assembly_;
  std::string frame_;
  Surface surface_ = makeSurface(stage::kStageRect.width, stage::kStageRect.height);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_{cairo_create(surface_.get()),
                                                            cairo_destroy};
};

// Art is drawn before it is translated, so a keyed text shows what stands in its source.
void showPlaceholders(Draft& draft) {
  if (draft.part.text) {
    draft.part.text->content = draft.placeholder.empty() ? draft.part.text->key : draft.placeholder;
  }
  for (Draft& child : draft.children) showPlaceholders(child);
}

}  // namespace

std::string preview(Sources& sources, const Cache& cache, const std::string& file,
                    const std::string& frame) {
  const auto [path, id] = cut(file, "#");
  const SvgFile& svg = sources.svg(path);
  const SourceNode source{&svg, id.empty() ? svg.root() : svg.find(std::string(id))};
  if (!source) throw Mistake({svg.path()}, "there is no id '{}'", id);

  Definitions definitions;
  Element root{"g", source.where()};
  root.children = Expander(sources, definitions).expand(source);
  Draft draft = splitIntoParts(std::move(root), definitions);
  showPlaceholders(draft);
  const Assembly assembly = assemble({{"preview", draft}}, cache);
  Sheet sheet(assembly, frame);
  sheet.draw(assembly.art.parts[assembly.art.classes.at("preview")], 1, 1);
  return sheet.png();
}

}  // namespace pack
