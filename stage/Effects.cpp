// What is done to a sprite's pixels before they are drawn: shading and glows.
#include "stage/Effects.h"

#include <vector>

namespace stage {
namespace {

using platform::Bitmap;
using Pixel = Bitmap::Pixel;
using Mask = std::vector<std::uint8_t>;

constexpr Pixel kAlphaBits = 0xFF000000;
// Two box blurs make a soft fall-off.
constexpr int kBlurPasses = 2;
constexpr double kMaxBlurRadius = 100;

unsigned alphaOf(Pixel pixel) { return pixel >> 24; }

// Multiplies all four channels by share / 255, two at a time.
Pixel scaled(Pixel pixel, unsigned share) {
  const auto pair = [share](Pixel channels) {
    const Pixel product = (channels & 0x00FF00FF) * share + 0x00800080;
    return ((product + ((product >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  };
  return pair(pixel) | pair(pixel >> 8) << 8;
}

unsigned shareOf(double fraction) {
  return static_cast<unsigned>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

int blurRadius(const Glow& glow, double scale) {
  return static_cast<int>(
      std::clamp(std::round(glow.blur * scale / kBlurPasses), 1., kMaxBlurRadius));
}

// Blurs along the rows and writes them as columns, so that a second call blurs the other way.
Mask blurAndTranspose(const Mask& mask, int width, int height, int radius) {
  Mask blurred(mask.size());
  const unsigned weight = (1 << 16) / (2 * radius + 1) + 1;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &mask[y * width];
    unsigned sum = 0;
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += row[x + radius];
      if (x >= 0) blurred[x * height + y] = static_cast<std::uint8_t>(sum * weight >> 16);
      if (x - radius >= 0) sum -= row[x - radius];
    }
  }
  return blurred;
}

Mask blurredAlpha(const Bitmap& bitmap, int radius) {
  Mask mask(bitmap.pixels().size());
  std::ranges::transform(bitmap.pixels(), mask.begin(), alphaOf);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    mask = blurAndTranspose(mask, bitmap.width(), bitmap.height(), radius);
    mask = blurAndTranspose(mask, bitmap.height(), bitmap.width(), radius);
  }
  return mask;
}

}  // namespace

void applyBrightness(Bitmap& bitmap, double brightness) {
  const unsigned share = shareOf(brightness);
  for (Pixel& pixel : bitmap.pixels()) {
    pixel = (pixel & kAlphaBits) | scaled(pixel & ~kAlphaBits, share);
  }
}

int glowReach(const Glow& glow, double scale) { return kBlurPasses * blurRadius(glow, scale); }

void applyGlow(Bitmap& bitmap, const Glow& glow, double scale) {
  // How much of the glow shows, by how much of the neighbourhood is covered.
  std::array<unsigned, 256> shares;
  for (unsigned cover = 0; cover < shares.size(); ++cover) {
    const double nearness = (glow.inner ? 255 - cover : cover) / 255.0;
    shares[cover] = shareOf(std::min(nearness * glow.strength, 1.0) * glow.alpha);
  }

  const Mask cover = blurredAlpha(bitmap, blurRadius(glow, scale));
  const Pixel colour = kAlphaBits | glow.colour;
  const std::span<Pixel> pixels = bitmap.pixels();
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    Pixel& pixel = pixels[index];
    const unsigned share = shares[cover[index]];
    if (glow.inner) {
      pixel = scaled(pixel, 255 - share) + scaled(scaled(colour, alphaOf(pixel)), share);
    } else {
      pixel += scaled(scaled(colour, share), 255 - alphaOf(pixel));
    }
  }
}

}  // namespace stage
