// Reads the entries of a package from its bytes in memory or from its file.
#include "stage/Package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/Descriptor.h"
#include "platform/Owned.h"
#include "stage/Manifest.h"

namespace stage {
namespace {

constexpr std::size_t kMaxManifestSize = 16 << 20;
constexpr std::size_t kMaxEntrySize = 64 << 20;
constexpr std::size_t kMaxUnpackedSize = 128 << 20;

}  // namespace

class Package::Archive {
 public:
  explicit Archive(std::string bytes) : bytes_(std::move(bytes)) {
    openFrom(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr));
  }

  // Takes the file over. A pipe or a device would never end, or wait for another program.
  explicit Archive(platform::Descriptor file) {
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) throw PackageError(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw PackageError("the package is not a plain file");
    FILE* stream = ::fdopen(file.get(), "rb");
    if (!stream) throw PackageError(std::strerror(errno));
    file.release();
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, nullptr);
    if (!source) std::fclose(stream);
    openFrom(source);
  }

  bool has(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    return zip_name_locate(zip_.get(), std::string(name).c_str(), 0) >= 0;
  }

  std::optional<std::string> read(std::string_view name, std::size_t maxSize) const {
    const std::scoped_lock lock(mutex_);
    return readToEnd(zip_fopen(zip_.get(), std::string(name).c_str(), 0), maxSize);
  }

  // Whether every entry matches its checksum.
  bool isIntact() const {
    const std::scoped_lock lock(mutex_);
    std::size_t allowance = kMaxUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
      const auto bytes =
          readToEnd(zip_fopen_index(zip_.get(), index, 0), std::min(allowance, kMaxEntrySize));
      if (!bytes) return false;
      allowance -= bytes->size();
    }
    return true;
  }

 private:
  // The announced size is not trusted. Reading to the very end makes libzip compare the checksum.
  static std::optional<std::string> readToEnd(zip_file_t* opened, std::size_t maxSize) {
    if (!opened) return std::nullopt;
    const platform::Owned<zip_file_t, zip_fclose> file(opened);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
      if (count < 0 || bytes.size() + count > maxSize) return std::nullopt;
      bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  // Takes the source over, also on failure.
  void openFrom(zip_source_t* source) {
    if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip_) {
      if (source) zip_source_free(source);
      throw PackageError("the package is not a whole zip file");
    }
  }

  std::string bytes_;  // empty for a package read from its file
  platform::Owned<zip_t, zip_discard> zip_;
  mutable std::mutex mutex_;  // pictures may be decoded side by side
};

PackagePtr Package::open(std::string bytes) {
  return open(std::make_unique<Archive>(std::move(bytes)));
}

PackagePtr Package::openFile(const std::filesystem::path& file) {
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  platform::Descriptor opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!opened) throw PackageError(std::strerror(errno));
  return open(std::make_unique<Archive>(std::move(opened)));
}

PackagePtr Package::open(std::unique_ptr<Archive> archive) {
  const auto manifest = archive->read(kManifestEntry, kMaxManifestSize);
  if (!manifest) throw PackageError("the package's manifest is missing, damaged or too large");
  // Found only when it is first drawn, a damaged picture would be a hole in a room, with no retry.
  if (!archive->isIntact()) throw PackageError("the package is damaged or too large");
  auto package = std::make_shared<Package>(readManifest(*manifest));
  for (const Part& part : package->art_.parts) {
    if (part.picture && !archive->has(part.picture->file)) {
      throw PackageError("a picture is missing from the package");
    }
  }
  package->archive_ = std::move(archive);
  return package;
}

Package::Package(Art art) : art_(std::move(art)) {}

Package::~Package() = default;

std::optional<std::string> Package::pictureBytes(const Picture& picture) const {
  return archive_ ? archive_->read(picture.file, kMaxEntrySize) : std::nullopt;
}

bool Package::hasSound(std::string_view name) const {
  return archive_ && archive_->has(soundEntry(name));
}

std::optional<std::string> Package::soundBytes(std::string_view name) const {
  return archive_ ? archive_->read(soundEntry(name), kMaxEntrySize) : std::nullopt;
}

bool Package::hasModule() const { return archive_ && archive_->has(kModuleEntry); }

std::optional<std::string> Package::moduleBytes() const {
  return archive_ ? archive_->read(kModuleEntry, kMaxEntrySize) : std::nullopt;
}

}  // namespace stage
