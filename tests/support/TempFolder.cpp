// A fresh folder that is removed with all it holds.
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

// Makes a folder with a unique name, which mkdtemp writes over the X's in place, and reads and
// writes files in it by relative name.
TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "tessivar-XXXXXX";
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

// A destructor must not throw, so a failed removal is passed over.
TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  // Flushing inside the condition also catches an error that shows only when the bytes leave the
  // buffer.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.native());
  }
  return file;
}

std::string TempFolder::read(const fs::path& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace support
