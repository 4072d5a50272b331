// What the window makes of the mouse, fingers, keys, signals and the window manager.
#include "platform/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/WindowInput.h"

namespace platform {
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

// In a window half as wide and twice as high as it began.
Events read(std::initializer_list<SDL_Event> events) {
  WindowInput input({1280, 720});
  for (const SDL_Event& event : events) input.read(event, {640, 1440});
  return input.take();
}

TEST(WindowInput, GivesTheLeftButtonInTheFirstSizesUnits) {
  EXPECT_EQ(read({button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                  button(SDL_MOUSEBUTTONDOWN, 160, 360), motion(200, 400), motion(320, 720),
                  button(SDL_MOUSEBUTTONUP, 320, 720)}),
            (Events{{Press, 320, 180}, {Move, 640, 360}, {Release, 640, 360}}));
}

TEST(WindowInput, IgnoresASecondFingerEvenAfterTheFirstHasLifted) {
  EXPECT_EQ(read({finger(SDL_FINGERDOWN, 1, .25), finger(SDL_FINGERDOWN, 2, .75), motion(5, 5),
                  finger(SDL_FINGERMOTION, 2, 1), finger(SDL_FINGERUP, 1, .5),
                  finger(SDL_FINGERMOTION, 2, 0), finger(SDL_FINGERUP, 2, 0)}),
            (Events{{Press, 320, 360}, {Release, 640, 360}}));
}

TEST(WindowInput, OnlyMinimisingIsGoingToTheBackground) {
  EXPECT_EQ(read({change(SDL_WINDOWEVENT_FOCUS_LOST), change(SDL_WINDOWEVENT_MAXIMIZED),
                  change(SDL_WINDOWEVENT_RESTORED)}),
            Events{});
  EXPECT_EQ(read({button(SDL_MOUSEBUTTONDOWN, 0, 0), change(SDL_WINDOWEVENT_MINIMIZED),
                  change(SDL_WINDOWEVENT_MINIMIZED), button(SDL_MOUSEBUTTONUP, 0, 0),
                  change(SDL_WINDOWEVENT_RESTORED), change(SDL_WINDOWEVENT_SHOWN)}),
            (Events{{Press}, {Leave}, {Background}, {Foreground}}));
}

TEST(WindowInput, AHeldEscapeIsOneBack) {
  EXPECT_EQ(read({key(SDLK_a), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)}), Events{{Back}});
}

TEST(Window, SignalsAskToQuit) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::signal(SIGINT, SIG_IGN);
  Window window({.title = "Test", .width = 320, .height = 180});
  EXPECT_EQ(window.canvas().area(), (Area{0, 0, 320, 180}));
  for (const int signal : {SIGTERM, SIGINT}) {
    window.waitForEvents(0ms);
    std::raise(signal);
    EXPECT_THAT(window.waitForEvents(1s), testing::Contains(WindowEvent{Quit}));
  }
}

}  // namespace
}  // namespace platform
