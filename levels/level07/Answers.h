// The answers of level 7's two puzzles, which its clues, hints and solution are drawn from.
#pragma once

#include <cstddef>
#include <vector>

namespace level07 {

// The box's board: three rows of seven tiles, either plain or marked. A mark moves only within its
// row, so each row keeps its number of marks.
enum Face { Plain = 1, Marked };
inline constexpr std::size_t kRowLength = 7;

inline const std::vector<int> kBoardStart = {
    Plain,  Marked, Plain, Marked, Plain,  Plain, Plain,  //
    Marked, Marked, Plain, Marked, Marked, Plain, Plain,  //
    Plain,  Marked, Plain, Plain,  Marked, Plain, Plain,  //
};
// The diamond on the card in the wallet.
inline const std::vector<int> kBoardAnswer = {
    Plain, Plain,  Marked, Marked, Plain,  Plain, Plain,  //
    Plain, Marked, Marked, Marked, Marked, Plain, Plain,  //
    Plain, Plain,  Marked, Marked, Plain,  Plain, Plain,  //
};

inline bool sameRow(std::size_t first, std::size_t second) {
  return first / kRowLength == second / kRowLength;
}

// The door's pad: buttons 1 to 3 above, 4 to 6 below. The badge shows the way twice round the
// pad, clockwise from the top left, and back to the start.
inline constexpr int kPadButtons = 6;
inline const std::vector<int> kPadOrder = {1, 2, 3, 6, 5, 4, 1, 2, 3, 6, 5, 4, 1};

}  // namespace level07
