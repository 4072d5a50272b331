// The window, through SDL, whose renderer puts the canvas on the screen.
#include "platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <stdexcept>

#include "platform/Owned.h"
#include "platform/WindowInput.h"

namespace platform {
namespace {

constexpr int kUsualRefreshRate = 60;
// The art has no more detail to give; beyond this a graphics card enlarges the canvas.
constexpr int kLargestCanvasWidth = 2560;
constexpr int kLargestCanvasHeight = 1600;
// How long a window manager may take to frame a new window.
constexpr std::chrono::milliseconds kFrameWait{300};

[[noreturn]] void fail(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

template <typename Object>
Object* checked(Object* object) {
  if (!object) fail(SDL_GetError());
  return object;
}

// Without one, OpenGL would be emulated, which is slower than plain copies and takes 100 MB.
bool hasGraphicsCard() {
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri/renderD128", ignored) ||
         std::filesystem::exists("/dev/nvidiactl", ignored);
}

class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL turns the signal into a quit event unless it is ignored, as a script's `&` leaves it.
    if (const auto before = std::signal(SIGINT, SIG_DFL); before != SIG_IGN) {
      std::signal(SIGINT, before);
    }
    // Closing the terminal that started the game saves it too.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
      std::signal(SIGHUP, SIG_IGN);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(SDL_GetError());

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      fail("there is no display");
    }
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keeps input methods from opening over a game that takes no text.
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The sizes of the frame that the window manager puts around the window.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Nothing where the system does not tell.
std::optional<Frame> frameOf(SDL_Window* window) {
  Frame frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
    return std::nullopt;
  return frame;
}

// The picture's own size, or the largest of its shape that fits in the screen's work area with the
// frame around it, centred there.
void fitInWorkArea(SDL_Window* window, Size picture, Frame frame) {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &area) != 0) {
    return;
  }
  const Size room{1.0 * (area.w - frame.left - frame.right),
                  1.0 * (area.h - frame.top - frame.bottom)};
  const Viewport fits = Viewport::fitting(
      picture, {std::min(picture.width, room.width), std::min(picture.height, room.height)});
  const int width = std::max(1, static_cast<int>(fits.width));
  const int height = std::max(1, static_cast<int>(fits.height));
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, area.x + frame.left + (static_cast<int>(room.width) - width) / 2,
                        area.y + frame.top + (static_cast<int>(room.height) - height) / 2);
}

