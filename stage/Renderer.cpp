// Turns sprites into layers and repaints the areas where they changed.
//
// A layer that stands still is resampled once into a stamp, which later frames copy pixel for
// pixel. One that moves is filtered straight from its source, with the same result. A plain one
// whose source lands pixel for pixel, as pictures do on a screen of the packer's resolution, is
// copied straight from its source: a stamp would only be a second copy of it.
#include "stage/Renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "stage/Effects.h"
#include "stage/Layer.h"
#include "stage/Pictures.h"
#include "stage/TextLayout.h"

namespace stage {
namespace {

using platform::Area;
using platform::Bitmap;
using platform::Canvas;

constexpr Bitmap::Pixel kBackground = 0xFF000000;
// The cache holds the sources and the stamps of a rich scene. Unused sources make way for the
// stamps of other scenes.
constexpr std::size_t kSourceBytes = 36 << 20;
constexpr std::size_t kStampScreens = 3;
constexpr double kLeastAlpha = 1.0 / 255;
constexpr double kMaxTextZoom = 4;

platform::Transform transformOf(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

Matrix shiftBy(int x, int y) { return Matrix::translation({1.0 * x, 1.0 * y}); }

bool isTurned(const Matrix& m) { return m.b != 0 || m.c != 0; }

// The shift by whole pixels that a matrix makes, if it does no more, give or take rounding errors
// far below what the filter could show.
std::optional<Matrix> wholeShiftOf(const Matrix& m) {
  constexpr double kRoundingError = 1e-9;
  const auto near = [](double value, double whole) {
    return std::fabs(value - whole) < kRoundingError;
  };
  if (isTurned(m) || !near(m.a, 1) || !near(m.d, 1) || !near(m.tx, std::round(m.tx)) ||
      !near(m.ty, std::round(m.ty))) {
    return std::nullopt;
  }
  return Matrix::translation({std::round(m.tx), std::round(m.ty)});
}

// How long a step along each axis becomes.
Point stretchOf(const Matrix& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

// Also for a coordinate that is absurd or no number.
int nearestPixel(double coordinate) {
  constexpr double kFar = 1e6;
  // Two edges that meet in the middle of a pixel must agree, whatever their rounding errors.
  constexpr double kJustOverHalf = .500001;
  return static_cast<int>(
      std::floor(std::fmax(-kFar, std::fmin(coordinate, kFar)) + kJustOverHalf));
}

Area nearestArea(const Rect& r) {
  return {nearestPixel(r.x), nearestPixel(r.y), nearestPixel(r.right()), nearestPixel(r.bottom())};
}

Area shapeOf(int width, int height, const Matrix& toCanvas) {
  const Rect source{0, 0, 1.0 * width, 1.0 * height};
  // The smooth edge of a turned picture reaches a little beyond it.
  return isTurned(toCanvas) ? nearestArea(toCanvas(source.grown(1, 1))).grown(1)
                            : nearestArea(toCanvas(source));
}

// As Canvas::draw, with a large picture shared by threads.
void drawShared(Canvas& canvas, const Bitmap& source, const platform::Transform& toCanvas,
                Area clip) {
  const Canvas::Step step{.source = &source, .toCanvas = toCanvas, .clip = clip};
  canvas.compose({&step, 1});
}

Raster shrunk(const Bitmap& bitmap, int width, int height) {
  Canvas canvas(width, height);
  drawShared(canvas, bitmap,
             {.a = 1.0 * width / bitmap.width(), .d = 1.0 * height / bitmap.height()},
             canvas.area());
  return {std::move(canvas).takeBitmap()};
}

std::string textKey(const Sprite& sprite, double zoom) {
  const TextStyle& s = *sprite.style;
  return fmt::format("text {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", s.box.x, s.box.y,
                     s.box.width, s.box.height, s.size, s.colour, s.outlineColour, s.outlineWidth,
                     static_cast<int>(s.align), s.bold, s.serif, sprite.language, zoom,
                     sprite.text);
}

std::string stampKey(const Layer& layer) {
  const Matrix& m = layer.toCanvas;
  std::string key = fmt::format("{} at {} {} {} {} {} {} {}", layer.source, m.a, m.b, m.c, m.d,
                                m.tx, m.ty, layer.brightness);
  if (const auto& g = layer.glow) {
    key += fmt::format(" glow {} {} {} {} {}", g->colour, g->alpha, g->blur, g->strength, g->inner);
  }
  return key;
}

// Enlarged text is set larger, in whole steps so that a growing one is not set on every frame.
double textZoom(const Sprite& sprite) {
  const Point stretch = stretchOf(sprite.toStage);
  return std::fmax(1, std::fmin(std::ceil(std::max(stretch.x, stretch.y) - .1), kMaxTextZoom));
}

}  // namespace

class Renderer::Compositor {
 public:
  explicit Compositor(Canvas& canvas)
      : canvas_(canvas),
        area_(canvas.area()),
        scale_{canvas.width() / kStageRect.width, canvas.height() / kStageRect.height},
        cache_(kSourceBytes + kStampScreens * canvas.bitmap().bytes()) {}

  bool suitsCanvas() const { return area_ == canvas_.area(); }
  std::size_t cachedBytes() const { return cache_.bytes(); }

  bool draw(const DisplayList& list) {
    Stack stack = stackOf(list);
    const auto damage = drawn_ ? damageBetween(*drawn_, stack.layers) : std::vector{area_};
    std::vector<Stroke> strokes;
    for (std::size_t index = 0; index < stack.layers.size(); ++index) {
      const Layer& layer = stack.layers[index];
      if (std::ranges::any_of(damage, [&](Area area) { return area.overlaps(layer.shown); })) {
        strokes.push_back({*stack.sprites[index], layer, isMoving(layer)});
      }
    }

    // A damaged picture drops out of the stack, which may uncover others.
    if (!preparePictures(strokes)) return draw(list);
    std::vector<Canvas::Step> steps;
    for (const Area& area : damage) steps.push_back({.clip = area, .colour = kBackground});
    std::vector<RasterPtr> sources;  // kept until they are drawn
    for (const Stroke& stroke : strokes) {
      const Source source = readySource(stroke);
      for (const Area& area : damage) {
        steps.push_back({&source.raster->bitmap, transformOf(source.toCanvas),
                         area.intersected(stroke.layer.shown), stroke.layer.alpha});
      }
      sources.push_back(source.raster);
    }
    canvas_.compose(steps);
    drawn_ = std::move(stack.layers);
    return !damage.empty();
  }

 private:
  // What can be seen of a list, bottom first.
  struct Stack {
    std::vector<Layer> layers;
    std::vector<const Sprite*> sprites;
  };

  // A layer that has to be painted in this frame.
  struct Stroke {
    const Sprite& sprite;
    const Layer& layer;
    bool moving;
  };

  struct Source {
    RasterPtr raster;
    Matrix toCanvas;
  };

  Stack stackOf(const DisplayList& list) {
    Stack stack;
    for (auto sprite = list.rbegin(); sprite != list.rend(); ++sprite) {
      std::optional<Layer> layer = layerOf(*sprite);
      if (!layer) continue;
      const bool coversAll = layer->opaque && layer->shape.intersected(layer->shown) == area_;
      stack.layers.push_back(std::move(*layer));
      stack.sprites.push_back(&*sprite);
      if (coversAll) break;
    }
    std::ranges::reverse(stack.layers);
    std::ranges::reverse(stack.sprites);
    return stack;
  }

  // Nothing for a sprite that cannot be seen.
  std::optional<Layer> layerOf(const Sprite& sprite) {
    if (!(sprite.alpha >= kLeastAlpha)) return std::nullopt;
    Layer layer{.alpha = sprite.alpha, .brightness = sprite.brightness, .glow = sprite.glow};
    if (sprite.picture) {
      placePicture(sprite, layer);
    } else if (sprite.style) {
      placeText(sprite, layer);
    }
    const Area crop = nearestArea(stageToCanvas()(sprite.crop)).intersected(area_);
    layer.shown = layer.shape.grown(reachOf(layer)).intersected(crop);
    if (layer.shape.empty() || layer.shown.empty()) return std::nullopt;
    return layer;
  }

  void placePicture(const Sprite& sprite, Layer& layer) {
    const auto& header = pictures_.header(sprite);
    if (!header) return;
    const Rect& area = sprite.picture->area;
    layer.source = header->key;
    layer.toCanvas = stageToCanvas() * sprite.toStage * Matrix::translation({area.x, area.y}) *
                     Matrix::scaling(area.width / header->width, area.height / header->height);
    layer.shape = shapeOf(header->width, header->height, layer.toCanvas);
    layer.opaque = header->opaque && sprite.alpha >= 1 && !isTurned(layer.toCanvas);
  }

  void placeText(const Sprite& sprite, Layer& layer) {
    const double zoom = textZoom(sprite);
    layer.source = textKey(sprite, zoom);
    const RasterPtr text = sourceOf(sprite, layer);
    Matrix& m = layer.toCanvas;
    m = stageToCanvas() * sprite.toStage *
        Matrix::scaling(1 / (scale_.x * zoom), 1 / (scale_.y * zoom)) *
        shiftBy(text->left, text->top);
    // Text at its own size lands on whole pixels, which keeps it crisp.
    const Matrix& pose = sprite.toStage;
    if (!isTurned(pose) && pose.a == zoom && pose.d == zoom) {
      m = shiftBy(nearestPixel(m.tx), nearestPixel(m.ty));
    }
    layer.shape = shapeOf(text->bitmap.width(), text->bitmap.height(), m);
  }

  bool isMoving(const Layer& layer) const {
    if (!drawn_) return false;
    bool seenElsewhere = false;
    for (const Layer& before : *drawn_) {
      if (before.source != layer.source) continue;
      if (before.toCanvas == layer.toCanvas && before.glow == layer.glow) return false;
      seenElsewhere = true;
    }
    return seenElsewhere;
  }

  bool preparePictures(const std::vector<Stroke>& strokes) {
    std::vector<const Sprite*> wanted;
    for (const Stroke& stroke : strokes) {
      if (stroke.sprite.picture && !cache_.find(stampKey(stroke.layer))) {
        wanted.push_back(&stroke.sprite);
      }
    }
    return pictures_.prepare(wanted);
  }

  // The pixels to lay on the canvas, effects and all.
  Source readySource(const Stroke& stroke) {
    const Layer& layer = stroke.layer;
    const bool plain = !layer.glow && layer.brightness >= 1;
    const auto shift = plain ? wholeShiftOf(layer.toCanvas) : std::nullopt;
    if (shift) return {sourceOf(stroke.sprite, layer), *shift};
    const std::string key = stampKey(layer);
    RasterPtr stamp = cache_.find(key);
    if (!stamp) {
      if (plain && stroke.moving) return filterableSource(stroke);
      stamp = stroke.moving ? std::make_shared<Raster>(stampOf(stroke))
                            : cache_.add(key, stampOf(stroke));
    }
    return {stamp, shiftBy(stamp->left, stamp->top)};
  }

  Raster stampOf(const Stroke& stroke) {
    const Layer& layer = stroke.layer;
    const int reach = reachOf(layer);
    const Area area = layer.shape.grown(reach).intersected(area_.grown(reach));
    const Source source = filterableSource(stroke);
    Canvas canvas(area.width(), area.height());
    drawShared(canvas, source.raster->bitmap,
               transformOf(shiftBy(-area.left, -area.top) * source.toCanvas),
               layer.shape.shifted(-area.left, -area.top));
    Raster stamp{std::move(canvas).takeBitmap(), area.left, area.top};
    if (layer.brightness < 1) applyBrightness(stamp.bitmap, layer.brightness);
    if (layer.glow) applyGlow(stamp.bitmap, *layer.glow, glowScale());
    return stamp;
  }

  // The source, halved until the canvas's filter, which reads two pixels a step, skips none.
  Source filterableSource(const Stroke& stroke) {
    Source source{sourceOf(stroke.sprite, stroke.layer), stroke.layer.toCanvas};
    const auto halved = [](int size, double stretch) {
      return stretch < .5 ? (size + 1) / 2 : size;
    };
    while (true) {
      const Bitmap& bitmap = source.raster->bitmap;
      const Point stretch = stretchOf(source.toCanvas);
      const int width = halved(bitmap.width(), stretch.x);
      const int height = halved(bitmap.height(), stretch.y);
      if (width == bitmap.width() && height == bitmap.height()) return source;
      source.toCanvas = source.toCanvas * Matrix::scaling(1.0 * bitmap.width() / width,
                                                          1.0 * bitmap.height() / height);
      source.raster =
          cache_.findOrAdd(fmt::format("{} as {}x{}", stroke.layer.source, width, height),
                           [&] { return shrunk(bitmap, width, height); });
    }
  }

  RasterPtr sourceOf(const Sprite& sprite, const Layer& layer) {
    if (sprite.picture) return pictures_.pixels(sprite);
    return cache_.findOrAdd(layer.source, [&] {
      return renderText(*sprite.style, sprite.text, sprite.language, scale_ * textZoom(sprite));
    });
  }

  Matrix stageToCanvas() const { return Matrix::scaling(scale_.x, scale_.y); }
  double glowScale() const { return (scale_.x + scale_.y) / 2; }
  int reachOf(const Layer& layer) const {
    return layer.glow ? glowReach(*layer.glow, glowScale()) : 0;
  }

  Canvas& canvas_;
  const Area area_;
  const Point scale_;  // canvas pixels to the stage pixel
  RasterCache cache_;
  Pictures pictures_{cache_};
  std::optional<std::vector<Layer>> drawn_;  // what the canvas shows
};

Renderer::Renderer(Canvas& canvas)
    : canvas_(canvas), compositor_(std::make_unique<Compositor>(canvas)) {}

Renderer::~Renderer() = default;

bool Renderer::draw(const DisplayList& list) {
  if (!compositor_->suitsCanvas()) compositor_ = std::make_unique<Compositor>(canvas_);
  return compositor_->draw(list);
}

std::size_t Renderer::cachedBytes() const { return compositor_->cachedBytes(); }

}  // namespace stage
