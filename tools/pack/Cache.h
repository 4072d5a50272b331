// Keeps what was costly to make, under a digest of all that went into it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pack {

// Any number of threads and programs may share one folder.
class Cache {
 public:
  static std::filesystem::path usualFolder();

  explicit Cache(std::filesystem::path folder);

  std::string get(std::string_view ingredients, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder_;
};

// Nobody ever sees half of the file, even with several writers. Throws std::runtime_error.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace pack
