// The answers of level 23, which the still-life study, the master's sheet, the hint pictures and
// the solution are drawn from.
#pragma once

#include <vector>

namespace level23 {

// The plaster solids on the pencil box's wheels, in the order of each wheel's frames; the seventh
// frame is the spare one that a wheel never shows. Every wheel starts on the cube.
enum Solid { Cube = 1, Sphere, Cone, Cylinder, Pyramid, Egg };
inline constexpr int kWheelFrames = 7;

// The student's study on the easel draws these solids on their shelf, left to right.
inline const std::vector<int> ansarr1 = {Cone, Cube, Sphere, Pyramid, Cylinder};

}  // namespace level23
