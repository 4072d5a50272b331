// What an element's attributes make of it, and how it is written for the renderer.
#include "tools/pack/Element.h"

#include "tools/pack/Values.h"
#include "tools/pack/Vocabulary.h"

namespace pack {
namespace {

// Answers what an element's attributes say about it, and writes the element back as SVG. svg goes
// down the tree, with openingTag leaving out the attributes that are mere notation, and escapes
// both values and characters on the way. Values that are read fall back to a default when the
// attribute is missing.
std::string escaped(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    switch (letter) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '"': result += "&quot;"; break;
      default: result += letter;
    }
  }
  return result;
}

}  // namespace

std::string_view Element::value(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string_view() : found->second.value;
}

void Element::inherit(const Element& parent) {
  for (const auto& attribute : parent.attributes) {
    // insert leaves a name that is already there alone, so the element's own value wins.
    if (attributeKind(attribute.first) == AttributeKind::Inherited) attributes.insert(attribute);
  }
}

bool Element::isClip() const {
  return has("name") || has("export") || has("labels") || has("length") || has("flip") ||
         has("stop") || has("key");
}

bool Element::isPart() const {
  return isClip() || has("at") || has("poses") || has("enter") || has("crop") || has("box");
}

double Element::opacity() const {
  // A missing opacity counts as 1, and 1.5 is cut down to 1.
  return std::clamp(read("opacity", toNumber).value_or(1), 0.0, 1.0);
}

stage::Point Element::pivot() const { return read("pivot", toPoint).value_or(stage::Point{}); }

std::string Element::text() const {
  std::string all = characters;
  // The added space keeps the words of neighbouring children apart; joining the split words then
  // removes any surplus.
  for (const Element& child : children) all += ' ' + child.text();
  return fmt::to_string(fmt::join(split(all), " "));
}

std::string Element::openingTag() const {
  std::string result = '<' + tag;
  if (transform != stage::Matrix{}) result += " transform=\"" + toTransform(transform) + '"';
  for (const auto& [name, attribute] : attributes) {
    if (attributeKind(name) == AttributeKind::Notation) continue;
    result += fmt::format(" {}=\"{}\"", name, escaped(attribute.value));
  }
  return result + '>';
}

std::string Element::svg() const {
  // An element without a tag holds bare characters and gets no brackets.
  if (tag.empty()) return escaped(characters);
  std::string result = openingTag();
  for (const Element& child : children) result += child.svg();
  return result + "</" + tag + '>';
}

}  // namespace pack
