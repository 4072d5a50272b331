// Any settings file is either read or refused with an error.
#include <cstdint>
#include <stdexcept>

#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const support::TempFolder temp;
  const auto file = temp.write("settings.toml", {reinterpret_cast<const char*>(data), size});
  try {
    platform::loadSettings(file);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
