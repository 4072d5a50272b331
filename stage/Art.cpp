// What frame ranges and key poses mean on one frame.
#include "stage/Art.h"

#include <algorithm>

namespace stage {

// Reads an art part's timeline data: whether a frame lies in its ranges, and how far its key poses
// move it from rest.
bool covers(const std::vector<FrameRange>& ranges, int frame) {
  return std::ranges::any_of(ranges,
                             [frame](FrameRange r) { return r.first <= frame && frame <= r.last; });
}

Pose keyedChange(const std::vector<KeyPose>& keys, int frame) {
  KeyPose before;
  for (const KeyPose& key : keys) {
    if (frame < key.frame) {
      // Keys at 10 and 20 put frame 15 at 0.5.
      const double time = static_cast<double>(frame - before.frame) / (key.frame - before.frame);
      return before.change.towards(key.change, eased(key.ease, time));
    }
    before = key;
  }
  return before.change;
}

}  // namespace stage
