// Turns source elements into self-contained ones by resolving use, repeat, with, still and url().
#pragma once

#include <vector>

#include "tools/pack/Definitions.h"
#include "tools/pack/Element.h"
#include "tools/pack/Sources.h"
#include "tools/pack/Variables.h"

namespace pack {

class Expander {
 public:
  Expander(Sources& sources, Definitions& definitions)
      : sources_(sources), definitions_(definitions) {}

  // One element for each copy, with the values and paint that it inherits in its file.
  std::vector<Element> expand(const SourceNode& source);

 private:
  using Priority = Variables::Priority;

  std::vector<Element> copies(const SourceNode& source, const Variables& outer, Priority priority);
  Element single(const SourceNode& source, const Variables& variables, Priority priority);
  // The element with its attributes, but without its children.
  Element bare(const SourceNode& source, const Variables& variables);
  void setAttribute(Element& element, std::string_view name, std::string_view text,
                    const SourceNode& source, const Variables& variables);
  void addChildren(Element& element, const SourceNode& source, const Variables& variables);
  Element used(const SourceNode& use, const Variables& variables);
  void finish(Element& element);

  SourceNode resolve(const SvgFile& file, std::string_view reference, const SvgFile& valueFile);
  Element borrow(const SourceNode& target, const Variables& variables);
  std::string resolveUrls(const SvgFile& file, const Phrase& value, const Variables& variables);

  Sources& sources_;
  Definitions& definitions_;
  std::vector<pugi::xml_node> borrowing_;  // the targets now being expanded, outermost first
};

}  // namespace pack
