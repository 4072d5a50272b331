// The answers of level 19, which the Book's page, the device's display, the laptop's screen, the
// hint pictures and the solution are drawn from.
#pragma once

#include <string>
#include <vector>

namespace level19 {

// The signs on each of the six wheels of the cabinet's lock, in the order of the wheel's frames;
// the seventh frame is the spare one that a wheel never shows.
enum Sign { Sun = 1, Moon, Star, Heart, Clover, Bolt };
inline constexpr int kWheelFrames = 7;
// The Book's page shows the six signs from left to right, one for each wheel.
inline const std::vector<int> ansarr2 = {Moon, Heart, Bolt, Star, Clover, Sun};

// The laptop's login pad: the characters of its keys `btn1` to `btn17`, the thirteenth being the
// delete key and the fourteenth a blank. There is no zero.
inline constexpr const char* kKeysBefore = "BDA123PTO456";
inline constexpr const char* kKeysAfter = "789";
inline constexpr int kDeleteKey = 13;
inline constexpr int kBlankKey = 14;
// The switched-on device lights these digits on its display, and the laptop wants them.
inline const std::string text = "7358";
// Characters on the laptop's display, the ellipsis among them.
inline constexpr std::size_t kDisplayShows = 8;

// The pad box's nine buttons, three rows of three read from the top left, and the path that the
// logged-in laptop draws across the same grid: along the top, down the diagonal, along the
// bottom, up to the middle of the right and back across the middle. The centre is met twice.
inline constexpr int kPadButtons = 9;
inline const std::vector<int> strs = {1, 2, 3, 5, 7, 8, 9, 6, 5, 4};

}  // namespace level19
