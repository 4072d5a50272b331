// Where a level's package comes from: the game's own files, the cache, or the server.
#include "shell/LevelPackages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sha256.h"
#include "platform/Signature.h"
#include "platform/Storage.h"
#include "shell/UiPackages.h"

namespace shell {
namespace {

using Response = platform::Http::Response;

constexpr const char* kVersionDocument = "LevelVersionCheck.xml";
constexpr const char* kSignature = "LevelVersionCheck.xml.sig";
// The last signed document, after a line with its signature.
constexpr const char* kKeptDocument = "LevelVersionCheck.signed";
constexpr std::size_t kMaxDocumentSize = 1 << 20;

std::string fileOf(int level) { return packageFile(levelPackageName(level)); }

// Digits alone, and no more than an int holds: a version read any other way could be one that no
// later version can follow.
std::optional<int> versionIn(std::string_view text) {
  int version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) ||
      error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return version;
}

}  // namespace

std::optional<LevelPackages::Releases> LevelPackages::parse(const std::string& document) {
  pugi::xml_document xml;
  if (!xml.load_buffer(document.data(), document.size())) return std::nullopt;
  Releases releases;
  for (int level = 1; level <= kReleasedLevels; ++level) {
    const pugi::xml_node entry = xml.document_element().child(versionKey(level).c_str());
    if (!entry) continue;
    const std::optional<int> version = versionIn(entry.text().get());
    if (!version) {
      platform::log("{} gives level {} the version \"{}\", which is not a number that it can have",
                    kVersionDocument, level, entry.text().get());
      continue;
    }
    releases[level] = {*version, entry.attribute("sha256").value()};
  }
  return releases;
}

bool LevelPackages::isCached(int level) const {
  return host_.storage.exists(fileOf(level)) && !isOutdated(level);
}

bool LevelPackages::isOutdated(int level) const {
  const auto release = releases_.find(level);
  return standing_.contains(level) ||
         (release != releases_.end() && release->second.version > state_.packageVersion(level));
}

stage::PackagePtr LevelPackages::openShipped(int level) const {
  const std::string name = levelPackageName(level);
  if (!std::filesystem::exists(host_.gameFolder / packageFile(name))) return nullptr;
  return openShippedPackage(host_, name);
}

platform::FileContents LevelPackages::read(int level) const {
  platform::FileContents package = host_.storage.read(fileOf(level), kMaxPackageSize);
  if (!package) return package;
  // One that stands is still the package of the document that announced it.
  const std::optional<std::string> digest =
      standing_.contains(level) ? standing_.at(level) : announcedDigest(level);
  if (!digest || !platform::hasSha256(package.bytes, *digest)) {
    return {.status = platform::FileContents::Status::Unreadable,
            .error = digest ? "its digest is not the announced one"
                            : "no signed version document announces it"};
  }
  return package;
}

void LevelPackages::DeleteFile(int level) {
  if (isShipped(level)) return;
  standing_.erase(level);
  host_.storage.remove(fileOf(level));
}

void LevelPackages::levelVersionCheckFun() {
  const platform::Settings::Servers& servers = host_.settings.servers;
  if (servers.levels.empty()) return;
  if (servers.levelsKey.empty()) {
    return platform::log("no key to check the levels' server by, so none of its levels is played");
  }
  releases_.clear();
  signatureCheck_.cancel();
  // A package on its way would have nothing to be checked against; it is asked for again below.
  download_.cancel();
  versionCheck_ = host_.http.get(servers.levels + kVersionDocument, [this](Response response) {
    if (!response.ok()) {
      platform::log("no {}: {}", kVersionDocument, response.error);
      if (wanted_ != 0) requestPackage();
      return;
    }
    signatureCheck_ =
        host_.http.get(host_.settings.servers.levels + kSignature,
                       [this, document = std::move(response.body)](const Response& signature) {
                         if (signature.ok()) {
                           checkSignature(document, signature.body);
                         } else {
                           platform::log("no {}: {}", kSignature, signature.error);
                         }
                         if (wanted_ != 0) requestPackage();
                       });
  });
}

bool LevelPackages::isChecking() const {
  return versionCheck_.pending() || signatureCheck_.pending();
}

void LevelPackages::checkSignature(const std::string& document, const std::string& signature) {
  if (!platform::hasSignature(document, signature, host_.settings.servers.levelsKey)) {
    return platform::log("{} is not signed by the levels' key", kVersionDocument);
  }
  std::optional<Releases> releases = parse(document);
  if (!releases) return;
  const std::optional<Releases> earlier = keptReleases();
  if (!counts(*releases) || (earlier && !isNoOlderThan(*releases, *earlier))) {
    return platform::log(
        "{} takes a level back to an older version than this game has seen, or gives a version "
        "that it has seen to another package",
        kVersionDocument);
  }
  std::string kept = signature;
  if (!kept.ends_with('\n')) kept += '\n';
  // Without it a package that it lets in could not be checked at the next start.
  if (!host_.storage.write(kKeptDocument, kept + document)) {
    return platform::log("{} cannot be kept, so it does not count", kVersionDocument);
  }
  LevelUpdatecheck(std::move(*releases), earlier);
}

