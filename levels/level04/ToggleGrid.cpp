// Which tiles each lamp of the toggle grid watches.
#include "levels/level04/ToggleGrid.h"

#include <algorithm>

namespace level04 {

bool ToggleGrid::isLit(int lamp) const {
  constexpr std::array<int, kLamps + 1> kGroupEnds = {0, 4, 8, 11, 14};
  const int from = kGroupEnds[lamp - 1];
  return std::equal(faces_.begin() + from, faces_.begin() + kGroupEnds[lamp],
                    kTargets.begin() + from);
}

}  // namespace level04
