// Reads a boxed text, which the game sets itself.
#pragma once

#include "stage/Art.h"
#include "tools/pack/Element.h"

namespace pack {

// Fills in the part's text and, for a keyed one, its language frames. `text` holds what it
// inherits; `toPart` leads from its coordinates to the part's.
void readTextField(const Element& text, const stage::Matrix& toPart, stage::Part& part);

}  // namespace pack
