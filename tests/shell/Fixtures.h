// The packages that are built for these tests.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "shell/UiPackages.h"

namespace shell {

inline const std::filesystem::path kBuiltTests = BUILT_TESTS;

inline std::string level27() {
  return platform::readFile(kBuiltTests / "server/Tessivar_27.zip", kMaxPackageSize).bytes;
}

inline std::string levelOfAnotherEngine() {
  return platform::readFile(kBuiltTests / "fixtures/OtherEngine.zip", kMaxPackageSize).bytes;
}

}  // namespace shell
