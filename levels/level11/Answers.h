// The answers of level 11, which its clues, hints and solution are drawn from.
#pragma once

#include <vector>

namespace level11 {

// The signs on each wheel of the door, in the order of the wheel's drum.
enum Sign { Sun = 1, Moon, Heart, Diamond, Clover, Bolt };
inline constexpr int kSigns = 6;

// The wheels as the door shows them, the one marked with one dot first. The card in the wall
// cupboard gives the first two, the one in the pupil's desk the last two.
inline const std::vector<int> ansarr7 = {Heart, Clover, Moon, Diamond};

}  // namespace level11
