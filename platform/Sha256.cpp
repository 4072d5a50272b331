// SHA-256 through OpenSSL.
#include "platform/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace platform {

std::string sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
    throw std::runtime_error("SHA-256 is not available");
  }
  // Two digits for each of the 32 bytes, with a leading zero where needed: 0x0a gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The lengths must agree too, so an empty or shortened digest never matches. Taking the claimed
// digit as unsigned keeps std::tolower within its defined range.
bool hasSha256(std::string_view bytes, std::string_view digest) {
  return std::ranges::equal(sha256(bytes), digest, [](char actual, unsigned char claimed) {
    return actual == std::tolower(claimed);
  });
}

}  // namespace platform