SDL_Window* openWindow(const Window::Options& options) {
  const Size picture{1.0 * options.width, 1.0 * options.height};
  SDL_Window* window = checked(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
      options.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(window, options.width / 4, options.height / 4);
  fitInWorkArea(window, picture, {});
  SDL_ShowWindow(window);
  // The window manager tells the frame's size only once it has framed the window.
  const Uint64 giveUp = SDL_GetTicks64() + kFrameWait.count();
  std::optional<Frame> frame = frameOf(window);
  while (frame && frame->top == 0 && frame->left == 0 && SDL_GetTicks64() < giveUp) {
    SDL_Delay(10);
    SDL_PumpEvents();
    frame = frameOf(window);
  }
  if (frame && (frame->top != 0 || frame->left != 0)) fitInWorkArea(window, picture, *frame);
  if (options.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return window;
}

}  // namespace

class Window::Desktop {
 public:
  explicit Desktop(const Options& options)
      : picture_{1.0 * options.width, 1.0 * options.height},
        window_(openWindow(options)),
        input_(picture_) {
    // Without a card the canvas is copied straight into the window's own picture: a software
    // renderer would keep one more copy of the whole screen, in its texture.
    if (hasGraphicsCard()) {
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) checked(SDL_GetWindowSurface(window_.get()));
    fitCanvas();
  }

  SDL_Window* window() const { return window_.get(); }
  Canvas& canvas() { return canvas_; }

  void present() {
    Area changed = canvas_.takeChanged();
    const bool exposed = std::exchange(exposed_, false);
    if (exposed) changed = canvas_.area();
    if (changed.empty()) return;
    const SDL_Rect part{changed.left, changed.top, changed.width(), changed.height()};
    const Bitmap& bitmap = canvas_.bitmap();
    if (renderer_) {
      // A card's picture does not last from one frame to the next, and it enlarges the canvas.
      SDL_UpdateTexture(texture_.get(), &part, &bitmap.at(part.x, part.y), bitmap.rowBytes());
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer_.get());
      SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &shown_);
      SDL_RenderPresent(renderer_.get());
      return;
    }
    // The window's picture lasts, and the canvas is as large as what it shows.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    const Owned<SDL_Surface, SDL_FreeSurface> from(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Bitmap::Pixel*>(&bitmap.at(part.x, part.y)), part.w, part.h, 32,
        bitmap.rowBytes(), SDL_PIXELFORMAT_XRGB8888));
    if (!screen || !from) return;
    if (exposed) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_Rect onScreen{shown_.x + part.x, shown_.y + part.y, part.w, part.h};
    SDL_BlitSurface(from.get(), nullptr, screen, &onScreen);
    const SDL_Rect whole{0, 0, screen->w, screen->h};
    SDL_UpdateWindowSurfaceRects(window_.get(), exposed ? &whole : &onScreen, 1);
  }

  std::vector<WindowEvent> waitForEvents(std::chrono::milliseconds timeout) {
    SDL_Event event;
    for (bool got = SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count())); got;
         got = SDL_PollEvent(&event)) {
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        toggleFullScreen();
      }
      int width = 1;
      int height = 1;
      SDL_GetWindowSize(window_.get(), &width, &height);
      input_.read(event, {1.0 * width, 1.0 * height});
      exposed_ |= spoilsPicture(event);
    }
    if (exposed_) fitCanvas();
    return input_.take();
  }

  void showHandCursor(bool shown) {
    SDL_Cursor* cursor =
        shown && hand_ && input_.mouseOnPicture() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
  }

 private:
  static bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
  }

  void toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // The canvas keeps the picture's shape, and the rest of the window is bars.
  void fitCanvas() {
    int outputWidth = 1;
    int outputHeight = 1;
    if (renderer_) {
      SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    } else if (const SDL_Surface* screen = SDL_GetWindowSurface(window_.get())) {
      outputWidth = screen->w;
      outputHeight = screen->h;
    }
    const Viewport shown = Viewport::fitting(
        picture_, {1.0 * std::max(outputWidth, 1), 1.0 * std::max(outputHeight, 1)});
    shown_ = {static_cast<int>(std::lround(shown.left)), static_cast<int>(std::lround(shown.top)),
              std::max(1, static_cast<int>(std::lround(shown.width))),
              std::max(1, static_cast<int>(std::lround(shown.height)))};
    int width = shown_.w;
    int height = shown_.h;
    if (renderer_ && (width > kLargestCanvasWidth || height > kLargestCanvasHeight)) {
      const Viewport largest =
          Viewport::fitting(picture_, {kLargestCanvasWidth, kLargestCanvasHeight});
      width = static_cast<int>(std::lround(largest.width));
      height = static_cast<int>(std::lround(largest.height));
    }
    if (width == canvas_.width() && height == canvas_.height()) return;
    canvas_ = Canvas(width, height);
    if (renderer_) {
      texture_.reset(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, width, height)));
    }
  }

  Size picture_;  // the window's first size, whose shape the canvas keeps
  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;  // only with a graphics card
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  Owned<SDL_Cursor, SDL_FreeCursor> hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  WindowInput input_;
  Canvas canvas_{0, 0};
  SDL_Rect shown_{};      // where the canvas lies in what the window shows
  bool exposed_ = false;  // the screen needs the whole canvas again
};

Window::Window(const Options& options) : desktop_(std::make_unique<Desktop>(options)) {}

Window::~Window() = default;

Canvas& Window::canvas() { return desktop_->canvas(); }

void Window::present() { desktop_->present(); }

std::chrono::microseconds Window::refreshInterval() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(desktop_->window()), &mode);
  return std::chrono::microseconds(std::chrono::seconds(1)) /
         (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

std::vector<WindowEvent> Window::waitForEvents(std::chrono::milliseconds timeout) {
  return desktop_->waitForEvents(timeout);
}

void Window::setIcon(const Bitmap& icon) {
  if (icon.empty()) return;
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Bitmap::Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
      icon.rowBytes(), SDL_PIXELFORMAT_ARGB8888));
  if (surface) SDL_SetWindowIcon(desktop_->window(), surface.get());
}

void Window::showHandCursor(bool shown) { desktop_->showHandCursor(shown); }

void showFailure(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
