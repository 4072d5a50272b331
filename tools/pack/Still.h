// Flattens clips into plain drawing.
#pragma once

#include <string_view>

#include "tools/pack/Definitions.h"
#include "tools/pack/Element.h"

namespace pack {

// Freezes the element's own timeline and all inside it on a frame or label. What ties the element
// itself to the clip around it (its name, `at`, poses) stays.
void makeStill(Element& element, std::string_view frame, Definitions& definitions);

}  // namespace pack
