// The answers of level 26, which the timetable board, the Clue Paper, the points diagram, the
// lever frame's route plate, the hint pictures and the solution are drawn from.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/mechanics/Maze.h"

namespace level26 {

// The signs on the four wheels of the signalman's box, in the order of each wheel's frames; the
// seventh frame is the spare one that a wheel never shows.
enum Sign { Bell = 1, Star, Moon, Sun, Crown, Clover };
inline constexpr int kBoxWheelFrames = 7;
// The timetable board lists the four trains of the evening as they were pinned up, top to bottom:
// each by the clock of its departure and the sign it runs under.
struct Departure {
  int hour;
  int minute;
  int sign;
  bool operator==(const Departure&) const = default;
};
inline const std::vector<Departure> kTimetable = {
    {6, 40, Star}, {5, 10, Bell}, {7, 25, Moon}, {6, 0, Sun}};
// The box takes the signs in the order that the trains leave.
inline const std::vector<int> ansarr2 = [] {
  std::vector<Departure> byTime = kTimetable;
  std::ranges::sort(byTime, {},
                    [](const Departure& train) { return train.hour * 60 + train.minute; });
  std::vector<int> signs;
  for (const Departure& train : byTime) signs.push_back(train.sign);
  return signs;
}();

// The cabinet's nine tiles are pieces of one picture, the evening train on the viaduct under the
// peaks, numbered row by row; tile k shows piece k once the picture is whole, as on the Clue
// Paper.
inline const std::vector<int> puzz5crctArr = {1, 2, 3, 4, 5, 6, 7, 8, 9};
inline const std::vector<int> puzz5frmArr = {2, 5, 3, 1, 4, 6, 8, 9, 7};
inline constexpr std::size_t kBoardSide = 3;

// The nine plungers of the block panel stand as the stations of the line on a three-by-three map,
// its places numbered row by row. The route that the lever frame's plate lights runs through five
// of them between the depot at the bottom left and the summit at the top right: plungers 1 to 5,
// from the depot, each with its lamp in both of the panel's rows; the other four are 6 to 9.
inline constexpr int kPlungers = 9;
inline const std::vector<int> kPlungerPlaces = {7, 4, 5, 2, 3, 1, 6, 8, 9};
// Up the line from the depot, or down it from the summit: either clears it, each on its own row.
inline const std::vector<int> strs = {1, 2, 3, 4, 5};
inline const std::vector<int> strs1(strs.rbegin(), strs.rend());

// The points diagram: eight sections of track, numbered row by row over three rows (7 and 8 lie
// under 5 and 6), and where a step up, right, down and left leads from each. No track joins 2 and
// 3; 3 is reached only from 6, past the signal that the points on 6 clear.
enum Section { Depot = 1 };
inline const std::vector<engine::Maze::Row> kTrack = {
    {0, 2, 4, 0}, {0, 0, 5, 1}, {0, 0, 6, 0}, {1, 5, 0, 0},
    {2, 6, 7, 4}, {3, 0, 8, 5}, {5, 8, 0, 0}, {6, 0, 0, 7},
};
// The four sets of points, each with the way it counts a train and its notches: the first counts
// two trains running up onto 2, the second two running right onto 6; the third and the
// fourth one train each, from any side, on 7 and on 3.
inline const std::vector<engine::Maze::Switch> kPoints = {
    {.cells = {2}, .by = engine::Maze::Up, .target = 2},
    {.cells = {6}, .by = engine::Maze::Right, .target = 2},
    {.cells = {7}, .target = 1},
    {.cells = {3}, .target = 1},
};
// The signal on the way up from 6 to 3 clears once the second set of points has been thrown.
inline const std::vector<engine::Maze::Gate> kSignals = {{6, engine::Maze::Up, 0, 2}};

inline engine::Maze pointsDiagram() {
  return engine::Maze(kTrack, Depot, engine::Maze::kNoGoal, kSignals, kPoints);
}

}  // namespace level26
