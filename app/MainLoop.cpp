// Plays the game in a window.
#include "app/MainLoop.h"

#include <thread>

#include "app/FrameClock.h"
#include "platform/Heap.h"
#include "stage/Renderer.h"

namespace app {
namespace {

using platform::WindowEvent;
using Clock = FrameClock::Clock;

// A signal that comes just before the sleep begins does not end it.
constexpr stage::Millis kLongestSleep{500};

// Each round waits for events, gives the game the time that has passed, handles the events, draws,
// and works out the next wait from what the game says it can sleep.
class MainLoop {
 public:
  MainLoop(Game& game, platform::Window& window)
      : game_(game), window_(window), renderer_(std::in_place, window.canvas()) {}

  void run() {
    FrameClock clock(Clock::now());
    stage::Millis sleep{0};
    while (!game_.hasEnded()) {
      const std::vector<WindowEvent> events = window_.waitForEvents(sleep);
      // Read after the wait, so that the wait counts as game time. After a sleep of 24 ms, a stall
      // of 3 seconds is passed on as 124.
      const Clock::time_point frameStart = Clock::now();
      // Time comes first, so that what an event starts is not credited with the sleep before it.
      game_.advance(clock.tick(frameStart, sleep));
      for (const WindowEvent& event : events) {
        // An earlier event of the batch may have ended the game; the rest are then dropped and
        // nothing more is drawn.
        if (game_.hasEnded()) return;
        handle(event);
      }
      if (renderer_) show();
      std::this_thread::sleep_until(frameStart + window_.refreshInterval());
      sleep = nextSleep(Clock::now() - frameStart);
    }
  }

 private:
  void handle(const WindowEvent& event) {
    using enum WindowEvent::Type;
    const stage::Point position{event.x, event.y};
    switch (event.type) {
      case Press: game_.stage().press(position); break;
      case Move: game_.stage().move(position); break;
      case Release: game_.stage().release(position); break;
      case Leave: game_.stage().leave(); break;
      case Back: game_.back(); break;
      case Background:
        // show() is skipped until Foreground makes a new renderer, while time and events still
        // reach the game.
        renderer_.reset();
        game_.background();
        break;
      case Foreground:
        renderer_.emplace(window_.canvas());
        game_.foreground();
        break;
      case Quit: game_.quit(); break;
    }
  }

  void show() {
    const std::size_t cachedBefore = renderer_->cachedBytes();
    renderer_->draw(game_.stage().displayList());
    window_.present();
    if (renderer_->cachedBytes() != cachedBefore) platform::limitHeapSlack();
    window_.showHandCursor(game_.stage().showsHandCursor());
  }

  stage::Millis nextSleep(Clock::duration spentOnFrame) const {
    // The pause for the display is part of the time spent. Rounding up avoids waking just before a
    // timer is due: 40 ms idle less 16.7 spent leaves 23.3, so the sleep is 24. With 10 ms idle
    // the rest is negative and becomes 0.
    const auto left = game_.idleTime().value_or(kLongestSleep) - spentOnFrame;
    return std::clamp(std::chrono::ceil<stage::Millis>(left), stage::Millis{0}, kLongestSleep);
  }

  Game& game_;
  platform::Window& window_;
  std::optional<stage::Renderer> renderer_;  // none, nor its pictures, while minimised
};

}  // namespace

void runInWindow(Game& game, platform::Window& window) { MainLoop(game, window).run(); }

}  // namespace app
