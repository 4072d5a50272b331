// An SVG element that stands on its own: uses, repeats and values are already filled in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "tools/pack/Mistake.h"

namespace pack {

struct Attribute {
  std::string value;
  Location where;  // an element's attributes may come from several files
};

// Reads the value with `reader`, turning a BadValue into a Mistake at the attribute.
template <class Reader>
auto readAttribute(std::string_view name, const Attribute& attribute, Reader reader) {
  try {
    return reader(std::string_view(attribute.value));
  } catch (const BadValue& bad) {
    throw Mistake(attribute.where, "{}=\"{}\": {}", name, attribute.value, bad.what());
  }
}

struct Element {
  std::string tag;  // empty for the characters inside a text
  Location where;
  std::map<std::string, Attribute, std::less<>> attributes;  // all but the transform
  stage::Matrix transform;
  std::vector<Element> children;
  std::string characters;

  bool has(std::string_view name) const { return attributes.contains(name); }
  // Empty when there is no such attribute.
  std::string_view value(std::string_view name) const;
  template <class Reader>
  auto read(std::string_view name, Reader reader) const
      -> std::optional<decltype(reader(std::string_view()))> {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    return readAttribute(name, found->second, reader);
  }
  void set(const std::string& name, std::string text) {
    attributes[name] = {std::move(text), where};
  }
  // Takes the inherited attributes of `parent` that this element does not set itself.
  void inherit(const Element& parent);

  bool isGroup() const { return tag == "g"; }
  bool isClip() const;
  // Whether it must be a part of its own, and so cannot share a picture with its neighbours.
  bool isPart() const;
  bool isHidden() const { return value("visibility") == "hidden"; }
  double opacity() const;
  stage::Point pivot() const;
  // The characters inside, with single spaces.
  std::string text() const;

  // As plain SVG, without the notation.
  std::string openingTag() const;
  std::string svg() const;
};

}  // namespace pack
