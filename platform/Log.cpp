// The console trace.
#include "platform/Log.h"

#include <cstdio>
#include <string>

namespace platform {

void logLine(std::string_view line) {
  // Not fmt::print, which throws when the console is gone.
  const std::string text = fmt::format("tessivar: {}\n", line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace platform
