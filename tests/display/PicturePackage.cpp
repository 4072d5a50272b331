// Packages of a few pictures, made in memory.
#include "tests/display/PicturePackage.h"

#include <webp/encode.h>
#include <zip.h>

#include <functional>

#include "stage/Manifest.h"

namespace stage {
namespace {

EncodedPicture encode(Rect area, const std::function<std::uint32_t(int x)>& colourOf) {
  const int width = static_cast<int>(area.width * 1.5);
  const int height = static_cast<int>(area.height * 1.5);
  std::vector<std::uint32_t> pixels(width * height);
  for (int x = 0; x < width; ++x) pixels[x] = colourOf(x);
  for (int y = 1; y < height; ++y) std::copy_n(pixels.data(), width, &pixels[y * width]);
  std::uint8_t* bytes = nullptr;
  const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()),
                                                  width, height, width * 4, &bytes);
  EncodedPicture picture{{bytes, bytes + size}, area};
  WebPFree(bytes);
  return picture;
}

std::string zipOf(const std::map<std::string, std::string>& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(memory);
  zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(zip);

  zip_stat_t status;
  zip_source_stat(memory, &status);
  std::string bytes(status.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_free(memory);
  return bytes;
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
    Picture picture{std::to_string(art.parts.size()) + ".webp", area, area};
    picture.cells.resize(picture.columns() * picture.rows());
    entries[picture.file] = webp;
    art.parts.push_back({.picture = picture});
  }
  entries[std::string(kManifestEntry)] = writeManifest(art);

  const PackagePtr package = Package::open(zipOf(entries));
  DisplayList sprites;
  for (const Part& part : package->art().parts) sprites.push_back({package, &*part.picture});
  return sprites;
}

}  // namespace stage
