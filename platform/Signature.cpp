// Ed25519 through OpenSSL.
#include "platform/Signature.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>

#include "platform/Owned.h"

namespace platform {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

constexpr std::size_t kSignatureSize = 64;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Returns null unless the text is base64 of exactly one DER key of the Ed25519 kind. d2i_PUBKEY
// moves `next` past what it has read, so stopping short of the end reveals surplus bytes.
Key publicKeyOf(std::string_view text) {
  const std::optional<std::string> der = fromBase64(text);
  if (!der) return nullptr;
  const unsigned char* next = bytesOf(*der);
  Key key(d2i_PUBKEY(nullptr, &next, static_cast<long>(der->size())));
  const bool isWhole = next == bytesOf(*der) + der->size();
  if (key && isWhole && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519) return key;
  // A failed parse leaves entries in OpenSSL's error queue for this thread, where later code could
  // take them for its own.
  ERR_clear_error();
  return nullptr;
}

}  // namespace

std::string toBase64(std::string_view bytes) {
  // Four characters for every three bytes begun: 64 bytes give 4 * 22 = 88. The NUL that
  // EVP_EncodeBlock adds falls on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytesOf(bytes),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  const std::string_view digits = text.substr(0, text.size() - padding);
  // Checked beforehand because EVP_DecodeBlock skips blanks around the text. This also refuses a
  // '=' anywhere but at the end.
  if (text.size() % 4 != 0 || digits.find_first_not_of(kDigits) != digits.npos) {
    return std::nullopt;
  }
  std::string bytes(3 * (text.size() / 4), '\0');
  if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytesOf(text),
                      static_cast<int>(text.size())) < 0) {
    return std::nullopt;
  }
  // EVP_DecodeBlock decodes padding as zero bytes: "TQ==" fills three bytes, of which only the
  // first, "M", is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

bool isPublicKey(std::string_view text) { return publicKeyOf(text) != nullptr; }

bool hasSignature(std::string_view bytes, std::string_view signature, std::string_view publicKey) {
  // LF goes before CR, so that a CR LF is removed whole.
  if (signature.ends_with('\n')) signature.remove_suffix(1);
  if (signature.ends_with('\r')) signature.remove_suffix(1);
  const Key key = publicKeyOf(publicKey);
  const std::optional<std::string> raw = fromBase64(signature);
  if (!key || !raw || raw->size() != kSignatureSize) return false;
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // Ed25519 takes the message itself, so no digest is named. Only a result of 1 counts, as OpenSSL
  // may also report failure with a negative number.
  const bool holds =
      context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
      EVP_DigestVerify(context.get(), bytesOf(*raw), raw->size(), bytesOf(bytes), bytes.size()) ==
          1;
  ERR_clear_error();
  return holds;
}

}  // namespace platform
