// Text through Pango.
//
// Every text is shaped at one size and drawn as scaled outlines, so that trying a size or resizing
// the window loads no further font.
#include "stage/TextLayout.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <memory>
#include <vector>

#include "platform/Owned.h"

namespace stage {
namespace {

using platform::Owned;

// Lengths inside a layout are in ems; this is one of them in Pango's units.
constexpr double kEm = 64 * PANGO_SCALE;
// Half the height of a capital: what looks centred.
constexpr double kMiddleToBaseline = .36;
// The search for a size goes no lower than this, but a style that asks for less keeps the size it
// asked for.
constexpr double kSmallestSize = 10;
constexpr double kSizeStep = .5;
constexpr double kLargestSize = 1000;
// Bounds each side of a raster and also how far its centre may lie from the origin, which keeps
// the conversions to int in render within range.
constexpr double kMaxRasterSide = 8192;
constexpr double kMaxRasterPixels = 3840 * 2160;

// What a language's writing needs beyond the defaults. The fonts' own line heights differ too much
// to share a box.
struct Writing {
  std::string_view tag;
  std::string_view hanRegion;  // whose forms of the shared characters it uses
  double lineHeight = 1.24;
  bool keepsWordsWhole = false;  // although its script would allow a break anywhere
};

constexpr Writing kWritings[] = {
    {"zh-cn", "SC", 1.3}, {"zh-tw", "TC", 1.3}, {"ja", "JP", 1.3}, {"ko", "KR", 1.3, true},
    {"ar", "", 1.5},      {"hi", "", 1.42},     {"th", "", 1.45},  {"vi", "", 1.32},
};

// A language outside the table keeps its own tag with the defaults: baselines 1.24 sizes apart and
// no region for Han characters.
Writing writingOf(LanguageIndex language) {
  const std::string_view tag = kLanguages.at(language).tag;
  const auto* found = std::ranges::find(kWritings, tag, &Writing::tag);
  return found != std::end(kWritings) ? *found : Writing{tag};
}

// Earlier families win and later ones supply the letters those lack. Sans Japanese starts "Noto
// Sans CJK JP,Noto Sans,Noto Sans Arabic", while a language without a region has its CJK font
// last.
std::string fontFamilies(const TextStyle& style, const Writing& writing) {
  const std::string_view noto = style.serif ? "Noto Serif" : "Noto Sans";
  const std::string common = fmt::format("{0},Noto {1} Arabic,{0} Devanagari,{0} Thai", noto,
                                         style.serif ? "Naskh" : "Sans");
  // Coming first, the region's font also gives the punctuation.
  return writing.hanRegion.empty() ? fmt::format("{},{} CJK SC", common, noto)
                                   : fmt::format("{} CJK {},{}", noto, writing.hanRegion, common);
}

// By any of its letters rather than the first, as a sentence may open with a Latin name.
bool runsRightToLeft(const char* text) {
  // One Arabic letter anywhere is enough. Stepping by whole characters needs valid UTF-8, which
  // the constructor has made sure of.
  for (; *text; text = g_utf8_next_char(text)) {
    if (g_unichar_get_script(g_utf8_get_char(text)) == G_UNICODE_SCRIPT_ARABIC) return true;
  }
  return false;
}

// Forbids breaks inside each stretch between spaces and newlines, leaving the separators
// uncovered: "ab cd" gets the byte ranges 0 to 2 and 3 to 5. The list takes over each attribute
// inserted, and the layout holds its own reference to the list.
void keepWordsWhole(PangoLayout* layout) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  const std::string_view text = pango_layout_get_text(layout);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes.get(), whole);
    start = end + 1;
  }
  pango_layout_set_attributes(layout, attributes.get());
}

Owned<PangoContext, g_object_unref> makeContext(const Writing& writing, bool rightToLeft) {
  Owned<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  // Hinting and rounded positions would fit the glyphs to a pixel grid at the shaping size, and
  // those errors would be scaled along with the outlines.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  pango_context_set_language(context.get(),
                             pango_language_from_string(std::string(writing.tag).c_str()));
  pango_context_set_base_dir(context.get(),
                             rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  return context;
}

void setColour(cairo_t* cairo, std::uint32_t colour) {
  const auto channel = [colour](int shift) { return (colour >> shift & 0xFF) / 255.0; };
  cairo_set_source_rgb(cairo, channel(16), channel(8), channel(0));
}

