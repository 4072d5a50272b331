// Whole files read and written safely, and the place of the game's own files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct FileContents {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  std::string bytes;
  std::string error;  // why the file was not read, in words

  explicit operator bool() const { return status == Status::Read; }
  bool missing() const { return status == Status::Missing; }
};

// A file above `maxSize` bytes is unreadable, and so is a folder, a pipe or a device.
FileContents readFile(const std::filesystem::path& file, std::size_t maxSize);

// Replaces the file so that a kill, a power cut or a full disk leaves either the old bytes or the
// new ones. It goes through "<file>.tmp", so there must be one writer at a time. Logs a failure.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// Adds all of the bytes or none, without waiting for the disk. Logs a failure.
bool appendToFile(const std::filesystem::path& file, std::string_view bytes);

// The folder of the packages and documents that ship with the game, found from the executable.
std::filesystem::path gameFolder();

}  // namespace platform
