// Rasters by key, within a budget: those unused for longest go first.
#pragma once

#include <concepts>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "stage/Raster.h"

namespace stage {

using RasterPtr = std::shared_ptr<const Raster>;

class RasterCache {
 public:
  explicit RasterCache(std::size_t budget) : budget_(budget) {}

  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }

  // Null when it is not there.
  RasterPtr find(const std::string& key);
  // For a key that is not there yet.
  RasterPtr add(const std::string& key, Raster raster);
  // Drops rasters until `bytes` more would fit, so that old and new never take memory together.
  void makeRoom(std::size_t bytes);

  template <std::invocable Make>
  RasterPtr findOrAdd(const std::string& key, Make make) {
    RasterPtr raster = find(key);
    return raster ? raster : add(key, make());
  }

 private:
  struct Entry {
    std::string key;
    RasterPtr raster;
    std::size_t bytes;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // the last used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
};

}  // namespace stage
