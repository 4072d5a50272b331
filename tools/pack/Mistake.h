// What is wrong with a source, and where.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace pack {

struct Location {
  std::string file;
  int line = 1;

  std::string text() const { return fmt::format("{}:{}", file, line); }
};

struct Mistake : std::runtime_error {
  template <class... Args>
  Mistake(const Location& where, fmt::format_string<Args...> what, Args&&... args)
      : std::runtime_error(where.text() + ": " + fmt::format(what, std::forward<Args>(args)...)) {}
};

// Thrown by readers of values, which do not know where the value stands.
struct BadValue : std::runtime_error {
  template <class... Args>
  explicit BadValue(fmt::format_string<Args...> what, Args&&... args)
      : std::runtime_error(fmt::format(what, std::forward<Args>(args)...)) {}
};

}  // namespace pack
