// Where a level's package comes from: the game's own files, the cache, or the server.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/Http.h"
#include "shell/Context.h"
#include "stage/Package.h"

namespace shell {

// The largest level package that is downloaded or read from the cache.
inline constexpr std::size_t kMaxPackageSize = 64 << 20;

// A package from the server is trusted only as far as the version document vouches for it, and
// that document only when the key in the settings has signed it and it takes no level back to an
// older version: none lower than the record's, and none lower than the kept document's or left out
// where that one lists it. The last document that counted is kept beside the cache, so that a
// cached package is checked at every load, offline too.
//
// A package that a newer version outdates stays in the cache until its successor has arrived and
// matched its digest, so that a failed download leaves the room as it was in this run. It is
// checked against the document that announced it, which the newer one has replaced on disk.
class LevelPackages {
 public:
  struct Listener {
    std::function<void(int percent)> onProgress;
    // The verified bytes, which are in the cache too; nothing if the download failed.
    std::function<void(std::optional<std::string> package)> onDone;
  };

  LevelPackages(SharedState& state, SaveStore& store, const Host& host)
      : state_(state), store_(store), host_(host) {}

  // Whether the cache holds the level's package, in a version that is not outdated.
  bool isCached(int level) const;
  // Whether the cache holds an outdated package of the level that still stands.
  bool isStanding(int level) const;
  // A shipped level's package, read from its file as it is needed; nothing if the file is missing.
  // Throws stage::PackageError.
  stage::PackagePtr openShipped(int level) const;
  // The bytes of a cached package that the signed document announces, or that the document before
  // it announced if the package still stands.
  platform::FileContents read(int level) const;
  // Drops the level's package from the cache. A shipped level has none.
  void DeleteFile(int level);

  // Asks for the version document, and drops the cached packages that it shows to be outdated
  // and that cannot stand until their successors have come.
  void levelVersionCheckFun();
  // Downloads the package into the cache, after the version document if that is not at hand. When
  // that fails, the listener has the outdated package that still stands in the cache, if any.
  void DownloadFile(int level, Listener listener);
  // The listener hears nothing more, and nothing is written.
  void cancelDownload();
  // The outdated package that stands in the cache for the one that is being downloaded, if any.
  // Then the download goes on unheard, so that the new package is there for the next entry.
  std::optional<std::string> playStanding();

 private:
  struct Release {
    int version = 0;
    std::string sha256;
  };
  using Releases = std::map<int, Release>;  // by level, as the version document announces them

  static std::optional<Releases> parse(const std::string& document);
  bool isChecking() const;
  // Whether `releases` lists every level of `earlier`, none with a lower version.
  static bool isNoOlderThan(const Releases& releases, const Releases& earlier);
  // Whether no level of `releases` has a lower version than the record's.
  bool counts(const Releases& releases) const;
  // The kept document's, if the key has signed it.
  std::optional<Releases> keptReleases() const;
  void checkSignature(const std::string& document, const std::string& signature);
  void LevelUpdatecheck(Releases releases, const std::optional<Releases>& earlier);
  // Whether a newer version of the level than the installed one has been announced in this run.
  bool isOutdated(int level) const;
  // The digest of the level's package in this run's document or, failing that, the kept one.
  std::optional<std::string> announcedDigest(int level) const;
  // The outdated package that stands in the cache, if it is still the one that was announced.
  std::optional<std::string> standingPackage(int level) const;
  void requestPackage();
  void DownloadComplete_handler(platform::Http::Response& response);
  void finish(std::optional<std::string> package);

  SharedState& state_;
  SaveStore& store_;
  const Host& host_;
  Releases releases_;  // of a document that was signed, in this run
  // The digests of the outdated packages that stand in the cache, by level.
  std::map<int, std::string> standing_;
  platform::Http::Request versionCheck_;
  platform::Http::Request signatureCheck_;
  platform::Http::Request download_;
  int wanted_ = 0;  // the level that is being fetched, or 0
  Listener listener_;
};

}  // namespace shell
