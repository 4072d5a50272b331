// The pictures of the packages, decoded on demand.
#include "stage/Pictures.h"

#include <webp/decode.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/Log.h"

namespace stage {
namespace {

// Four full screens at the packer's resolution.
constexpr std::size_t kMaxPixels = 3840 * 2160;
constexpr std::size_t kMaxHelperThreads = 3;
// The decoder unpacks a picture's transparency whole, at about seven bytes a pixel beside the four
// of the picture. An opaque one it decodes a few rows at a time.
constexpr std::size_t kScratchPerTransparentPixel = 7;
// What the decoders may take at once: two or three full screens' worth, so that the pictures of a
// rich scene are still decoded side by side. A picture that needs more is decoded alone.
constexpr std::size_t kMaxScratchBytes = 48 << 20;

const std::uint8_t* dataOf(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

std::size_t pixelCount(const Pictures::Header& header) {
  return static_cast<std::size_t>(header.width) * header.height;
}

std::size_t decodedBytes(const Pictures::Header& header) {
  return pixelCount(header) * sizeof(platform::Bitmap::Pixel);
}

std::optional<Pictures::Header> readHeader(const Sprite& sprite, std::string key) {
  const std::string bytes = sprite.package->pictureBytes(*sprite.picture).value_or("");
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(dataOf(bytes), bytes.size(), &features) != VP8_STATUS_OK) {
    platform::log("The picture {} is damaged", sprite.picture->file);
    return std::nullopt;
  }
  Pictures::Header header{std::move(key), features.width, features.height, !features.has_alpha};
  if (!header.opaque) header.scratchBytes = pixelCount(header) * kScratchPerTransparentPixel;
  if (pixelCount(header) > kMaxPixels) {
    platform::log("The picture {} is too large: {}x{}", sprite.picture->file, header.width,
                  header.height);
    return std::nullopt;
  }
  return header;
}

}  // namespace

// The part of decoding that any thread may do.
struct Pictures::Job {
  const Sprite* sprite;
  Header header;
  std::string bytes;
  platform::Bitmap bitmap;  // stays empty on failure

  void run() {
    platform::Bitmap decoded(header.width, header.height);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return;
    config.options.use_threads = 1;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(decoded.pixels().data()),
                            decoded.rowBytes(), decoded.bytes()};
    if (WebPDecode(dataOf(bytes), bytes.size(), &config) == VP8_STATUS_OK) {
      bitmap = std::move(decoded);
    }
  }
};

RasterPtr Pictures::pixels(const Sprite& sprite) {
  const auto& known = header(sprite);
  if (!known) return std::make_shared<Raster>();
  if (RasterPtr cached = cache_.find(known->key)) return cached;
  cache_.makeRoom(decodedBytes(*known));
  Job job = begin(sprite);
  job.run();
  return finish(std::move(job));
}

bool Pictures::prepare(std::span<const Sprite* const> sprites) {
  std::vector<Job> jobs;
  std::set<std::string> taken;
  std::size_t bytes = 0;
  for (const Sprite* sprite : sprites) {
    const auto& known = header(*sprite);
    if (!known || cache_.find(known->key) || !taken.insert(known->key).second) continue;
    if (bytes + decodedBytes(*known) > cache_.budget() * 2 / 3) break;
    bytes += decodedBytes(*known);
    jobs.push_back(begin(*sprite));
  }
  if (jobs.empty()) return true;
  cache_.makeRoom(bytes);
  // The slowest first, so that none of them is begun last.
  std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return job.bytes.size(); });

  // Each takes the next job once the decoders' scratch leaves room for it.
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t next = 0;
  std::size_t scratch = 0;
  const auto work = [&] {
    std::unique_lock lock(mutex);
    while (next < jobs.size()) {
      Job& job = jobs[next++];
      const std::size_t needed = job.header.scratchBytes;
      finished.wait(lock, [&] { return scratch == 0 || scratch + needed <= kMaxScratchBytes; });
      scratch += needed;
      lock.unlock();
      job.run();
      lock.lock();
      scratch -= needed;
      finished.notify_all();
    }
  };
  std::vector<std::jthread> helpers(std::min(jobs.size() - 1, kMaxHelperThreads));
  for (std::jthread& helper : helpers) helper = std::jthread(work);
  work();
  helpers.clear();

  bool whole = true;
  for (Job& job : jobs) whole &= !finish(std::move(job))->bitmap.empty();
  return whole;
}

std::optional<Pictures::Header>& Pictures::entry(const Sprite& sprite) {
  if (!packages_.contains(sprite.package)) {
    std::erase_if(packages_, [](const auto& package) { return package.first.expired(); });
  }
  const auto [found, isNew] = packages_[sprite.package].try_emplace(sprite.picture->file);
  if (isNew) found->second = readHeader(sprite, fmt::format("picture {}", ++pictureCount_));
  return found->second;
}

Pictures::Job Pictures::begin(const Sprite& sprite) {
  return {&sprite, *header(sprite), sprite.package->pictureBytes(*sprite.picture).value_or("")};
}

RasterPtr Pictures::finish(Job job) {
  if (job.bitmap.empty()) {
    platform::log("The picture {} is damaged", job.sprite->picture->file);
    entry(*job.sprite).reset();
  }
  return cache_.add(job.header.key, {std::move(job.bitmap)});
}

}  // namespace stage
