// The entries of a package file, and the form in which its definitions are stored.
#pragma once

#include <string>
#include <string_view>

#include "stage/Art.h"

namespace stage {

inline constexpr std::string_view kManifestEntry = "manifest";
inline constexpr std::string_view kModuleEntry = "module.so";
inline constexpr int kMaxFrames = 100'000;

inline std::string soundEntry(std::string_view name) {
  return "sounds/" + std::string(name) + ".ogg";
}

std::string writeManifest(const Art& art);

// Throws PackageError unless the bytes hold art that is safe to build clips from.
Art readManifest(std::string_view bytes);

}  // namespace stage
