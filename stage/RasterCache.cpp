// Rasters by key, within a budget.
#include "stage/RasterCache.h"

namespace stage {
namespace {

// Counted for each entry, so that empty rasters cannot pile up either.
constexpr std::size_t kBookkeeping = 256;

}  // namespace

RasterPtr RasterCache::find(const std::string& key) {
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return found->second->raster;
}

RasterPtr RasterCache::add(const std::string& key, Raster raster) {
  const std::size_t bytes = raster.bitmap.bytes() + 2 * key.size() + kBookkeeping;
  makeRoom(bytes);
  entries_.push_front({key, std::make_shared<const Raster>(std::move(raster)), bytes});
  byKey_[key] = entries_.begin();
  bytes_ += bytes;
  return entries_.front().raster;
}

void RasterCache::makeRoom(std::size_t bytes) {
  while (!entries_.empty() && bytes_ + bytes > budget_) {
    bytes_ -= entries_.back().bytes;
    byKey_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

}  // namespace stage
