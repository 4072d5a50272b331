// A fresh Ed25519 key pair, as a server operator keeps one: the private half in a PEM file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/Storage.h"
#include "tests/support/TempFolder.h"

namespace support {

class SigningKey {
 public:
  SigningKey();

  const std::filesystem::path& privateKeyFile() const { return privateKeyFile_; }
  // As the settings take it.
  const std::string& publicKey() const { return publicKey_; }
  // The signature of the text in base64, as the packer makes it.
  std::string sign(std::string_view text) const;

 private:
  TempFolder folder_;
  std::filesystem::path privateKeyFile_;
  std::string publicKey_;
};

// Leaves in the game's storage what a signed version document leaves there once it has come: one
// that announces these packages, by level, at version 1. A game with the key trusts them offline.
void keepVersionDocument(platform::Storage& storage, const SigningKey& key,
                         const std::map<int, std::string>& packages);

}  // namespace support
