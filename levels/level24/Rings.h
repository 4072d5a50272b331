// The ring board of the arcade box: eight pieces in two rows of four, and three turn buttons, each
// of which gives one 2x2 block of pieces a quarter turn clockwise.
#pragma once

#include <array>

namespace level24 {

inline constexpr int kPieces = 8;
inline constexpr int kBlocks = 3;

// Block k holds the pieces k, k + 1, k + 5 and k + 4 (a1 to a4 above a5 to a8), clockwise.
inline constexpr std::array<std::array<int, 4>, kBlocks> kBlockPieces = {
    {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}}};

class Rings {
 public:
  explicit Rings(const std::array<int, kPieces>& pictures) : pictures_(pictures) {}

  // Each picture of the block moves on to the next piece in its order, the last to the first.
  void turn(int block) {
    const std::array<int, 4>& pieces = kBlockPieces.at(block - 1);
    const int last = picture(pieces[3]);
    for (int k = 3; k > 0; --k) at(pieces[k]) = picture(pieces[k - 1]);
    at(pieces[0]) = last;
  }

  int picture(int piece) const { return pictures_.at(piece - 1); }
  bool shows(const std::array<int, kPieces>& pictures) const { return pictures_ == pictures; }

 private:
  int& at(int piece) { return pictures_.at(piece - 1); }

  std::array<int, kPieces> pictures_;
};

}  // namespace level24
