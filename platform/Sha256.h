// The digest against which downloads are verified.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string sha256(std::string_view bytes);

// Whether `digest`, in either case, is the SHA-256 of the bytes.
bool hasSha256(std::string_view bytes, std::string_view digest);

}  // namespace platform
