// The game's window: a canvas on the screen, the pointer, the back key and the lifecycle.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct WindowEvent {
  enum class Type {
    Press,
    Move,
    Release,
    Leave,       // the pointer left, or its press will see no release
    Back,        // Escape
    Background,  // minimised; merely losing the focus is nothing
    Foreground,
    Quit,  // closed, SIGTERM or SIGINT
  };

  Type type = Type::Move;
  // Of the pointer, in the units of the picture that the window shows, whatever its size is now.
  double x = 0;
  double y = 0;

  bool operator==(const WindowEvent&) const = default;
};

class Window {
 public:
  struct Options {
    std::string title;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
  };

  // Throws std::runtime_error, worded for the player.
  explicit Window(const Options& options);
  ~Window();

  // It follows the window's size, and is blank after a change.
  Canvas& canvas();
  // Shows what was drawn on the canvas; does nothing if the screen has it already.
  void present();
  // The time between two pictures of the screen that the window is on.
  std::chrono::microseconds refreshInterval() const;

  // What has happened, sleeping up to `timeout` while nothing has. There is one pointer: while the
  // mouse button or a finger is down, the others are ignored.
  std::vector<WindowEvent> waitForEvents(std::chrono::milliseconds timeout);

  void setIcon(const Bitmap& icon);
  void showHandCursor(bool shown);

 private:
  class Desktop;

  std::unique_ptr<Desktop> desktop_;
};

// Tells the player in a dialog, and waits until it is closed. Does nothing without a display.
void showFailure(const std::string& title, const std::string& message);

}  // namespace platform
