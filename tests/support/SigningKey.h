// A fresh Ed25519 key pair, as a server operator keeps one: the private half in a PEM file.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace support {

class SigningKey {
 public:
  SigningKey();

  const std::filesystem::path& privateKeyFile() const { return privateKeyFile_; }
  // As the settings take it.
  const std::string& publicKey() const { return publicKey_; }

 private:
  TempFolder folder_;
  std::filesystem::path privateKeyFile_;
  std::string publicKey_;
};

}  // namespace support
