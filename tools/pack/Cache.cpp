// One file for each entry, led by a digest of the rest so that damage only costs a new render.
#include "tools/pack/Cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Sha256.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Finds bytes by the SHA-256 of their ingredients and calls `make` only when there is no intact
// entry. An entry is accepted if the digest at its head matches the bytes behind it; otherwise it
// is made again and replaced. Writing goes through replaceFile, which fills a temporary file and
// then renames it over the old one.
constexpr std::size_t kMaxEntrySize = 256 << 20;
constexpr std::size_t kDigestSize = 64;

}  // namespace

fs::path Cache::usualFolder() {
  const char* caches = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = caches && *caches ? fs::path(caches)
                        : home            ? fs::path(home) / ".cache"
                                          : fs::temp_directory_path();
  return base / "tessivar-pack";
}

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {}

std::string Cache::get(std::string_view ingredients,
                       const std::function<std::string()>& make) const {
  const std::string key = platform::sha256(ingredients);
  const fs::path file = folder_ / key.substr(0, 2) / key.substr(2);
  const std::string kept = platform::readFile(file, kMaxEntrySize).bytes;
  // Anything shorter than a digest, an empty result included, cannot be an entry.
  if (kept.size() >= kDigestSize) {
    std::string bytes = kept.substr(kDigestSize);
    if (kept.starts_with(platform::sha256(bytes))) return bytes;
  }
  std::string bytes = make();
  replaceFile(file, platform::sha256(bytes) + bytes);
  return bytes;
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The thread id keeps writers apart, and the same folder keeps the rename within one file
  // system, where it is atomic.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), ::gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes the stream, so a late write error shows before the rename.
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
  }
  fs::rename(draft, file);
}

}  // namespace pack
