// The answers of level 17, which the taped poster, the arcade's winning screen, the hint pictures
// and the solution are drawn from.
#pragma once

#include <string>
#include <vector>

#include "engine/mechanics/Maze.h"

namespace level17 {

// The arcade's keypad: nine digits and six letters that no code uses.
inline constexpr const char* kKeypadKeys = "123456789BDAPTO";
// The taped poster shows the high score, and the keypad wants it.
inline const std::string kArcadeCode = "7264";

// The chest of drawers' nine buttons, three rows of three read from the top left, and the order
// in which the arcade's winning screen numbers them.
inline constexpr int kDrawerButtons = 9;
inline const std::vector<int> kDrawerOrder = {8, 1, 6, 3, 5};

// The arcade's maze: where a step up, right, down and left leads from each cell. From cell 35 a
// step left slides down the chute to cell 33, which has no way back to 35.
inline constexpr int kMazeStart = 3;
inline constexpr int kMazeGoal = 37;
inline engine::Maze arcadeMaze() {
  return engine::Maze(
      {
          {0, 0, 2, 0},    {1, 3, 0, 0},    {0, 4, 0, 2},   {5, 0, 0, 3},   {0, 6, 4, 0},
          {0, 10, 7, 5},   {6, 8, 0, 0},    {9, 0, 0, 7},   {0, 0, 8, 0},   {11, 0, 0, 6},
          {12, 15, 10, 0}, {0, 13, 11, 0},  {14, 0, 0, 12}, {0, 0, 13, 0},  {16, 0, 0, 11},
          {0, 17, 15, 0},  {22, 18, 0, 16}, {0, 0, 19, 17}, {18, 20, 0, 0}, {21, 0, 0, 19},
          {0, 0, 20, 0},   {23, 24, 17, 0}, {0, 0, 22, 0},  {25, 0, 0, 22}, {0, 26, 24, 0},
          {0, 0, 27, 25},  {26, 28, 0, 0},  {29, 0, 0, 27}, {0, 0, 28, 30}, {31, 29, 0, 0},
          {0, 0, 30, 32},  {33, 31, 0, 0},  {0, 34, 32, 0}, {0, 0, 35, 33}, {34, 36, 0, 33},
          {37, 0, 0, 35},  {0, 36, 0, 0},
      },
      kMazeStart, kMazeGoal);
}

}  // namespace level17
