// The rings of the ring pairs, and how they move the faces.
#include "levels/level04/RingPairs.h"

#include <algorithm>
#include <utility>

namespace level04 {

const RingPairs::Ring& RingPairs::ringOf(int first, int second) {
  // The inner and the outer circle, the six triangles between them, and one ring that holds all.
  static const std::array<Ring, 9> kRings = {{
      {1, 2, 3, 4, 5, 6},
      {7, 8, 9, 10, 11, 12},
      {7, 1, 8},
      {8, 2, 9},
      {9, 3, 10},
      {10, 4, 11},
      {11, 5, 12},
      {12, 6, 7},
      {1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 8, 7},
  }};
  return *std::ranges::find_if(kRings, [=](const Ring& ring) {
    return std::ranges::count(ring, first) > 0 && std::ranges::count(ring, second) > 0;
  });
}

void RingPairs::match(int first, int second) {
  if (face(first) != face(second) || face(first) > kSymbols) return;
  faces_[first - 1] += kSymbols;
  faces_[second - 1] += kSymbols;
}

void RingPairs::turn(const Ring& ring) {
  int carried = face(ring.back());
  for (const int tile : ring) std::swap(faces_[tile - 1], carried);
}

bool RingPairs::isMatched(int symbol) const { return std::ranges::count(faces_, symbol) == 0; }

bool RingPairs::solved() const { return std::ranges::min(faces_) > kSymbols; }

}  // namespace level04
