// The end of a level: the final animation "zoom12", and the rating on the panel of "cong".
#pragma once

#include <array>

#include "engine/Core.h"

namespace engine {

// Stars and score; `starTimes` are the most seconds that earn three stars, two and one.
Result rate(int seconds, const std::array<int, 3>& starTimes, bool skipped);

class Completion {
 public:
  explicit Completion(Core& core) : core_(core) {}

  void zoom12Handler() const;
  // Play must have stopped. Leaves an empty record behind.
  void congHandler(int timeCount);
  stage::Clip mcGameCong() const { return mcGameCong_; }

 private:
  void CongSript(int starCount) const;  // shows the stars that were earned
  void Cong_playagnfn() const;          // the replay button

  Core& core_;
  stage::Clip mcGameCong_;
};

}  // namespace engine
