// Turns SDL's events into the few that the game knows.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Window.h"

union SDL_Event;

namespace platform {

class WindowInput {
 public:
  struct Size {
    double width = 1;
    double height = 1;
  };

  // Positions are given as if the window were of size `logical`.
  explicit WindowInput(Size logical) : logical_(logical) {}

  void read(const SDL_Event& event, Size window);
  std::vector<WindowEvent> take() { return std::exchange(events_, {}); }

 private:
  // A device and one of its fingers.
  using Pointer = std::pair<std::int64_t, std::int64_t>;
  static constexpr Pointer kMouse{-1, -1};

  void readWindowChange(int change);
  // `x` and `y` are fractions of the window.
  void point(WindowEvent::Type type, Pointer pointer, double x, double y);
  void leave();

  Size logical_;
  std::optional<Pointer> down_;
  bool minimised_ = false;
  std::vector<WindowEvent> events_;
};

}  // namespace platform
