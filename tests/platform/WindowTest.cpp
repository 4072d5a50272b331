// What the window makes of the mouse, fingers, keys, signals and the window manager.
#include "platform/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/WindowInput.h"

namespace platform {

// Turns made-up SDL events into the window's own events and compares the lists; this printer makes
// a mismatch readable. Small builders fill in the SDL structures, and read() passes them through a
// fresh WindowInput, so nothing carries over from one list to the next. Mouse positions are window
// pixels and finger positions are fractions of the window, while results are in units of the
// 1280x720 picture. The last test opens a real window on SDL's dummy driver and sends signals to
// the process.
void PrintTo(const WindowEvent& event, std::ostream* out) {
  *out << static_cast<int>(event.type) << " at " << event.x << "," << event.y;
}

namespace {

using namespace std::chrono_literals;
using enum WindowEvent::Type;
using Events = std::vector<WindowEvent>;

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }

SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = .5}};
}

SDL_Event change(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

// In a window half as wide and twice as high as the picture, which shows it 640x360 from y 540 on.
Events read(std::initializer_list<SDL_Event> events, Size window = {640, 1440}) {
  WindowInput input({1280, 720});
  for (const SDL_Event& event : events) input.read(event, window);
  return input.take();
}

TEST(Viewport, KeepsThePicturesShapeWithBarsOnTheSidesItDoesNotReach) {
  // A viewport is x, y, width and height. In a window of 900x700 the width decides: 900 / 1280 is
  // .703125, so the height is 506.25, and half of the 193.75 left over gives y 96.875.
  const struct {
    Size window;
    Viewport shown;
  } cases[] = {
      {{1280, 720}, {0, 0, 1280, 720}},        // its own size
      {{640, 360}, {0, 0, 640, 360}},          // smaller, same shape
      {{900, 700}, {0, 96.875, 900, 506.25}},  // bars above and below
      {{640, 1440}, {0, 540, 640, 360}},
      {{1200, 360}, {280, 0, 640, 360}},  // bars left and right
      {{2560, 720}, {640, 0, 1280, 720}},
      {{1920, 1200}, {0, 60, 1920, 1080}},  // larger than the picture
  };
  for (const auto& [window, shown] : cases) {
    EXPECT_EQ(Viewport::fitting({1280, 720}, window), shown)
        << "in " << window.width << "x" << window.height;
  }
}

TEST(WindowInput, GivesTheLeftButtonInThePicturesUnits) {
  // The picture is shown at half size from y 540, so (160, 630) becomes 320 and (630 - 540) * 2 =
  // 180. The right button gives nothing, and of two moves in a row only the last is kept.
  EXPECT_EQ(read({button(SDL_MOUSEBUTTONDOWN, 1, 600, SDL_BUTTON_RIGHT),
                  button(SDL_MOUSEBUTTONDOWN, 160, 630), motion(200, 700), motion(320, 720),
                  button(SDL_MOUSEBUTTONUP, 320, 720)}),
            (Events{{Press, 320, 180}, {Move, 640, 360}, {Release, 640, 360}}));
  // Half of 2560 is 1280. Less the left bar of 640 that is 640 in the picture, shown here at its
  // own size.
  EXPECT_EQ(read({finger(SDL_FINGERDOWN, 1, .5), finger(SDL_FINGERUP, 1, .5)}, {2560, 720}),
            (Events{{Press, 640, 360}, {Release, 640, 360}}));
}

// A press on a bar hits nothing, not even what lies just past the picture's edge.
TEST(WindowInput, ABarTakesNoPressYetAPressMayBeFollowedOntoIt) {
  // The picture covers y 540 to 899, so 539 and 900 just miss it, and a release without an
  // accepted press is dropped as well. A drag is not clamped: y 1000 gives (1000 - 540) * 2 = 920,
  // beyond the picture's 720.
  EXPECT_EQ(read({button(SDL_MOUSEBUTTONDOWN, 320, 539), button(SDL_MOUSEBUTTONUP, 320, 600),
                  button(SDL_MOUSEBUTTONDOWN, 320, 900), button(SDL_MOUSEBUTTONUP, 320, 900),
                  // a drag from the picture onto the bar, and out of the window
                  button(SDL_MOUSEBUTTONDOWN, 0, 540), motion(320, 1000),
                  button(SDL_MOUSEBUTTONUP, 700, 1500)}),
            (Events{{Press, 0, 0}, {Move, 640, 920}, {Release, 1400, 1920}}));
  // The picture covers x 280 to 920 here. The fingers land at 240 and 960, on the bars, and
  // lifting the first one over the picture still gives nothing.
  EXPECT_EQ(read({finger(SDL_FINGERDOWN, 1, .2), finger(SDL_FINGERUP, 1, .5),
                  finger(SDL_FINGERDOWN, 2, .8), finger(SDL_FINGERUP, 2, .8)},
                 {1200, 360}),
            Events{});
}

TEST(WindowInput, TheMouseHoveringOntoABarHasLeftThePicture) {
  // Leaving is reported once, so the second motion on the bar adds no event. The Leave between two
  // moves also keeps them from being merged.
  EXPECT_EQ(read({motion(320, 720), motion(320, 200), motion(300, 100), motion(320, 880),
                  change(SDL_WINDOWEVENT_LEAVE), motion(10, 600)}),
            (Events{{Move, 640, 360}, {Leave}, {Move, 640, 680}, {Leave}, {Move, 20, 120}}));

  WindowInput input({1280, 720});
  // Feeds one and the same input, so each answer below depends on the events before it.
  const auto onPictureAfter = [&](const SDL_Event& event) {
    input.read(event, {640, 1440});
    return input.mouseOnPicture();
  };
  EXPECT_TRUE(onPictureAfter(motion(320, 720)));
  EXPECT_FALSE(onPictureAfter(motion(320, 200)));  // so no hand cursor shows over a bar
  EXPECT_TRUE(onPictureAfter(button(SDL_MOUSEBUTTONDOWN, 320, 720)));
  EXPECT_TRUE(onPictureAfter(motion(320, 200)));  // a drag goes on
  // With the button up the drag is over, and the bar under the mouse counts again.
  EXPECT_FALSE(onPictureAfter(button(SDL_MOUSEBUTTONUP, 320, 200)));
}

TEST(WindowInput, IgnoresASecondFingerEvenAfterTheFirstHasLifted) {
  // While a finger is down, the mouse motion is ignored too. The second finger never becomes the
  // pointer, not even for the motion it makes after the first has lifted.
  EXPECT_EQ(read({finger(SDL_FINGERDOWN, 1, .25), finger(SDL_FINGERDOWN, 2, .75), motion(5, 5),
                  finger(SDL_FINGERMOTION, 2, 1), finger(SDL_FINGERUP, 1, .5),
                  finger(SDL_FINGERMOTION, 2, 0), finger(SDL_FINGERUP, 2, 0)}),
            (Events{{Press, 320, 360}, {Release, 640, 360}}));
}

TEST(WindowInput, OnlyMinimisingIsGoingToTheBackground) {
  EXPECT_EQ(read({change(SDL_WINDOWEVENT_FOCUS_LOST), change(SDL_WINDOWEVENT_MAXIMIZED),
                  change(SDL_WINDOWEVENT_RESTORED)}),
            Events{});
  // Minimising ends the held press with a Leave, so the button coming up later gives no Release. A
  // repeated minimise, or a show after the restore, does not report the same change twice.
  EXPECT_EQ(read({button(SDL_MOUSEBUTTONDOWN, 0, 540), change(SDL_WINDOWEVENT_MINIMIZED),
                  change(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONUP, 0, 0),
                  change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_SHOWN)}),
            (Events{{Press}, {Leave}, {Background}, {Foreground}}));
}

TEST(WindowInput, AHeldEscapeIsOneBack) {
  // The second Escape carries SDL's repeat flag, which marks a key that is being held.
  EXPECT_EQ(read({key(SDLK_a), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)}), Events{{Back}});
}

TEST(Window, SignalsAskToQuit) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // Programs can be started with SIGINT ignored, and the window must react to it all the same.
  std::signal(SIGINT, SIG_IGN);
  Window window({.title = "Test", .width = 320, .height = 180});
  EXPECT_EQ(window.canvas().area(), (Area{0, 0, 320, 180}));
  for (const int signal : {SIGTERM, SIGINT}) {
    // Takes the events already waiting, so that the Quit found below comes from this signal.
    window.waitForEvents(0ms);
    std::raise(signal);
    EXPECT_THAT(window.waitForEvents(1s), testing::Contains(WindowEvent{Quit}));
  }
}

}  // namespace
}  // namespace platform
