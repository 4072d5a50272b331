// Asks the system whether a level's code is still in memory.
#pragma once

#include <fstream>
#include <string>

namespace support {

inline bool levelCodeIsLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("tessivar-module") != line.npos) return true;
  }
  return false;
}

}  // namespace support
