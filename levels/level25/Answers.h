// The answers of level 25, which the mirror's crest, the sheet of music, the hint pictures and the
// solution are drawn from.
#pragma once

#include <vector>

namespace level25 {

// The enamel signs on the music case's wheels, in the order of each wheel's frames; the seventh
// frame is the spare one that a wheel never shows. Every wheel starts on the sun.
enum Sign { Sun = 1, Moon, Star, Bell, Crown, Heart };
inline constexpr int kWheelFrames = 7;

// The gilt mirror's crest shows these signs in its four medallions, left to right.
inline const std::vector<int> ansarr2 = {Bell, Moon, Crown, Star};

// The seven inlaid keys, left to right, each with its own sign and colour: a droplet, a diamond,
// a clover, a ring, a bolt, a fish and a snowflake. Every key sounds alike.
inline constexpr int kKeys = 7;

// The sheet of music on the piano's desk: eleven notes, each the key with the same sign, which
// also stands as high on the stave as its key stands far to the right.
inline const std::vector<int> puz2strsz3 = {3, 5, 6, 5, 3, 1, 2, 4, 3, 2, 1};

}  // namespace level25
