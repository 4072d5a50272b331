// Where a level's package comes from: the game's own files, the cache, or the server.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Files.h"
#include "platform/Http.h"
#include "shell/Context.h"

namespace shell {

class LevelPackages {
 public:
  struct Listener {
    std::function<void(int percent)> onProgress;
    // True if the package has been verified and is in the cache.
    std::function<void(bool cached)> onDone;
  };

  LevelPackages(SharedState& state, const Host& host) : state_(state), host_(host) {}

  bool isCached(int level) const;
  // The bytes of a shipped or cached package.
  platform::FileContents read(int level) const;
  // Drops the level's package from the cache. A shipped level has none.
  void DeleteFile(int level);

  // Asks for the version document, and drops the cached packages that it shows to be outdated.
  void levelVersionCheckFun();
  // Downloads the package into the cache, after the version document if that is not at hand.
  void DownloadFile(int level, Listener listener);
  // The listener hears nothing more, and nothing is written.
  void cancelDownload();

 private:
  struct Release {
    int version = 0;
    std::string sha256;
  };

  void LevelUpdatecheck(const std::string& document);
  void requestPackage();
  void DownloadComplete_handler(const platform::Http::Response& response);
  void finish(bool cached);

  SharedState& state_;
  const Host& host_;
  std::map<int, Release> releases_;  // by level, as the version document announces them
  platform::Http::Request versionCheck_;
  platform::Http::Request download_;
  int wanted_ = 0;  // the level that is being fetched, or 0
  Listener listener_;
};

}  // namespace shell
