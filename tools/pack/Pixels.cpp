// Trims, divides and encodes rendered pixels.
#include "tools/pack/Pixels.h"

#include <webp/encode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/Owned.h"

namespace pack {
namespace {

// An empty stretch of fewer pixels costs less than one more picture does.
constexpr long kWorthDividing = 40'000;
// Above this, lossless pictures grow large and slow to decode.
constexpr long kMaxLosslessPixels = 160'000;
constexpr float kLossyQuality = 95;
// Light and shade laid over a scene show only a fraction of their errors.
constexpr float kFaintQuality = 80;
constexpr float kLosslessEffort = 30;

long sizeOf(const Area& box) { return static_cast<long>(box.width()) * box.height(); }

// The widest run of empty strips, `block` pixels each, between the edges `from` and `to`.
Area widestGap(const Bitmap& bitmap, const Area& box, int block, int Area::*from, int Area::*to) {
  Area widest;
  Area strip = box;
  Area gap = box;
  for (; strip.*from < box.*to; strip.*from += block) {
    gap.*to = strip.*to = strip.*from + block;
    if (!ink(bitmap, strip).empty()) gap.*from = gap.*to;
    if (sizeOf(gap) > sizeOf(widest)) widest = gap;
  }
  return widest;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    result |= std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

// Gives each clear pixel the colour of the nearest inked one. Otherwise its black would creep into
// the edges, through lossy coding and again when the picture is scaled.
void bleed(std::vector<std::uint32_t>& pixels, long width) {
  constexpr int kFar = 1 << 20;
  const long count = std::ssize(pixels);
  std::vector<int> distance(count);
  for (long at = 0; at < count; ++at) distance[at] = pixels[at] >> 24 ? 0 : kFar;
  const auto take = [&](long at, long neighbour) {
    if (distance[neighbour] + 1 >= distance[at]) return;
    distance[at] = distance[neighbour] + 1;
    pixels[at] = pixels[neighbour] & 0xFFFFFF;
  };
  for (long at = 0; at < count; ++at) {
    if (at % width > 0) take(at, at - 1);
    if (at >= width) take(at, at - width);
  }
  for (long at = count - 1; at >= 0; --at) {
    if (at % width < width - 1) take(at, at + 1);
    if (at + width < count) take(at, at + width);
  }
}

// Where shapes meet, a few pixels of a backdrop come out not quite solid. Left so, they would give
// it an alpha plane, and the game would have to draw all that lies hidden behind it.
void closePinholes(std::vector<std::uint32_t>& pixels) {
  constexpr std::uint32_t kSolid = 0xFF000000;
  constexpr std::uint32_t kNearlySolid = 0xB0000000;
  const auto leaks = std::ranges::count_if(pixels, [](auto pixel) { return pixel < kSolid; });
  if (leaks > std::ssize(pixels) / 500 || std::ranges::min(pixels) < kNearlySolid) return;
  for (std::uint32_t& pixel : pixels) pixel |= kSolid;
}

bool isFaint(const Bitmap& bitmap) {
  const auto strong =
      std::ranges::count_if(bitmap.pixels(), [](auto pixel) { return pixel >> 24 > 160; });
  return strong < std::ssize(bitmap.pixels()) / 200;
}

WebPConfig configFor(const Bitmap& bitmap) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("the WebP library does not fit");
  config.lossless = sizeOf(bitmap.area()) <= kMaxLosslessPixels;
  config.quality = config.lossless   ? kLosslessEffort
                   : isFaint(bitmap) ? kFaintQuality
                                     : kLossyQuality;
  config.method = 3;
  config.exact = 1;
  // Unfiltered, soft alpha is both smaller and quicker to decode.
  config.alpha_filtering = 0;
  config.use_sharp_yuv = 1;
  // Spends the bits on smooth areas, where steps would show.
  config.sns_strength = 100;
  return config;
}

}  // namespace

Bitmap cropped(const Bitmap& bitmap, const Area& box) {
  Bitmap result(box.width(), box.height());
  for (int row = 0; row < box.height(); ++row) {
    std::copy_n(&bitmap.at(box.left, box.top + row), box.width(), &result.at(0, row));
  }
  return result;
}

Area ink(const Bitmap& bitmap, const Area& box, int minAlpha) {
  const auto alpha = [&](int x, int y) { return static_cast<int>(bitmap.at(x, y) >> 24); };
  Area found{box.right, box.bottom, box.left, box.top};
  for (int y = box.top; y < box.bottom; ++y) {
    int left = box.left;
    int right = box.right;
    while (left < right && alpha(left, y) < minAlpha) ++left;
    while (left < right && alpha(right - 1, y) < minAlpha) --right;
    if (left == right) continue;
    found = {std::min(found.left, left), std::min(found.top, y), std::max(found.right, right),
             y + 1};
  }
  return found.empty() ? Area{} : found;
}

std::vector<Area> islands(const Bitmap& bitmap, const Area& box, int block) {
  const Area inked = ink(bitmap, box);
  if (inked.empty()) return {};
  const auto down = [block](int at) { return at / block * block; };
  const Area whole{down(inked.left), down(inked.top), down(inked.right + block - 1),
                   down(inked.bottom + block - 1)};
  for (const auto& [from, to] :
       {std::pair(&Area::top, &Area::bottom), std::pair(&Area::left, &Area::right)}) {
    const Area gap = widestGap(bitmap, whole, block, from, to);
    if (sizeOf(gap) < kWorthDividing) continue;
    Area before = whole;
    Area after = whole;
    before.*to = gap.*from;
    after.*from = gap.*to;
    std::vector<Area> found = islands(bitmap, before, block);
    std::ranges::copy(islands(bitmap, after, block), std::back_inserter(found));
    return found;
  }
  return {whole};
}

std::string toWebp(const Bitmap& bitmap) {
  std::vector<std::uint32_t> pixels(bitmap.pixels().size());
  std::ranges::transform(bitmap.pixels(), pixels.begin(), unpremultiplied);
  closePinholes(pixels);
  bleed(pixels, bitmap.width());

  std::string bytes;
  WebPPicture picture{};
  const platform::Owned<WebPPicture, WebPPictureFree> owner(&picture);
  picture.use_argb = 1;
  picture.width = picture.argb_stride = bitmap.width();
  picture.height = bitmap.height();
  picture.argb = pixels.data();
  picture.custom_ptr = &bytes;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* written) {
    static_cast<std::string*>(written->custom_ptr)->append(data, data + size);
    return 1;
  };
  const WebPConfig config = configFor(bitmap);
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a picture cannot be encoded");
  return bytes;
}

}  // namespace pack
