// One zip of art, texts, sounds and, for a level, code.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "stage/Art.h"

namespace stage {

inline constexpr std::string_view kPackageExtension = ".zip";

struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Package {
 public:
  // Checks and opens the bytes of a package file. Throws PackageError, whatever is wrong with them.
  static std::shared_ptr<const Package> open(std::string bytes);
  // The same for a package file, which is read as its entries are needed, so that the package
  // takes no memory of its own. It goes on reading the file that it opened, even when that is
  // replaced or removed.
  static std::shared_ptr<const Package> openFile(const std::filesystem::path& file);
  // A package that holds nothing but definitions.
  explicit Package(Art art);
  ~Package();

  const Art& art() const { return art_; }
  // The WebP bytes of a picture; nothing when the package has no such entry.
  std::optional<std::string> pictureBytes(const Picture& picture) const;
  bool hasSound(std::string_view name) const;
  // The Ogg Vorbis bytes of a sound.
  std::optional<std::string> soundBytes(std::string_view name) const;
  bool hasModule() const;
  // The level's code, to be loaded by platform::Module.
  std::optional<std::string> moduleBytes() const;

 private:
  class Archive;

  static std::shared_ptr<const Package> open(std::unique_ptr<Archive> archive);

  Art art_;
  std::unique_ptr<Archive> archive_;
};

using PackagePtr = std::shared_ptr<const Package>;

}  // namespace stage
