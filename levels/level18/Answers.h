// The answers of level 18, which the File, the Book, the finished socket, the board behind the
// socket, the hint pictures and the solution are drawn from.
#pragma once

#include <array>
#include <vector>

#include "engine/mechanics/Maze.h"

namespace level18 {

// The charges on the four wheels of the box by the bed, in the order of each wheel's frames; the
// seventh frame is the spare one that a wheel never shows.
enum Charge { Crown = 1, Bell, Moon, Star, Clover, Fish };
inline constexpr int kBoxWheelFrames = 7;

// The shapes of shield that the castle's arms are painted on.
enum Shield { Heater, Roundel, Banner, Lozenge, Pennant, Cartouche };

// The File, the hotel's welcome folder, shows four empty shields on its first page, numbered I to
// IV: the order of the wheels.
inline constexpr std::array<Shield, 4> kFileShields = {Lozenge, Heater, Roundel, Banner};
// The Book, the castle's armorial, paints each shield with its charge; two of them are not in the
// File.
inline constexpr std::array<Charge, 6> kArmsOf = {
    /*Heater*/ Moon,   /*Roundel*/ Fish,
    /*Banner*/ Bell,   /*Lozenge*/ Star,
    /*Pennant*/ Crown, /*Cartouche*/ Clover};

// The box's code: the charge of each shield of the File, in the File's order.
inline const std::vector<int> ansarr2 = [] {
  std::vector<int> code;
  for (const Shield shield : kFileShields) code.push_back(kArmsOf[shield]);
  return code;
}();

// The signs on the eight wheels of the cupboard, in the order of each wheel's frames, and the
// spare frame after them.
enum Sign { Sun = 1, Cloud, Moon8, Star8 };
inline constexpr int kCupboardWheelFrames = 5;
// The finished socket lights the way from dawn to night and back, as its strip of lamps shows.
inline const std::vector<int> ansarr3 = {Sun, Cloud, Moon8, Star8, Star8, Moon8, Cloud, Sun};

// The board behind the socket: where a step up, right, down and left leads from each of its 63
// cells. From cell 14 a step left slides down the chute to cell 9, which leads back to cell 10;
// the goal, cell 59, leads nowhere.
inline constexpr int kBoardStart = 1;
inline constexpr int kBoardGoal = 59;
// The gates, each opened by the marker of its colour and sign: the rose on cell 6, the crown on
// cell 22 and the moon on cell 62. The other three markers lie on cells 9, 32 and the goal.
inline const std::vector<engine::Maze::Gate> kBoardGates = {
    {4, engine::Maze::Right, 6}, {30, engine::Maze::Right, 22}, {58, engine::Maze::Right, 62}};
inline constexpr std::array<int, 6> kMarkerCells = {6, 22, 9, 32, 62, 59};

inline engine::Maze socketBoard() {
  return engine::Maze(
      {
          {0, 2, 0, 0},     {7, 0, 0, 1},     {0, 4, 8, 0},     {5, 9, 7, 3},    {6, 0, 4, 0},
          {0, 0, 5, 0},     {4, 0, 2, 0},     {3, 0, 0, 0},     {0, 10, 0, 4},   {14, 29, 33, 9},
          {0, 33, 0, 0},    {33, 0, 0, 18},   {0, 0, 29, 0},    {15, 0, 10, 9},  {17, 0, 14, 16},
          {19, 15, 0, 0},   {20, 23, 15, 0},  {0, 12, 0, 0},    {0, 0, 16, 24},  {0, 26, 17, 25},
          {0, 22, 28, 0},   {0, 0, 0, 21},    {0, 0, 27, 17},   {0, 19, 0, 28},  {0, 20, 0, 0},
          {0, 0, 0, 20},    {23, 0, 0, 0},    {21, 24, 34, 0},  {13, 0, 30, 10}, {29, 32, 31, 33},
          {30, 0, 0, 0},    {0, 36, 0, 30},   {10, 30, 12, 11}, {28, 0, 35, 0},  {34, 0, 0, 0},
          {37, 39, 38, 32}, {0, 0, 36, 40},   {36, 42, 0, 41},  {0, 0, 0, 36},   {43, 37, 0, 0},
          {0, 38, 0, 0},    {0, 44, 0, 38},   {45, 0, 40, 0},   {0, 0, 0, 42},   {46, 47, 43, 0},
          {48, 49, 45, 0},  {49, 51, 50, 45}, {0, 0, 46, 0},    {0, 0, 47, 46},  {47, 60, 0, 0},
          {0, 0, 0, 47},    {60, 61, 0, 0},   {0, 0, 57, 54},   {55, 53, 0, 0},  {0, 63, 54, 56},
          {0, 55, 0, 0},    {53, 0, 58, 0},   {57, 59, 61, 60}, {0, 0, 0, 0},    {0, 58, 52, 50},
          {58, 0, 62, 52},  {61, 0, 0, 0},    {0, 0, 0, 55},
      },
      kBoardStart, kBoardGoal, kBoardGates);
}

}  // namespace level18
