// Draws display lists on a canvas, which the stage fills exactly.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/Canvas.h"
#include "stage/DisplayList.h"

namespace stage {

// It keeps no package alive. A picture that is damaged or too large is logged and left out.
class Renderer {
 public:
  explicit Renderer(platform::Canvas& canvas);
  ~Renderer();

  // Repaints what differs from the last list, and says whether anything did.
  bool draw(const DisplayList& list);

  // What the decoded pictures take now.
  std::size_t cachedBytes() const;

 private:
  class Compositor;

  platform::Canvas& canvas_;
  std::unique_ptr<Compositor> compositor_;  // for one size of the canvas
};

}  // namespace stage
