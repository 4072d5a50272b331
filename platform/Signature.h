// Ed25519 signatures, by which the game knows that a document comes from whoever holds the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Base64 with its padding, and without line breaks.
std::string toBase64(std::string_view bytes);
// Nothing if the text is not base64 as toBase64 writes it.
std::optional<std::string> fromBase64(std::string_view text);

// Whether the text is an Ed25519 public key as it stands between the armour lines of its PEM file:
// the base64 of its DER form, on one line.
bool isPublicKey(std::string_view text);

// Whether `signature`, in base64 and with or without a line break after it, is the signature of
// `publicKey` on the bytes. A malformed key or signature is no signature.
bool hasSignature(std::string_view bytes, std::string_view signature, std::string_view publicKey);

}  // namespace platform
