// The answers of level 22, which the reagent shelf, the pipe board, the hint pictures and the
// solution are drawn from.
#pragma once

#include <array>
#include <vector>

namespace level22 {

// The signs on the five wheels of the apparatus cupboard, in the order of each wheel's frames;
// the seventh frame is the spare one that a wheel never shows.
enum Sign { Sun = 1, Moon, Star, Drop, Bolt, Frost };
inline constexpr int kWheelFrames = 7;

// The reagent shelf, left to right under its brass numbers 1 to 5: the sign on each bottle's
// label, and so the code of the wheels.
inline const std::vector<int> ansarr2 = {Drop, Sun, Frost, Star, Bolt};

// The pipe pieces, one to a frame of every tile. A piece is open on the sides it names.
enum Side { North = 1, East = 2, South = 4, West = 8 };
enum Piece { EastSouth = 1, EastWest, SouthWest, Crossing, NorthEast, NorthSouth, WestNorth };
inline constexpr std::array<int, 8> kOpenings = {
    0,
    East | South,
    East | West,
    South | West,
    North | East | South | West,
    North | East,
    North | South,
    West | North,
};
// The crossing is the one piece open on all four sides: its two pipes pass over each other, so
// water goes straight through it, once each way.

// The board is three tiles by three, counted row by row from the top left. The boiler's pipe
// comes in at the west side of tile 4; the tap's pipe leaves at the east side of tile 9.
inline constexpr int kBoardSide = 3;
inline constexpr int kInletTile = 4;
inline constexpr Side kInletSide = West;
inline constexpr int kOutletTile = 9;
inline constexpr Side kOutletSide = East;

// The tiles as the board is laid out, and the one arrangement that runs the water from the
// boiler through all nine tiles to the tap.
inline const std::vector<int> mini2_Arr = {WestNorth, SouthWest, NorthEast, NorthSouth, NorthEast,
                                           Crossing,  SouthWest, EastWest,  EastSouth};
inline const std::vector<int> mini2_final = {EastSouth,  EastWest,  SouthWest, Crossing, SouthWest,
                                             NorthSouth, NorthEast, WestNorth, NorthEast};

}  // namespace level22
