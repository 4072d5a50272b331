// The pictures of the packages, decoded on demand.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "stage/DisplayList.h"
#include "stage/RasterCache.h"

namespace stage {

// Each function takes sprites that show a picture. No package is kept alive.
class Pictures {
 public:
  // What is known of a picture without decoding it.
  struct Header {
    std::string key;  // unlike that of any other picture, also of a package since unloaded
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::size_t scratchBytes = 0;  // what the decoder takes besides the pixels, while it works
  };

  explicit Pictures(RasterCache& cache) : cache_(cache) {}

  // Nothing for a picture that is damaged or too large, which is logged once.
  const std::optional<Header>& header(const Sprite& sprite) { return entry(sprite); }
  // Empty for such a picture.
  RasterPtr pixels(const Sprite& sprite);
  // Decodes pictures side by side, as many as the cache can hold until they are drawn. False if one
  // turned out to be damaged.
  bool prepare(std::span<const Sprite* const> sprites);

 private:
  struct Job;
  using Headers = std::map<std::string, std::optional<Header>>;

  std::optional<Header>& entry(const Sprite& sprite);
  Job begin(const Sprite& sprite);
  RasterPtr finish(Job job);

  RasterCache& cache_;
  std::map<std::weak_ptr<const Package>, Headers, std::owner_less<>> packages_;
  std::uint64_t pictureCount_ = 0;
};

}  // namespace stage
