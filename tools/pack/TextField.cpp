// Maps SVG's text attributes onto the game's text style.
#include "tools/pack/TextField.h"

#include "tools/pack/Values.h"

namespace pack {
namespace {

using stage::TextStyle;

// Reads a boxed <text> into a part that holds a style and words instead of a picture.
// `readTextField` checks the element, moves any turn into the part's rest pose and has `styleOf`
// convert the remaining sizes and colours. Without a key the words are fixed, and with one the
// part gets a frame for each language. It adds to a part whose rest pose and input are already
// set, so it has to run after those.
std::uint32_t colourOf(const Element& text, std::string_view paint) {
  return text.read(text.value(paint) == "currentColor" ? "color" : paint, toColour).value_or(0);
}

TextStyle::Align toAlign(std::string_view anchor) {
  using enum TextStyle::Align;
  return toChoice<TextStyle::Align>(anchor, {{"start", Start}, {"middle", Middle}, {"end", End}});
}

bool isBold(std::string_view weight) {
  // Covers "bolder" by its beginning. "normal" is ruled out before the number is read: 500 is not
  // bold, 700 is.
  return weight.starts_with("bold") || (weight != "normal" && toNumber(weight) >= 600);
}

stage::Point toSize(std::string_view text) {
  const stage::Point size = toPoint(text);
  if (size.x <= 0 || size.y <= 0) throw BadValue("the box is empty");
  return size;
}

// Needs `box` to be present, which readTextField has checked.
stage::Rect boxOf(const Element& text, TextStyle::Align align) {
  const stage::Point size = *text.read("box", toSize);
  // Relies on start, middle and end counting 0, 1 and 2. A box 200 wide at x = 300 then begins at
  // 300, 200 or 100. Vertically, y is its middle.
  const double before = size.x * static_cast<int>(align) / 2;
  return {text.read("x", toNumber).value_or(0) - before,
          text.read("y", toNumber).value_or(0) - size.y / 2, size.x, size.y};
}

TextStyle styleOf(const Element& text, const stage::Matrix& toPart) {
  // One factor for both axes, from the area: scales of 2 and 8 give 4. Turning does not affect it.
  const double scale = std::sqrt(std::abs(toPart.a * toPart.d - toPart.b * toPart.c));
  TextStyle style;
  style.align = text.read("text-anchor", toAlign).value_or(style.align);
  style.box = rounded(toPart(boxOf(text, style.align)));
  style.size = rounded(text.read("font-size", toPositive).value_or(style.size) * scale);
  style.colour = colourOf(text, "fill");
  if (text.has("stroke") && text.value("stroke") != "none") {
    style.outlineColour = colourOf(text, "stroke");
    style.outlineWidth = rounded(text.read("stroke-width", toNumber).value_or(1) * scale);
  }
  style.bold = text.read("font-weight", isBold).value_or(false);
  const std::string_view family = text.value("font-family");
  // "sans-serif" ends with "serif" too, hence the second test.
  style.serif = family.ends_with("serif") && !family.ends_with("sans-serif");
  return style;
}

// Replaces whatever labels and stops the part had. Three languages would give labels on frames 1
// to 3 and a stop on each of them.
void addLanguageFrames(stage::Part& part) {
  part.labels.clear();
  part.frameCount = 0;
  for (const stage::Language& language : stage::kLanguages) {
    part.labels.push_back({std::string(language.name), ++part.frameCount});
  }
  part.stops = {{1, part.frameCount}};
}

}  // namespace

void readTextField(const Element& text, const stage::Matrix& toPart, stage::Part& part) {
  if (text.tag != "text" || !text.has("box")) {
    throw Mistake(text.where, "'key' and 'box' belong to a <text>, and a key needs a box");
  }
  // There is no picture to bake a turn into, so the part itself is turned.
  if (toPart.a * toPart.d > toPart.b * toPart.c) {
    part.rest.rotation = rounded(std::atan2(toPart.b, toPart.a) * 180 / std::numbers::pi);
  }
  part.rest.alpha *= text.read("fill-opacity", toNumber).value_or(1);
  // The turn is taken out again before measuring, or it would count both in the rest pose and in
  // the box.
  part.text = {styleOf(text, stage::Matrix::rotation(-part.rest.rotation) * toPart),
               std::string(text.value("key"))};
  if (part.text->key.empty()) {
    part.text->content = text.text();
  } else {
    addLanguageFrames(part);
  }
  // Overrides the input mode read earlier, so that a text does not catch input unless it asks to.
  if (!text.has("hit") && !text.has("input")) part.input = stage::InputMode::None;
}

}  // namespace pack
