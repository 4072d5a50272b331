// Level 1 in a real window, in real time, played by the X server's own pointer.
#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>

#include "app/MainLoop.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Targets.h"

namespace {

using namespace std::chrono_literals;

// Plays the level through xdotool, then compares the window's pixels with the canvas. Hand holds a
// queue of small steps, and a timer on the game's stage tries them while app::runInWindow runs, so
// the moves and the timers must be set up before that call. The run ends when the scene is "cong"
// or after 90 seconds, and the expectations at the end tell the two apart. xdotool finds the
// window by this title.
constexpr const char* kTitle = "RealPointerTest";
// The window is taller than the stage's shape, which it shows 960x540 between bars 50 high.
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;
// Window pixels per stage unit: 1280 units make 960 pixels and 720 make 540, which leaves (640 -
// 540) / 2 = 50 for each bar.
constexpr double kScale = 0.75;
constexpr double kBar = 50;

// Blocks until the command has ended, and is true only for exit status 0.
bool xdotool(const std::string& command) {
  return std::system(("xdotool " + command).c_str()) == 0;
}

// Each move waits until the game has seen the one before, so a slow machine only takes longer.
class Hand {
 public:
  explicit Hand(drive::Driver& driver) : driver_(driver) {}

  void tap(const std::string& target) { drag(target, {}); }

  void drag(const std::string& from, const std::string& to) {
    moveTo(from);
    button("mousedown", true);
    if (!to.empty()) moveTo(to);
    button("mouseup", false);
  }

  // Several steps may pass in one call; the first that fails stays in front for the next tick.
  void proceed() {
    while (!moves_.empty() && moves_.front()()) moves_.pop_front();
  }

  std::size_t movesLeft() const { return moves_.size(); }

 private:
  void moveTo(const std::string& target) {
    // The target is looked up anew at each try, since it may not be shown yet when the move is
    // queued.
    moves_.push_back([this, target] {
      const auto point = drive::reach(driver_.stage(), driver_.shown(target));
      if (!point) return false;
      const stage::Point off = driver_.stage().pointer() - *point;
      if (std::hypot(off.x, off.y) < 3) return true;
      // Stage point (640, 360) becomes window pixel (480, 320), for 50 + 360 * 0.75 = 320. The
      // step still fails here, and passes only once the stage itself reports the pointer there.
      xdotool(fmt::format("search --name {} mousemove --window %1 {:.0f} {:.0f}", kTitle,
                          point->x * kScale, kBar + point->y * kScale));
      return false;
    });
  }

  void button(const std::string& command, bool pressed) {
    // Sending and checking are separate steps, so waiting for the stage to notice does not press
    // the button again.
    moves_.push_back([command] { return xdotool(command + " 1"); });
    moves_.push_back([this, pressed] { return driver_.stage().isPressed() == pressed; });
  }

  drive::Driver& driver_;
  std::deque<std::function<bool()>> moves_;  // each is tried until it succeeds
};

TEST(Window, Level1IsPlayedWithARealPointer) {
  drive::Driver driver;
  driver.run("level 1");

  Hand hand(driver);
  for (auto* target : {"zm11.skipbtn", "downbtn1", "Tut_confirm.no", "zoom4", "obj2", "zoom5"}) {
    hand.tap(target);
  }
  hand.drag("item:2", "mc5");
  for (auto* target : {"mc5", "zoom2", "mc4", "mc4.obj1", "downbtn1", "zoom3"}) hand.tap(target);
  hand.drag("item:1", "mc3");
  hand.tap("downbtn1");

  stage::Scope scope(driver.stage());
  scope.every(30ms, [&] {
    hand.proceed();
    if (driver.get("scene") == "cong") driver.game().quit();
  });
  scope.after(90s, [&] { driver.game().quit(); });
  platform::Window window({.title = kTitle,
                           .width = static_cast<int>(stage::kStageRect.width),
                           .height = static_cast<int>(stage::kStageRect.height)});
  ASSERT_TRUE(xdotool(fmt::format("search --sync --name {} windowsize %1 {} {}", kTitle,
                                  kWindowWidth, kWindowHeight)));
  app::runInWindow(driver.game(), window);

  // Without a graphics card the window's own picture is the canvas, pixel for pixel, between bars.
  SDL_Window* shown = SDL_GetWindowFromID(1);
  ASSERT_NE(shown, nullptr);
  if (!SDL_GetRenderer(shown)) {
    window.present();
    const SDL_Surface* screen = SDL_GetWindowSurface(shown);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->w, kWindowWidth);
    ASSERT_EQ(screen->h, kWindowHeight);
    // onScreen reads each pixel as one Uint32.
    ASSERT_EQ(screen->format->BytesPerPixel, 4);
    const platform::Bitmap& canvas = window.canvas().bitmap();
    const auto onScreen = [&](int x, int y) {
      Uint8 red, green, blue;
      // The pitch counts bytes, and a row may be longer than its pixels.
      const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
      SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], screen->format, &red, &green, &blue);
      return platform::Bitmap::Pixel{0xFF000000u | red << 16 | green << 8 | blue};
    };
    int wrong = 0;
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        const int canvasY = y - static_cast<int>(kBar);
        const bool onCanvas = canvasY >= 0 && canvasY < canvas.height();
        // Window row 50 is canvas row 0. Both sides are made opaque, for onScreen sets full alpha,
        // and the bars must be black.
        wrong += onScreen(x, y) != (onCanvas ? canvas.at(x, canvasY) | 0xFF000000u : 0xFF000000u);
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  EXPECT_EQ(hand.movesLeft(), 0);
  EXPECT_EQ(driver.get("scene"), "cong");
  driver.checkFaults();
}

}  // namespace
