// Splits an expanded element into the parts that can change and the drawing between them.
#pragma once

#include <optional>
#include <vector>

#include "stage/Art.h"
#include "tools/pack/Definitions.h"
#include "tools/pack/Element.h"
#include "tools/pack/Piece.h"

namespace pack {

// A part whose pictures are not rendered yet, or else one piece of the part around it.
struct Draft {
  stage::Part part;
  Location where;
  std::string placeholder;  // what stands in the source of a keyed text
  std::vector<Draft> children;
  std::optional<Piece> piece;
  std::optional<Piece> hotSpot;  // the shape whose box is the part's hit area
};

// `root` becomes a clip, whatever its attributes.
Draft splitIntoParts(Element root, const Definitions& definitions);

}  // namespace pack
