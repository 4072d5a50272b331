// The answers of level 21, which the jars, the card, the comb board, the hint pictures and the
// solution are drawn from.
#pragma once

#include <string_view>

#include "engine/mechanics/GraphBoard.h"

namespace level21 {

// The cabinet's pad has eight lettered keys; the six jars on the lower shelf spell the word left
// to right, each label with its place in dots.
inline constexpr std::string_view kPadLetters = "STNEUABR";
inline constexpr std::string_view kWord = "BURNET";

// The beekeeper's card behind the comb frame gives the telephone's number.
inline constexpr std::string_view kPhoneNumber = "5283";

// The comb board: five rings of six cells and the bridges between them, which close three more
// rings of a honeycomb, and two one-way runs out to the flowers. The bee starts on cell 1, the
// bumblebee on cell 17; a cell that either leaves is capped.
enum Cell { BeeStart = 1, BumbleStart = 17, BeeFlower = 33, BumbleFlower = 34 };
enum Bee { Worker, Bumble };

inline engine::Graph combGraph() {
  return engine::Graph(34, {// the five rings
                            {1, 2},
                            {2, 4},
                            {4, 5},
                            {5, 6},
                            {6, 3},
                            {3, 1},
                            {7, 8},
                            {8, 9},
                            {9, 10},
                            {10, 11},
                            {11, 12},
                            {12, 7},
                            {13, 14},
                            {14, 15},
                            {15, 16},
                            {16, 17},
                            {17, 18},
                            {18, 13},
                            {19, 20},
                            {20, 21},
                            {21, 22},
                            {22, 23},
                            {23, 24},
                            {24, 19},
                            {25, 26},
                            {26, 27},
                            {27, 28},
                            {28, 29},
                            {29, 30},
                            {30, 25},
                            // the bridges between them
                            {4, 7},
                            {5, 29},
                            {8, 30},
                            {9, 19},
                            {10, 13},
                            {14, 20},
                            {24, 25},
                            // the runs out to the flowers
                            {26, 31, true},
                            {31, 33, true},
                            {23, 32, true},
                            {32, 34, true}});
}

inline engine::GraphBoard combBoard() {
  return {combGraph(),
          {BeeStart, BumbleStart},
          {.usesNodes = true, .goals = {BeeFlower, BumbleFlower}}};
}

// Each bee's way to a flower, which the hint picture traces and the solution taps.
inline constexpr int kBeeWay[] = {1, 2, 4, 5, 29, 28, 27, 26, 31, 33};
inline constexpr int kBumbleWay[] = {17, 16, 15, 14, 20, 21, 22, 23, 32, 34};

}  // namespace level21
