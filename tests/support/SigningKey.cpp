// A fresh Ed25519 key pair, as a server operator keeps one: the private half in a PEM file.
#include "tests/support/SigningKey.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "platform/Owned.h"
#include "platform/Signature.h"

namespace support {

using platform::Owned;

SigningKey::SigningKey() {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Owned<BIO, BIO_free> pem(BIO_new(BIO_s_mem()));
  if (!key || !pem ||
      !PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
    throw std::runtime_error("cannot make an Ed25519 key");
  }
  char* text = nullptr;
  const long size = BIO_get_mem_data(pem.get(), &text);
  privateKeyFile_ = folder_.write("levels.key", std::string(text, size));

  unsigned char* der = nullptr;
  const int derSize = i2d_PUBKEY(key.get(), &der);
  publicKey_ = platform::toBase64(std::string(reinterpret_cast<char*>(der), derSize));
  OPENSSL_free(der);
}

}  // namespace support