Rect inEms(const PangoRectangle& r) {
  return {r.x / kEm, r.y / kEm, r.width / kEm, r.height / kEm};
}

// Shapes the text once at a size of one em; trying another size then only changes the width at
// which it wraps. The constructor settles the direction, the break rules and the font before it
// searches for a size, because each of them affects the line widths. The style is held by
// reference and must outlive the object.
class Layout {
 public:
  Layout(const TextStyle& style, std::string_view text, LanguageIndex language)
      : style_(style), writing_(writingOf(language)) {
    // The copy ends the text with a null, which a string_view need not have, and bad bytes are
    // replaced because Pango expects valid UTF-8.
    const Owned<char, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
    rightToLeft_ = runsRightToLeft(valid.get());
    layout_.reset(pango_layout_new(makeContext(writing_, rightToLeft_).get()));
    // Otherwise Pango would take each paragraph's direction from its first strong letter and
    // override the one chosen for the whole text.
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    if (writing_.keepsWordsWhole) keepWordsWhole(layout_.get());
    chooseFont();
    shrinkToFit();
  }

  TextMeasure measure() const {
    return {size_, fits(), pango_layout_get_line_count(layout_.get()),
            pango_layout_get_unknown_glyphs_count(layout_.get())};
  }

  Raster render(Point scale) const {
    const Rect letters = inkBox();
    // The margin of two pixels leaves room for smoothed edges, for the rounding of the raster's
    // origin and size, and for baselines that trace moves to whole pixels.
    const Rect ink = Matrix::scaling(scale.x, scale.y)(letters).grown(2, 2);
    const Rect allowed = Rect{}.grown(kMaxRasterSide, kMaxRasterSide);
    if (letters.empty() || !allowed.contains(ink.centre()) ||
        std::max(ink.width, ink.height) > kMaxRasterSide ||
        ink.width * ink.height > kMaxRasterPixels) {
      return {};
    }
    Raster raster{{static_cast<int>(ink.width), static_cast<int>(ink.height)},
                  static_cast<int>(std::round(ink.x)),
                  static_cast<int>(std::round(ink.y))};
    platform::Bitmap& bitmap = raster.bitmap;
    // Cairo draws straight into the raster's own pixels, so the bitmap must stay in place until
    // the surface has been flushed.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32,
        bitmap.width(), bitmap.height(), bitmap.rowBytes()));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Translating before scaling keeps the raster's offset in whole pixels rather than in box
    // units.
    cairo_translate(cairo.get(), -raster.left, -raster.top);
    cairo_scale(cairo.get(), scale.x, scale.y);
    trace(cairo.get(), scale.y);
    paint(cairo.get());
    cairo_surface_flush(surface.get());
    return raster;
  }

 private:
  struct Line {
    PangoLayoutLine* glyphs;
    Point start;  // the left end of its baseline, in the box's coordinates
    Rect ink;     // likewise
    double width;
  };

  void chooseFont() {
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), fontFamilies(style_, writing_).c_str());
    pango_font_description_set_weight(font.get(),
                                      style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kEm);
    pango_layout_set_font_description(layout_.get(), font.get());
  }

  void shrinkToFit() {
    // Keeps the size from zero, by which setSize would divide. A NaN becomes the largest size,
    // since fmin returns its other operand.
    const double wanted = std::fmax(1, std::fmin(style_.size, kLargestSize));
    if (fitsAt(wanted)) return;
    // In steps below the wanted size: `tooFew` of them do not fit, `enough` do or are the last.
    int tooFew = 0;
    // From a wanted 24 there are 28 steps down to 10. If 20 is the largest size that fits, the
    // loop tries 14, 7, 10 and 8 steps and ends with 7 too few and 8 enough. Halving relies on
    // smaller sizes fitting whenever a larger one does.
    int enough = std::max(0, static_cast<int>((wanted - kSmallestSize) / kSizeStep));
    while (enough - tooFew > 1) {
      const int steps = (tooFew + enough) / 2;
      (fitsAt(wanted - steps * kSizeStep) ? enough : tooFew) = steps;
    }
    // The last size tried may be one that failed, so the layout has to be set again.
    setSize(wanted - enough * kSizeStep);
  }

  bool fitsAt(double size) {
    setSize(size);
    return fits();
  }

  void setSize(double size) {
    size_ = size;
    // The font stays at one em, so the box is measured in ems instead: 300 wide at size 20 is 15
    // ems. A negative width would turn wrapping off in Pango, and one beyond int could not be
    // converted.
    const double width = std::fmax(0, std::fmin(style_.box.width / size * kEm, G_MAXINT));
    pango_layout_set_width(layout_.get(), static_cast<int>(width));
  }

  bool fits() const {
    const std::vector<Line> lines = this->lines();
    // Counts one size for the text itself plus the distance between the first and last baselines:
    // three lines at size 20 and 1.24 need 49.6 + 20 = 69.6. Widths are checked too, as a word
    // that cannot be broken may exceed the wrapping width.
    const double height = lines.back().start.y - lines.front().start.y + size_;
    return height <= style_.box.height &&
           std::ranges::all_of(lines, [&](const Line& l) { return l.width <= style_.box.width; });
  }

  // The share of a line's spare width that goes to its left.
  double indentShare() const {
    if (style_.align == TextStyle::Align::Middle) return .5;
    // End goes right in a left-to-right text and left in a right-to-left one; the remaining
    // alignment does the opposite.
    return (style_.align == TextStyle::Align::End) != rightToLeft_ ? 1 : 0;
  }

  // There is always at least one.
  std::vector<Line> lines() const {
    const Rect& box = style_.box;
    const double pitch = size_ * writing_.lineHeight;
    const int count = pango_layout_get_line_count(layout_.get());
    // With the box's centre at 30, size 20 and a pitch of 24.8, one line has its baseline at 37.2,
    // and two have theirs at 24.8 and 49.6.
    double baseline = box.centre().y + size_ * kMiddleToBaseline - pitch * (count - 1) / 2;
    std::vector<Line> lines;
    // The lines belong to the layout and last only until it is wrapped anew, so no Line may be
    // kept across setSize.
    for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
      auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
      PangoRectangle ink, logical;
      pango_layout_line_get_extents(glyphs, &ink, &logical);
      const double width = inEms(logical).width * size_;
      const Point start{box.x + (box.width - width) * indentShare(), baseline};
      const Matrix toBox = Matrix::translation(start) * Matrix::scaling(size_, size_);
      lines.push_back({glyphs, start, toBox(inEms(ink)), width});
      baseline += pitch;
    }
    return lines;
  }

  Rect inkBox() const {
    Rect ink;
    for (const Line& line : lines()) ink = ink.united(line.ink);
    const double outline = std::max(style_.outlineWidth / 2, 0.0);
    // Half of the outline falls outside the letters. Empty ink must stay empty, or a text of mere
    // spaces would be given a raster.
    return ink.empty() ? Rect{} : ink.grown(outline, outline);
  }

  void trace(cairo_t* cairo, double pixelsPerUnit) const {
    // Pango hands Cairo its path in units of which an em has 64, so this comes to size_ / 64.
    const double glyphScale = size_ * PANGO_SCALE / kEm;
    for (const Line& line : lines()) {
      cairo_save(cairo);
      // A baseline between two rows of pixels would blur every letter's foot.
      cairo_translate(cairo, line.start.x,
                      std::round(line.start.y * pixelsPerUnit) / pixelsPerUnit);
      cairo_scale(cairo, glyphScale, glyphScale);
      cairo_move_to(cairo, 0, 0);
      // Cairo fixes the path's points as they are added, so restoring the scale leaves the letters
      // alone and lets paint give the outline width in box units.
      pango_cairo_layout_line_path(cairo, line.glyphs);
      cairo_restore(cairo);
    }
  }

  // The outline lies beneath the letters, so it never thins them.
  void paint(cairo_t* cairo) const {
    if (style_.outlineWidth > 0) {
      setColour(cairo, style_.outlineColour);
      cairo_set_line_width(cairo, style_.outlineWidth);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      // Keeps the path for the fill below, which covers the inner half of the stroke.
      cairo_stroke_preserve(cairo);
    }
    setColour(cairo, style_.colour);
    cairo_fill(cairo);
  }

  const TextStyle& style_;
  const Writing writing_;
  bool rightToLeft_ = false;
  double size_ = 0;
  Owned<PangoLayout, g_object_unref> layout_;
};

}  // namespace

TextMeasure measure(const TextStyle& style, std::string_view text, LanguageIndex language) {
  return Layout(style, text, language).measure();
}

Raster renderText(const TextStyle& style, std::string_view text, LanguageIndex language,
                  Point scale) {
  return Layout(style, text, language).render(scale);
}

}  // namespace stage
