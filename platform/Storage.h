// The game's private folder: saves, cached packages and the like.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/Descriptor.h"
#include "platform/Files.h"

namespace platform {

// Files go by plain names. One that is empty, starts with a dot or holds a slash names nothing:
// it does not exist and cannot be written. Failures are logged.
class Storage {
 public:
  static constexpr std::size_t kDefaultMaxSize = 16 << 20;

  // "tessivar" in the user's data folder. Throws std::runtime_error if there is none.
  static std::filesystem::path defaultFolder();

  // Makes the folder if need be and holds it for as long as this object lives. Throws
  // std::runtime_error, worded for the player, if it is unusable or another game holds it.
  explicit Storage(const std::filesystem::path& folder);
  virtual ~Storage() = default;

  const std::filesystem::path& folder() const { return folder_; }

  bool exists(std::string_view name) const;
  // In bytes; 0 for a file that does not exist.
  std::size_t size(std::string_view name) const;
  FileContents read(std::string_view name, std::size_t maxSize = kDefaultMaxSize) const;

  // Whatever happens meanwhile, the file holds either its old bytes or the new ones. Virtual so
  // that a test can make it fail.
  virtual bool write(std::string_view name, std::string_view bytes);
  // Adds all of the bytes or none, without waiting for the disk.
  bool append(std::string_view name, std::string_view bytes);
  // True if the file is not there afterwards.
  bool remove(std::string_view name);
  // Keeps a damaged file as "<name>.damaged-1", "-2" and so on, never replacing an earlier one.
  bool setAside(std::string_view name);

 private:
  std::filesystem::path folder_;
  Descriptor lock_;
};

}  // namespace platform
