// A fresh Ed25519 key pair, as a server operator keeps one: the private half in a PEM file.
#include "tests/support/SigningKey.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "platform/Owned.h"
#include "platform/Sha256.h"
#include "platform/Signature.h"

namespace support {
namespace {

using platform::Owned;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

// Makes a key pair, keeps the private half as a PEM file in a temporary folder and the public half
// as base64 of its DER form. SigningKey::sign reads the private half back from that file for each
// signature, so the file has to stay in place as long as the object is used. keepVersionDocument
// signs a document it has built and stores the two together.
const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

SigningKey::SigningKey() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Owned<BIO, BIO_free> pem(BIO_new(BIO_s_mem()));
  if (!key || !pem ||
      !PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
    throw std::runtime_error("cannot make an Ed25519 key");
  }
  char* text = nullptr;
  // The text belongs to the BIO and has no closing zero, so it is copied by its size while pem
  // lives.
  const long size = BIO_get_mem_data(pem.get(), &text);
  privateKeyFile_ = folder_.write("levels.key", std::string(text, size));

  unsigned char* der = nullptr;
  // Given a null pointer, the call allocates the buffer itself, and it is freed below.
  const int derSize = i2d_PUBKEY(key.get(), &der);
  publicKey_ = platform::toBase64(std::string(reinterpret_cast<char*>(der), derSize));
  OPENSSL_free(der);
}

std::string SigningKey::sign(std::string_view text) const {
  const std::string pem = folder_.read(privateKeyFile_.filename());
  const Owned<BIO, BIO_free> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  const Key key(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr));
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // An Ed25519 signature is 64 bytes long.
  std::string signature(64, '\0');
  std::size_t size = signature.size();
  // No digest is named because Ed25519 does its own hashing and takes the whole text in one call.
  if (!key || !context ||
      EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                     bytesOf(text), text.size()) != 1) {
    throw std::runtime_error("cannot sign");
  }
  return platform::toBase64(signature.substr(0, size));
}

// For level 3 alone the document is <levels><L3 sha256="...">1</L3></levels>. The signature covers
// exactly these bytes, without the newline that parts the two, so the stored document must not be
// reformatted.
void keepVersionDocument(platform::Storage& storage, const SigningKey& key,
                         const std::map<int, std::string>& packages) {
  std::string document = "<levels>";
  for (const auto& [level, package] : packages) {
    document += fmt::format("<L{0} sha256=\"{1}\">1</L{0}>", level, platform::sha256(package));
  }
  document += "</levels>";
  storage.write("LevelVersionCheck.signed", key.sign(document) + '\n' + document);
}

}  // namespace support
