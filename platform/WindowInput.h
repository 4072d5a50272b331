// Turns SDL's events into the few that the game knows.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Window.h"

union SDL_Event;

namespace platform {

struct Size {
  double width = 1;
  double height = 1;
};

// Where a picture of a fixed shape lies in a window of any shape: as large as fits, centred, with
// bars on the two sides that it does not reach.
struct Viewport {
  double left = 0;
  double top = 0;
  double width = 1;
  double height = 1;

  static Viewport fitting(Size picture, Size window);

  bool operator==(const Viewport&) const = default;
};

class WindowInput {
 public:
  // Positions are given in the units of a picture of size `logical`, which the window shows with
  // bars where its shape differs. A press on a bar is nothing.
  explicit WindowInput(Size logical) : logical_(logical) {}

  void read(const SDL_Event& event, Size window);
  std::vector<WindowEvent> take() { return std::exchange(events_, {}); }
  // Whether the mouse was last seen over the picture, or holds a press begun there.
  bool mouseOnPicture() const { return down_ == kMouse || !offPicture_; }

 private:
  // A device and one of its fingers.
  using Pointer = std::pair<std::int64_t, std::int64_t>;
  static constexpr Pointer kMouse{-1, -1};

  void readWindowChange(int change);
  // `x` and `y` are in the window's units.
  void point(WindowEvent::Type type, Pointer pointer, double x, double y, Size window);
  void leave();

  Size logical_;
  std::optional<Pointer> down_;
  bool offPicture_ = false;  // the mouse hovers over a bar or outside the window
  bool minimised_ = false;
  std::vector<WindowEvent> events_;
};

}  // namespace platform
