// The answers of level 16, which the clothes line, the care guide, the hint pictures and the
// solution are drawn from.
#pragma once

#include <array>
#include <vector>

namespace level16 {

// The care signs on the four wheels of the wall cabinet's lock, in the order of each wheel's
// frames; the seventh frame is the spare one that a wheel never shows.
enum Sign { Tub = 1, Iron, Triangle, Tumble, Circle, Line };
inline constexpr int kWheelFrames = 7;

// The garments of the laundry.
enum Garment { Sock, Shirt, Towel, Trousers };

// The airing cupboard's rail, left to right: the order of the wheels.
inline constexpr std::array<Garment, 4> kRail = {Towel, Sock, Trousers, Shirt};
// The care guide in the Book: the sign that each garment is washed, ironed or dried by.
inline constexpr std::array<Sign, 4> kCareOf = {/*Sock*/ Tub, /*Shirt*/ Iron, /*Towel*/ Tumble,
                                                /*Trousers*/ Circle};

// The code: the sign of each garment on the rail, in the rail's order.
inline const std::vector<int> ansarr3 = [] {
  std::vector<int> code;
  for (const Garment garment : kRail) code.push_back(kCareOf[garment]);
  return code;
}();

// The poster on the cupboard under the worktop: tile K starts on frame K, and frame F holds
// piece kPieceOn[F - 1] of the picture, counted row by row from the top left, three to a row.
inline constexpr std::array<int, 6> kPieceOn = {5, 3, 6, 1, 4, 2};
inline const std::vector<int> puzz65frmArr = {1, 2, 3, 4, 5, 6};
// The whole picture wants, at each place, the frame that holds that place's piece.
inline const std::vector<int> puzz65crctArr = [] {
  std::vector<int> frames(6);
  for (int frame = 1; frame <= 6; ++frame) frames[kPieceOn[frame - 1] - 1] = frame;
  return frames;
}();

}  // namespace level16
