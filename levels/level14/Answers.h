// The answers of level 14, which the camera screens, the hint pictures and the solution are drawn
// from.
#pragma once

#include <cstddef>
#include <vector>

namespace level14 {

// The signs on the wheels of both locks, in the order of each wheel's frames; the seventh frame
// is the spare one that a wheel never shows.
enum Sign { Sun = 1, Moon, Star, Heart, Clover, Bell };
inline constexpr int kWheelFrames = 7;

// The Box: the Video camera's screen shows these three signs, left to right.
inline const std::vector<int> ansarr8 = {Moon, Heart, Bell};
// The flight case: the Camera's screen shows these, left to right.
inline const std::vector<int> ansarr4 = {Clover, Sun, Star};

// The picture on the stand: tile K starts on frame K, and the frames hold its pieces turned
// about, so that the whole picture wants frames 4, 3, 2, 1 from the top left, row by row.
inline const std::vector<int> puzz5_Arr = {1, 2, 3, 4};
inline const std::vector<int> puzz5_final = {4, 3, 2, 1};

// The tiles lie two above two; only those side by side or one above the other trade pictures.
inline bool besideEachOther(std::size_t first, std::size_t second) {
  const std::size_t row1 = first / 2, row2 = second / 2, col1 = first % 2, col2 = second % 2;
  return (row1 == row2) != (col1 == col2);
}

}  // namespace level14
