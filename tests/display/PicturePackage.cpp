// Packages of a few pictures, made in memory.
#include "tests/display/PicturePackage.h"

#include <webp/encode.h>

#include <functional>

#include "stage/Manifest.h"
#include "tools/pack/Zip.h"

namespace stage {
namespace {

// Makes 1.5 pixels to the stage pixel, so an area of 100 by 100 gives 150 by 150. The colour
// depends on the column alone: the first row is computed and then copied to the others.
EncodedPicture encode(Rect area, const std::function<std::uint32_t(int x)>& colourOf) {
  const int width = static_cast<int>(area.width * 1.5);
  const int height = static_cast<int>(area.height * 1.5);
  std::vector<std::uint32_t> pixels(width * height);
  for (int x = 0; x < width; ++x) pixels[x] = colourOf(x);
  for (int y = 1; y < height; ++y) std::copy_n(pixels.data(), width, &pixels[y * width]);
  std::uint8_t* bytes = nullptr;
  // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha, the order
  // this encoder reads. It allocates the output, which WebPFree must release.
  const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()),
                                                  width, height, width * 4, &bytes);
  EncodedPicture picture{{bytes, bytes + size}, area};
  WebPFree(bytes);
  return picture;
}

}  // namespace

EncodedPicture plainPicture(Rect area, std::uint32_t colour) {
  return encode(area, [=](int) { return colour; });
}

EncodedPicture stripedPicture(Rect area, int period) {
  return encode(area, [=](int x) { return x % period == 0 ? 0xFFFFFFFF : 0xFF000000; });
}

DisplayList spritesOf(const std::vector<EncodedPicture>& pictures) {
  Art art;
  std::map<std::string, std::string> entries;
  for (const auto& [webp, area] : pictures) {
    // Named by position, "0.webp" and up, so separate packages share entry names.
    Picture picture{std::to_string(art.parts.size()) + ".webp", area, area};
    picture.cells.resize(picture.columns() * picture.rows());
    entries[picture.file] = webp;
    art.parts.push_back({.picture = picture});
  }
  entries[std::string(kManifestEntry)] = writeManifest(art);

  const PackagePtr package = Package::open(pack::toZip(entries));
  DisplayList sprites;
  // The sprite points into the package's own art and holds the package as well, which keeps that
  // pointer valid.
  for (const Part& part : package->art().parts) sprites.push_back({package, &*part.picture});
  return sprites;
}

}  // namespace stage
