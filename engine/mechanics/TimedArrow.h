// An arrow that runs through the frames of its clip by itself, and the windows of frames in which
// a tap catches it.
#pragma once

#include <algorithm>
#include <vector>

#include "stage/Clip.h"

namespace engine {

struct FrameWindow {
  int first = 0;
  int last = 0;  // included
};

class TimedArrow {
 public:
  explicit TimedArrow(std::vector<FrameWindow> windows) : windows_(std::move(windows)) {}

  bool onTarget(int frame) const {
    return std::ranges::any_of(windows_, [frame](const FrameWindow& window) {
      return frame >= window.first && frame <= window.last;
    });
  }
  // Where the running arrow stands now.
  bool onTarget(const stage::Clip& arrow) const { return onTarget(arrow.currentFrame()); }
  const std::vector<FrameWindow>& windows() const { return windows_; }

 private:
  std::vector<FrameWindow> windows_;
};

}  // namespace engine