// An outdated package goes, unless the document that this one has just replaced announced it at a
// version no older than the installed one: that digest still tells whether the cached file is the
// package that was checked.
void LevelPackages::LevelUpdatecheck(Releases releases, const std::optional<Releases>& earlier) {
  const auto announcedBefore = [&earlier](int level) -> const Release* {
    if (!earlier) return nullptr;
    const auto found = earlier->find(level);
    return found == earlier->end() ? nullptr : &found->second;
  };
  releases_ = std::move(releases);
  for (const auto& [level, release] : releases_) {
    if (state_.packageVersion(level) >= release.version || standing_.contains(level)) continue;
    const Release* before = announcedBefore(level);
    if (before && before->version >= state_.packageVersion(level) &&
        before->version < release.version && host_.storage.exists(fileOf(level))) {
      standing_.emplace(level, before->sha256);
    } else {
      DeleteFile(level);
    }
  }
}

// A document that had to leave a level out would also be the way to forget its version. And a
// version names one package: another one comes with a higher version.
bool LevelPackages::isNoOlderThan(const Releases& releases, const Releases& earlier) {
  return std::ranges::all_of(earlier, [&releases](const auto& entry) {
    const auto& [level, release] = entry;
    const auto found = releases.find(level);
    return found != releases.end() &&
           (found->second.version > release.version ||
            (found->second.version == release.version && found->second.sha256 == release.sha256));
  });
}

bool LevelPackages::counts(const Releases& releases) const {
  return std::ranges::all_of(releases, [this](const auto& entry) {
    const auto& [level, release] = entry;
    return release.version >= state_.packageVersion(level);
  });
}

std::optional<LevelPackages::Releases> LevelPackages::keptReleases() const {
  const platform::FileContents kept = host_.storage.read(kKeptDocument, kMaxDocumentSize);
  const std::size_t lineEnd = kept.bytes.find('\n');
  if (!kept || lineEnd == kept.bytes.npos) return std::nullopt;
  const std::string document = kept.bytes.substr(lineEnd + 1);
  if (!platform::hasSignature(document, kept.bytes.substr(0, lineEnd),
                              host_.settings.servers.levelsKey)) {
    return std::nullopt;
  }
  return parse(document);
}

std::optional<std::string> LevelPackages::announcedDigest(int level) const {
  const auto digestIn = [level](const Releases& releases) -> std::optional<std::string> {
    if (!releases.contains(level)) return std::nullopt;
    return releases.at(level).sha256;
  };
  if (!releases_.empty()) return digestIn(releases_);
  const std::optional<Releases> kept = keptReleases();
  return kept && counts(*kept) ? digestIn(*kept) : std::nullopt;
}

bool LevelPackages::isStanding(int level) const { return standing_.contains(level); }

void LevelPackages::DownloadFile(int level, Listener listener) {
  // One that goes on unheard is heard again, rather than started anew.
  if (level == wanted_ && !listener_.onDone) {
    listener_ = std::move(listener);
    return;
  }
  cancelDownload();
  wanted_ = level;
  listener_ = std::move(listener);
  if (!releases_.contains(level) && !isChecking()) levelVersionCheckFun();
  if (!isChecking()) requestPackage();
}

void LevelPackages::cancelDownload() {
  wanted_ = 0;
  download_.cancel();
}

void LevelPackages::requestPackage() {
  // A package that could not be verified is not worth fetching.
  if (!releases_.contains(wanted_)) return finish(std::nullopt);
  const auto onProgress = [this](std::size_t received, std::size_t total) {
    if (!listener_.onProgress) return;  // unheard, as a standing package plays meanwhile
    listener_.onProgress(total == 0 ? 0 : static_cast<int>(received * 100 / total));
  };
  download_ = host_.http.get(host_.settings.servers.levels + fileOf(wanted_),
                             {.maxSize = kMaxPackageSize, .onProgress = onProgress},
                             [this](Response response) { DownloadComplete_handler(response); });
}

void LevelPackages::DownloadComplete_handler(Response& response) {
  const Release& release = releases_.at(wanted_);
  if (!response.ok() || !platform::hasSha256(response.body, release.sha256)) {
    platform::log("cannot download {}: {}", fileOf(wanted_),
                  response.ok() ? "its digest is not the announced one" : response.error);
    return finish(std::nullopt);
  }
  // The raised version reaches the disk before the package does. A kill between the two then
  // leaves the record ahead of the cache, so that the older package there is refused; one behind
  // it would let an older signed document and its package back in.
  Saved<int>& installed = state_.packageVersion(wanted_);
  const int before = installed;
  if (installed < release.version) {
    installed = release.version;
    if (!store_.MainStorage()) {
      installed = before;
      return finish(std::nullopt);
    }
  }
  if (!host_.storage.write(fileOf(wanted_), response.body)) {
    installed = before;
    return finish(std::nullopt);
  }
  standing_.erase(wanted_);
  finish(std::move(response.body));
}

std::optional<std::string> LevelPackages::standingPackage(int level) const {
  if (!standing_.contains(level)) return std::nullopt;
  platform::FileContents package = read(level);
  if (!package) {
    platform::log("cannot fall back on the cached {}: {}", fileOf(level), package.error);
    return std::nullopt;
  }
  return std::move(package.bytes);
}

std::optional<std::string> LevelPackages::playStanding() {
  if (wanted_ == 0 || !listener_.onDone) return std::nullopt;
  std::optional<std::string> package = standingPackage(wanted_);
  if (package) listener_ = {};
  return package;
}

void LevelPackages::finish(std::optional<std::string> package) {
  const int level = std::exchange(wanted_, 0);
  const Listener listener = std::exchange(listener_, {});
  if (!listener.onDone) return;
  if (!package) package = standingPackage(level);
  listener.onDone(std::move(package));
}

}  // namespace shell
