// The answers of level 24, which the staff card, the notepad, the ring board, the hint pictures
// and the solution are drawn from.
#pragma once

#include <array>
#include <vector>

namespace level24 {

// The fruit-machine signs on the change box's wheels, in the order of each wheel's frames; the
// seventh frame is the spare one that a wheel never shows. Every wheel starts on the cherry.
enum Sign { Cherry = 1, Bell, Lemon, Seven, Star, Horseshoe };
inline constexpr int kWheelFrames = 7;

// The change box: the staff card's strip shows the first two signs in the first two of four
// boxes, the notepad the last two in the last two.
inline const std::vector<int> ansarr7 = {Bell, Horseshoe, Seven, Star};
inline constexpr int kOnCard = 2;  // the signs on the card; the rest are on the notepad

// The ring board: pieces a1 to a4 above a5 to a8, each a part of one postcard of the pier, whose
// part k is the piece's frame k. Solved, every piece shows its own part.
inline constexpr std::array<int, 8> final_array1 = {1, 2, 3, 4, 5, 6, 7, 8};
// The postcard turned back four times: by the second block, the third, the first and the second
// again.
inline constexpr std::array<int, 8> array6 = {3, 4, 7, 8, 1, 2, 5, 6};

}  // namespace level24
