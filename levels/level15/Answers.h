// The answers of level 15, which the notes, the chalkboard, the hint pictures and the solution are
// drawn from.
#pragma once

#include <array>
#include <string_view>

#include "engine/mechanics/GraphBoard.h"

namespace level15 {

// The larder's keypad. The order ticket shows, cell by cell from the left, three tomatoes, one
// garlic bulb, five olives and two chillies.
inline constexpr std::string_view kLarderCode = "3152";

// The oven's damper: its knob starts this many notches left of the flame that the baker's note
// marks, and each tap on it slides it one notch on.
inline constexpr int kDamperNotches = 4;

// The chalkboard's recipe, step by step from the top left: the items in the order in which the
// board takes them.
enum Item {
  KeypadNote = 1,
  Box,
  Cheese,
  Bowl,
  Ketchup,
  ChapatiRoller,
  Spoon,
  Grater,
  OvenNote = 10,
  RawPizza,
  BakedPizza,
  Key,
  Vegetables = 15
};
inline constexpr std::array kRecipe = {Bowl,       ChapatiRoller, Ketchup, Spoon,
                                       Vegetables, Grater,        Cheese};

// The brass plate inside the larder: fifteen studs and the twenty grooves between them, in the
// order of their clips `l1` to `l20`. A square 1-4-10-11 carries a loop at each corner and along
// two of its sides, so that only studs 4 and 11 begin and end a single stroke.
inline engine::Graph larderPlate() {
  return engine::Graph(15, {{10, 11}, {4, 10},  {9, 10}, {8, 9},  {7, 8},   {7, 10}, {11, 12},
                            {12, 13}, {11, 13}, {1, 11}, {1, 4},  {4, 6},   {5, 6},  {4, 5},
                            {3, 4},   {2, 3},   {1, 2},  {1, 15}, {14, 15}, {11, 14}});
}

// One stroke over the whole plate, which the hint picture traces and the solution taps.
inline constexpr std::array kStroke = {4, 5,  6,  4,  3,  2,  1,  4,  10, 9, 8,
                                       7, 10, 11, 12, 13, 11, 14, 15, 1,  11};

}  // namespace level15
