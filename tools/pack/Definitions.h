// The gradients, filters, masks and the like that expanded elements refer to.
#pragma once

#include <map>
#include <string>

#include "tools/pack/Element.h"

namespace pack {

// Each is named by its content, so the ids of different files cannot clash.
class Definitions {
 public:
  // Returns its id.
  std::string add(Element definition);
  // The SVG of all that this SVG refers to, directly or not.
  std::string neededBy(std::string_view svg) const;

 private:
  void collect(std::string_view svg, std::map<std::string_view, std::string_view>& needed) const;

  std::map<std::string, std::string, std::less<>> svgById_;
};

}  // namespace pack
