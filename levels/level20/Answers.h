// The answers of level 20, which the stamp print, the painter's note, the painted ball, the board's
// discs, the hint pictures and the solution are drawn from.
#pragma once

#include <array>
#include <vector>

namespace level20 {

// The signs on the wheels of both locks, in the order of each wheel's frames; the ninth frame is
// the spare one that a wheel never shows. Every wheel starts on the sun.
enum Sign { Sun = 1, Moon, Star, Heart, Clover, Bell, Fish, Drop };
inline constexpr int kWheelFrames = 9;

// The lock box: the stamp prints these six signs, left to right.
inline const std::vector<int> ansarr2 = {Fish, Moon, Bell, Star, Drop, Heart};
// The arcade box: the wax under the paint shows these four signs on the ball, clockwise from its
// valve.
inline const std::vector<int> ansarr22 = {Clover, Star, Fish, Moon};

// The ball's eight panels are painted clockwise from the valve in the colours of the rainbow;
// pot k of the paint box holds the colour of panel k, and pots 9 to 12 hold colours that the
// ball does not want. Each pot's lid carries a sign, which the painter's note repeats on its
// panel, so the order reads without the colours too.
inline constexpr int kPanels = 8;
inline constexpr int kPots = 12;
inline constexpr std::array<const char*, kPots> kPotColours = {
    "#d8402e", "#ee8a2a", "#f2cc3a", "#5fae4a", "#2fa6a0", "#3a70c8",
    "#5a4aa8", "#9a4ab0", "#8a5a34", "#2a2a30", "#f4a6c0", "#9aa0a4"};

}  // namespace level20
