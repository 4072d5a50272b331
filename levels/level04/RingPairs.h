// The rules of the ring pairs: six symbols on twelve tiles, which a ring moves after every guess.
#pragma once

#include <array>
#include <vector>

namespace level04 {

// Tiles and symbols count from 1. A tile's face is its symbol, or that plus six once matched.
class RingPairs {
 public:
  static constexpr int kSymbols = 6;
  static constexpr int kTiles = 2 * kSymbols;

  using Ring = std::vector<int>;  // tiles, in the order in which their faces move

  // The ring that turns after these two tiles were chosen.
  static const Ring& ringOf(int first, int second);

  int face(int tile) const { return faces_[tile - 1]; }
  void match(int first, int second);  // if the two show one symbol
  void turn(const Ring& ring);
  bool isMatched(int symbol) const;
  bool solved() const;

 private:
  std::array<int, kTiles> faces_ = {1, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1};
};

}  // namespace level04
