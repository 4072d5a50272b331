// Walks the source tree, following references into whichever file they lead.
#include "tools/pack/Expander.h"

#include "tools/pack/Still.h"
#include "tools/pack/Timeline.h"
#include "tools/pack/Values.h"
#include "tools/pack/Vocabulary.h"

namespace pack {
namespace {

using stage::Matrix;

// Turns source nodes into elements with variables filled in, repeats copied out and each `use`
// replaced by its target. expand collects variables and paint from the ancestors and calls copies,
// which calls single for each copy; single reads the attributes through bare, then either borrows
// the target or sends the children through copies again. What an href or url() refers to is
// expanded the same way and kept in definitions_ under a new id. All borrowing shares the stack
// borrowing_, which reveals circles.
constexpr int kMaxCopies = 10'000;

struct Repeat {
  int count = 1;
  int columns = 0;  // of a grid; 0 for a line
  stage::Point step;

  // In a grid of 3 columns, index 4 falls in column 1 of row 1 and moves by one step each way,
  // while in a line it moves by four whole steps.
  stage::Point offset(int index) const {
    if (columns == 0) return step * index;
    return {step.x * (index % columns), step.y * (index / columns)};
  }
};

Repeat toRepeat(std::string_view text) {
  const auto [size, step] = cut(trimmed(text), " ");
  const auto [columns, rows] = cut(size, "x");
  const int across = toInteger(columns);
  const int down = rows.empty() ? 1 : toInteger(rows);
  // The test of `down` comes first, so the division cannot be by zero, and dividing avoids the
  // overflow a product could have. With 3 rows, up to 3333 columns pass; 0 across is allowed and
  // gives no copies.
  if (across < 0 || down < 1 || across > kMaxCopies / down) {
    throw BadValue("expected 0 to {} copies", kMaxCopies);
  }
  return {across * down, rows.empty() ? 0 : across, step.empty() ? stage::Point{} : toPoint(step)};
}

// Hands the attribute as it is written to `reader`, with any BadValue blamed on it.
template <class Reader>
auto readSource(const SourceNode& source, const char* name, Reader reader) {
  // The Phrase carries the file along with the text, so that a reference in it can later be looked
  // up where it was written.
  const Attribute attribute{source.node.attribute(name).value(), source.where()};
  return readAttribute(name, attribute, [&](std::string_view) {
    return reader(Phrase{attribute.value, source.file});
  });
}

// The variables are taken by value, so the caller's own set stays as it was.
Variables withValuesOf(const SourceNode& source, Variables variables,
                       Variables::Priority priority) {
  return readSource(source, "with", [&](const Phrase& with) {
    variables.assign(with, priority);
    return std::move(variables);
  });
}

// What only a viewer needs of a file's root, and what the expansion itself uses up.
bool isSpent(std::string_view tag, std::string_view name) {
  if (name == "id" || name == "with" || name == "repeat" || name.starts_with("xmlns")) return true;
  if (tag == "use") return name == "href" || name == "xlink:href";
  return (tag == "svg" || tag == "symbol") &&
         (name == "viewBox" || name == "width" || name == "height" || name == "version");
}

bool worksOnWhole(std::string_view attribute) {
  const auto kind = attributeKind(attribute);
  return kind == AttributeKind::Notation || kind == AttributeKind::Effect;
}

// A `use` measures its pivot, crop or clip path in its own coordinates. Where those are not the
// target's, the two stay apart, unless the target is a clip that the `use` is to stand for.
bool needsOwnGroup(const Element& use, const Element& target) {
  const bool standsForClip = target.isPart() || target.has("input") || use.has("flip");
  return target.transform != Matrix{} && !standsForClip &&
         std::ranges::any_of(use.attributes, [](const auto& a) { return worksOnWhole(a.first); });
}

// Attributes of the `use` replace those of the target, while x and y only go into the transform.
Element overridden(Element target, Element use) {
  const stage::Point place{use.read("x", toNumber).value_or(0),
                           use.read("y", toNumber).value_or(0)};
  use.attributes.erase("x");
  use.attributes.erase("y");
  if (needsOwnGroup(use, target)) {
    Element group{"g", use.where};
    for (const auto& [name, attribute] : use.attributes) {
      // Each attribute the `use` sets is removed from the target, even one that goes to the group,
      // or both values would take effect. The rest is set on the target itself.
      target.attributes.erase(name);
      if (!worksOnWhole(name)) target.attributes[name] = attribute;
    }
    std::erase_if(use.attributes, [](const auto& a) { return !worksOnWhole(a.first); });
    group.children.push_back(std::move(target));
    target = std::move(group);
  }
  for (auto& [name, attribute] : use.attributes) target.attributes[name] = std::move(attribute);
  // The target's own transform acts first, then the place, then that of the `use`: with a shift of
  // 10, x=5 and a scale of 2, the origin lands at 30. A new group has no transform of its own, and
  // the target inside keeps its one.
  target.transform = use.transform * Matrix::translation(place) * target.transform;
  target.where = use.where;
  return target;
}

// Without this, each `use` of an exported element would declare the export again.
void dropExports(Element& element) {
  element.attributes.erase("export");
  for (Element& child : element.children) dropExports(child);
}

}  // namespace

std::vector<Element> Expander::expand(const SourceNode& source) {
  std::vector<SourceNode> ancestors;
  // Inserting at the front puts the outermost ancestor first, and the document node, which is no
  // element, ends the loop.
  for (auto node = source.node.parent(); node.type() == pugi::node_element; node = node.parent()) {
    ancestors.insert(ancestors.begin(), {source.file, node});
  }
  Variables variables;
  Element paint;
  for (const SourceNode& ancestor : ancestors) {
    variables = withValuesOf(ancestor, variables, Priority::Given);
    Element inner = bare(ancestor, variables);
    // Going inwards, each ancestor takes from the outer ones only what it does not set, so the
    // nearest value wins.
    inner.inherit(paint);
    paint = std::move(inner);
  }
  std::vector<Element> elements = copies(source, variables, Priority::Given);
  for (Element& element : elements) element.inherit(paint);
  return elements;
}

std::vector<Element> Expander::copies(const SourceNode& source, const Variables& outer,
                                      Priority priority) {
  std::vector<Element> elements;
  if (!source.node.attribute("repeat")) {
    elements.push_back(single(source, outer, priority));
    return elements;
  }
  Variables variables = outer;
  variables.setCopyNumber(1);
  // The repeat may use variables from the node's own `with`, so these are worked out once with
  // copy number 1. single assigns them anew for each copy, so that values can depend on its
  // number.
  const Variables first = withValuesOf(source, variables, priority);
  const Repeat repeat = readSource(
      source, "repeat", [&](const Phrase& text) { return toRepeat(first.fill(text).text); });
  for (int index = 0; index < repeat.count; ++index) {
    variables.setCopyNumber(index + 1);
    Element& copy = elements.emplace_back(single(source, variables, priority));
    // The offset is applied outside the copy's own transform, so a copy that is turned or scaled
    // still moves by the plain step.
    copy.transform = Matrix::translation(repeat.offset(index)) * copy.transform;
  }
  return elements;
}

Element Expander::single(const SourceNode& source, const Variables& outer, Priority priority) {
  // The variables are copied only when the node adds some of its own.
  std::optional<Variables> own;
  if (source.node.attribute("with")) own = withValuesOf(source, outer, priority);
  const Variables& variables = own ? *own : outer;
  Element element = bare(source, variables);
  if (element.tag == "use") {
    // The source children of a `use` are not looked at; its content comes from the target alone.
    element = overridden(used(source, variables), std::move(element));
  } else {
    addChildren(element, source, variables);
  }
  // Must come last, when the children or the target are in place, since it works on the finished
  // element.
  finish(element);
  return element;
}

// Reads the tag and attributes but no children, which lets expand use it for ancestors too. An svg
// or symbol becomes a plain group.
Element Expander::bare(const SourceNode& source, const Variables& variables) {
  const std::string_view tag = source.node.name();
  Element element{tag == "svg" || tag == "symbol" ? "g" : std::string(tag), source.where()};
  if (!tagKind(tag)) throw Mistake(element.where, "<{}> is not supported", tag);
  for (const pugi::xml_attribute attribute : source.node.attributes()) {
    const std::string_view name = attribute.name();
    // Looking up by name gives the first attribute of that name, so a second one differs from what
    // is found.
    if (attribute != source.node.attribute(attribute.name())) {
      throw Mistake(element.where, "the attribute '{}' stands twice", name);
    }
    if (isSpent(tag, name)) continue;
    readAttribute(name, {attribute.value(), element.where}, [&](std::string_view text) {
      setAttribute(element, name == "xlink:href" ? "href" : name, text, source, variables);
    });
  }
  return element;
}

void Expander::setAttribute(Element& element, std::string_view name, std::string_view text,
                            const SourceNode& source, const Variables& variables) {
  if (!attributeKind(name)) throw BadValue("there is no such attribute");
  const Phrase value = variables.fill({std::string(text), source.file});
  if (name == "transform") {
    // The transform is kept as a matrix and not among the attributes, so that it can be multiplied
    // later.
    element.transform = toMatrix(value.text);
  } else if (name == "href") {
    const SourceNode target = resolve(*source.file, value.text, *value.file);
    element.set("href", '#' + definitions_.add(borrow(target, variables)));
  } else {
    element.set(std::string(name), resolveUrls(*source.file, value, variables));
  }
}

void Expander::addChildren(Element& element, const SourceNode& source, const Variables& variables) {
  for (const pugi::xml_node node : source.node.children()) {
    const SourceNode child{source.file, node};
    if (node.type() != pugi::node_element) {
      // Characters count only inside text; elsewhere they are skipped, such as the line breaks
      // between elements.
      if (element.tag != "text" && element.tag != "tspan") continue;
      element.children.emplace_back().characters = readAttribute(
          "text", {node.value(), element.where},
          [&](std::string_view text) { return variables.fill({std::string(text)}).text; });
      continue;
    }
    const auto kind = tagKind(node.name());
    // Definitions are not drawn where they stand; they are expanded when something refers to them.
    if (kind == TagKind::Definition || kind == TagKind::Remark) continue;
    for (Element& copy : copies(child, variables, Priority::Given)) {
      // Tested on each finished copy, so a variable or the copy number can decide whether it is
      // shown.
      if (copy.value("display") != "none") element.children.push_back(std::move(copy));
    }
  }
}

Element Expander::used(const SourceNode& use, const Variables& variables) {
  const char* name = use.node.attribute("xlink:href") ? "xlink:href" : "href";
  return readSource(use, name, [&](const Phrase& text) {
    const Phrase reference = variables.fill(text);
    // The filled reference brings its own file, which may differ from that of the `use` when a
    // variable supplied it.
    Element element = borrow(resolve(*use.file, reference.text, *reference.file), variables);
    if (tagKind(element.tag) == TagKind::Definition) {
      throw BadValue("a <{}> cannot be drawn", element.tag);
    }
    dropExports(element);
    return element;
  });
}

void Expander::finish(Element& element) {
  if (element.has("flip") && !element.isGroup()) {
    throw Mistake(element.where, "only a group can flip");
  }
  numberFlipFrames(element);
  if (element.has("still")) makeStill(element, std::string(element.value("still")), definitions_);
}

// A reference that came in through `with` is first taken to mean what it does where it was given.
SourceNode Expander::resolve(const SvgFile& file, std::string_view reference,
                             const SvgFile& valueFile) {
  SourceNode found;
  if (reference.starts_with('#')) {
    const std::string id(reference.substr(1));
    // An id is sought first in the file the value came from, then in the file of the referring
    // node. If neither has it, the sources are asked, in the same order.
    found = {&valueFile, valueFile.find(id)};
    if (!found) found = {&file, file.find(id)};
  }
  if (!found) found = sources_.find(valueFile, reference);
  if (!found) found = sources_.find(file, reference);
  if (!found) throw BadValue("'{}' is nowhere to be found", reference);
  return found;
}

Element Expander::borrow(const SourceNode& target, const Variables& variables) {
  // Only nodes whose borrowing is still under way are on the stack, so using one target twice in a
  // row is fine, but reaching it from inside itself is a circle.
  if (std::ranges::count(borrowing_, target.node) > 0) {
    throw BadValue("the references go round in a circle");
  }
  borrowing_.push_back(target.node);
  // The target's own `with` is assigned as Default, unlike that of nodes walked in place, which
  // counts as Given.
  std::vector<Element> elements = copies(target, variables, Priority::Default);
  borrowing_.pop_back();
  // Callers need exactly one element, so no copies or several are wrapped in a group.
  if (elements.size() == 1) return std::move(elements.front());
  return {.tag = "g", .where = target.where(), .children = std::move(elements)};
}

std::string Expander::resolveUrls(const SvgFile& file, const Phrase& value,
                                  const Variables& variables) {
  constexpr std::string_view kStart = "url(";
  std::string text = value.text;
  for (std::size_t at = 0; (at = text.find(kStart, at)) != text.npos;) {
    at += kStart.size();
    const std::size_t end = text.find(')', at);
    if (end == text.npos) throw BadValue("a bracket is not closed");
    const SourceNode target = resolve(file, trimmed(text.substr(at, end - at)), *value.file);
    if (tagKind(target.node.name()) != TagKind::Definition) {
      throw BadValue("this means the <{}> at {}", target.node.name(), target.where().text());
    }
    // Only what is between the brackets changes: url(#glow) becomes url(#def-...). The search goes
    // on from the new id, so further references in the same value are found as well.
    text.replace(at, end - at, '#' + definitions_.add(borrow(target, variables)));
  }
  return text;
}

}  // namespace pack
