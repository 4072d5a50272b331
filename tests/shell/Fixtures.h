// The packages that are built for these tests.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Storage.h"
#include "shell/LevelPackages.h"
#include "tests/support/SigningKey.h"

namespace shell {

inline const std::filesystem::path kBuiltTests = BUILT_TESTS;

inline std::string level27() {
  return platform::readFile(kBuiltTests / "server/Tessivar_27.zip", kMaxPackageSize).bytes;
}

inline std::string levelOfAnotherEngine() {
  return platform::readFile(kBuiltTests / "fixtures/OtherEngine.zip", kMaxPackageSize).bytes;
}

// Level 27 that plays, with code that sets TESSIVAR_PLANTED_CODE_RAN once it is opened.
inline std::string plantedLevel() {
  return platform::readFile(kBuiltTests / "fixtures/Planted.zip", kMaxPackageSize).bytes;
}

// Level 27 in the cache as a download leaves it, beside the signed version document that vouches
// for it. The game trusts that document with `key.publicKey()` as its levels' key.
inline void cacheLevel27(platform::Storage& storage, const support::SigningKey& key) {
  support::keepVersionDocument(storage, key, {{27, level27()}});
  storage.write("Tessivar_27.zip", level27());
}

}  // namespace shell
