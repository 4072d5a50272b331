// The end of a level: the final animation "zoom12", and the rating on the panel of "cong".
#pragma once

#include <array>

#include "engine/Core.h"

namespace engine {

Result rate(int seconds, const std::array<int, 3>& starTimes, bool skipped);

class Completion {
 public:
  explicit Completion(Core& core) : core_(core) {}

  void zoom12Handler() const;
  // Play must have stopped. Leaves an empty record behind.
  void congHandler(int timeCount);
  stage::Clip mcGameCong() const { return mcGameCong_; }

 private:
  void CongSript(int starCount) const;
  void Cong_playagnfn() const;

  Core& core_;
  stage::Clip mcGameCong_;
};

}  // namespace engine
