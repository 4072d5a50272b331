// Compares the packages of a folder with what was announced before.
#include "tools/pack/Versions.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <pugixml.hpp>
#include <string_view>

#include "platform/Files.h"
#include "platform/Owned.h"
#include "platform/Sha256.h"
#include "platform/Signature.h"
#include "stage/Package.h"

namespace pack {
namespace {

// Builds the XML list of level versions and signs it. versionDocument loads the previous list into
// a map, hashes each package in the folder, raises the version where the digest differs, and
// prints the map in order of level. signature then works on the finished text, byte for byte, so
// the document must be published exactly as it was signed. Failures are thrown as
// std::runtime_error. This first limit, 1 GiB, bounds how much of a package is read into memory.
constexpr std::size_t kMaxPackageSize = 1 << 30;
constexpr std::size_t kMaxKeySize = 1 << 16;
constexpr std::size_t kSignatureSize = 64;
constexpr int kFirstVersion = 1;

// A level's version and the SHA-256 digest of the package it was given for.
struct Release {
  int version = kFirstVersion;
  std::string digest;
};

// Digits alone, and no more than an int holds, as the games read it.
int versionIn(const pugi::xml_node& node) {
  const std::string_view text = node.text().get();
  int version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // from_chars would accept "-1" and would stop quietly at the "a" of "12a". The tests of the
  // first character and of the end rule these out, and error catches a number too big for an int.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) ||
      error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format(
        "the previous version document gives {} the version \"{}\", which is not a number "
        "from 0 to {}",
        node.name(), text, std::numeric_limits<int>::max()));
  }
  return version;
}

std::map<int, Release> readReleases(const std::string& text) {
  pugi::xml_document document;
  // An empty text means that there is no previous document. pugixml reports an error for one, so
  // it is not loaded, and the map stays empty.
  if (!text.empty() && !document.load_string(text.c_str())) {
    throw std::runtime_error("the previous version document is malformed");
  }
  std::map<int, Release> releases;
  for (const pugi::xml_node node : document.document_element().children()) {
    if (int level = 0; std::sscanf(node.name(), "L%6d", &level) == 1) {
      // If a level is listed twice, the later entry wins. Without a sha256 attribute the digest is
      // empty, so a package of that level counts as changed.
      releases[level] = {versionIn(node), node.attribute("sha256").value()};
    }
  }
  return releases;
}

}  // namespace

std::string versionDocument(const std::filesystem::path& folder, const std::string& previous) {
  // Levels that are not in the folder stay listed, or their versions would start again one day.
  std::map<int, Release> releases = readReleases(previous);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    int level = 0;
    // The name is rebuilt from the number and compared, because sscanf ignores what follows the
    // digits. This skips "Tessivar_007.zip", and also "Tessivar_1234567.zip", of which only six
    // digits are read.
    if (std::sscanf(name.c_str(), "Tessivar_%6d", &level) != 1 ||
        name != fmt::format("Tessivar_{}{}", level, stage::kPackageExtension)) {
      continue;
    }
    const platform::FileContents package = platform::readFile(entry, kMaxPackageSize);
    if (!package) throw std::runtime_error(fmt::format("{}: {}", name, package.error));
    const std::string digest = platform::sha256(package.bytes);
    // insert leaves a listed level as it was, with its old digest. A new level gets version 1 and
    // the current digest, so the next line is done with it.
    Release& release = releases.insert({level, {kFirstVersion, digest}}).first->second;
    if (release.digest == digest) continue;
    if (release.version == std::numeric_limits<int>::max()) {
      throw std::runtime_error(fmt::format(
          "{} is at version {}, after which no games could read one", name, release.version));
    }
    release = {release.version + 1, digest};
  }
  std::string document = "<levels>\n";
  for (const auto& [level, release] : releases) {
    document +=
        fmt::format("  <L{0} sha256=\"{1}\">{2}</L{0}>\n", level, release.digest, release.version);
  }
  return document + "</levels>\n";
}

std::string signature(const std::string& document, const std::filesystem::path& privateKey) {
  using platform::Owned;
  const platform::FileContents pem = platform::readFile(privateKey, kMaxKeySize);
  if (!pem) throw std::runtime_error(fmt::format("{}: {}", privateKey.native(), pem.error));
  // The BIO reads straight from pem.bytes without a copy, so pem must outlive it.
  const Owned<BIO, BIO_free> input(
      BIO_new_mem_buf(pem.bytes.data(), static_cast<int>(pem.bytes.size())));
  const Owned<EVP_PKEY, EVP_PKEY_free> key(
      PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr));
  // The failure is reported by the exception below, so OpenSSL's own entries must not linger in
  // the thread's error queue.
  ERR_clear_error();
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
    throw std::runtime_error(
        fmt::format("{}: not the PEM file of an Ed25519 private key", privateKey.native()));
  }
  std::string signature(kSignatureSize, '\0');
  // Goes in as the room available and comes back as the length written.
  std::size_t size = signature.size();
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // The digest argument is null because Ed25519 does its own hashing. It also needs the whole
  // message in one call, hence EVP_DigestSign without separate updates.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                     reinterpret_cast<const unsigned char*>(document.data()),
                     document.size()) != 1) {
    ERR_clear_error();
    throw std::runtime_error("the document could not be signed");
  }
  signature.resize(size);
  return platform::toBase64(signature) + '\n';
}

}  // namespace pack
