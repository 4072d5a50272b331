// Turns SDL's events into the few that the game knows.
#include "platform/WindowInput.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

using Type = WindowEvent::Type;

// The smaller of the two ratios is the scale, so neither side overflows and at least one fits
// exactly. A picture of 800 by 600 in a window of 1000 by 600 gets min(1.25, 1) = 1, with a bar of
// 100 left and right. The picture's sides must not be 0.
Viewport Viewport::fitting(Size picture, Size window) {
  const double scale = std::min(window.width / picture.width, window.height / picture.height);
  const double width = picture.width * scale;
  const double height = picture.height * scale;
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

void WindowInput::read(const SDL_Event& event, Size window) {
  const auto mouse = [&](Type type, const auto& at) {
    // SDL can send a made-up mouse event for a touch; taking it too would count a finger twice.
    if (at.which != SDL_TOUCH_MOUSEID) point(type, kMouse, at.x, at.y, window);
  };
  const auto finger = [&](Type type) {
    const SDL_TouchFingerEvent& at = event.tfinger;
    // SDL gives a finger's place as a fraction of the window, and a mouse's in window units.
    point(type, {at.touchId, at.fingerId}, at.x * window.width, at.y * window.height, window);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release, event.button);
      break;
    case SDL_MOUSEMOTION: mouse(Type::Move, event.motion); break;
    case SDL_FINGERDOWN: finger(Type::Press); break;
    case SDL_FINGERMOTION: finger(Type::Move); break;
    case SDL_FINGERUP: finger(Type::Release); break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) events_.push_back({Type::Back});
      break;
    case SDL_WINDOWEVENT: readWindowChange(event.window.event); break;
    case SDL_QUIT: events_.push_back({Type::Quit}); break;
  }
}

void WindowInput::readWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_LEAVE:
      // A finger that is down does not care where the mouse goes, so its press goes on.
      if (down_.value_or(kMouse) == kMouse) leave();
      if (!down_) offPicture_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (down_) leave();
      // The flag pairs the two events: Background comes once however often this repeats, and
      // Foreground only after it, not when the window is first shown.
      if (!std::exchange(minimised_, true)) events_.push_back({Type::Background});
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (std::exchange(minimised_, false)) events_.push_back({Type::Foreground});
      break;
  }
}

void WindowInput::point(Type type, Pointer pointer, double x, double y, Size window) {
  const bool hovers = type == Type::Move && pointer == kMouse;
  // With nothing down, only a press or a hovering mouse gets through. The moves and release of a
  // finger whose press was refused or ended early are dropped here.
  if (down_ ? *down_ != pointer : type != Type::Press && !hovers) return;
  const Viewport shown = Viewport::fitting(logical_, window);
  x = (x - shown.left) * logical_.width / shown.width;
  y = (y - shown.top) * logical_.height / shown.height;
  // A press begins only on the picture; once begun, it is followed onto the bars and beyond.
  const bool onPicture = x >= 0 && x < logical_.width && y >= 0 && y < logical_.height;
  if (!down_ && !onPicture) {
    // Leave is sent as the mouse crosses onto a bar, not for each move along it.
    if (hovers && !std::exchange(offPicture_, true)) leave();
    return;
  }
  if (pointer == kMouse) offPicture_ = !onPicture;
  if (type == Type::Press) down_ = pointer;
  if (type == Type::Release) down_.reset();
  // Of the moves between two frames only the last can be seen.
  if (type == Type::Move && !events_.empty() && events_.back().type == type) events_.pop_back();
  events_.push_back({type, x, y});
}

void WindowInput::leave() {
  // Forgetting the pointer makes point() ignore the rest of a finger's gesture until it presses
  // again.
  down_.reset();
  events_.push_back({Type::Leave});
}

}  // namespace platform
