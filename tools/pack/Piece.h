// A stretch of plain drawing that waits to be rendered.
#pragma once

#include <string>

#include "stage/Geometry.h"

namespace pack {

// Its coordinates are stage pixels from an anchor near the origin of its part. Equal drawings in
// different places are thus equal pieces, and still share the stage's pixel grid.
struct Piece {
  // Anchors lie on multiples of this, and pictures' edges too.
  static double gridFor(double res) { return res >= 1 ? 2 : res >= 0.5 ? 4 : 8; }

  std::string svg;  // elements, with the definitions that they need
  double res = 1;
  stage::Point anchor;   // from the origin of its part
  stage::Rect stage;     // where the stage lies while everything is at rest
  stage::Rect reach;     // what could ever come into view
  bool travels = false;  // poses or scrolling may show what lies beyond the stage
};

}  // namespace pack
