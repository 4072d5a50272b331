// Turns a piece into the pictures that show it.
#pragma once

#include <string>
#include <vector>

#include "stage/Art.h"
#include "tools/pack/Cache.h"
#include "tools/pack/Piece.h"

namespace pack {

struct Painting {
  stage::Picture picture;  // in the piece's coordinates
  std::string webp;
};

// Works through the cache, on any thread. Throws BadValue.
class Painter {
 public:
  explicit Painter(const Cache& cache) : cache_(cache) {}

  stage::Rect shapesOf(const std::string& svg) const;
  // The stretch that is worth rendering, on the piece's grid; empty if there is none.
  static stage::Rect windowFor(const Piece& piece, const stage::Rect& shapes);
  std::vector<Painting> paint(const std::string& svg, const stage::Rect& window, double res) const;

 private:
  const Cache& cache_;
};

}  // namespace pack
