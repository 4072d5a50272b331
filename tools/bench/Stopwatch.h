// Times one action, for a benchmark that reports only a part of what it does.
#pragma once

#include <chrono>

namespace bench {

double secondsOf(const auto& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
