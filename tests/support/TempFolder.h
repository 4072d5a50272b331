// A fresh folder that is removed with all it holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Writes a file, with any folders in its name, and returns its path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;
  // Empty if there is no such file.
  std::string read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace support
