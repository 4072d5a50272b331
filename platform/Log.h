// The console trace.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace platform {

// Writes one line to standard error.
void logLine(std::string_view line);

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform
