// Where a level's package comes from: the game's own files, the cache, or the server.
#include "shell/LevelPackages.h"

#include <pugixml.hpp>
#include <utility>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sha256.h"
#include "platform/Storage.h"
#include "shell/UiPackages.h"

namespace shell {
namespace {

using Response = platform::Http::Response;

constexpr const char* kVersionDocument = "LevelVersionCheck.xml";

std::string fileOf(int level) { return packageFile(levelPackageName(level)); }

}  // namespace

bool LevelPackages::isCached(int level) const { return host_.storage.exists(fileOf(level)); }

platform::FileContents LevelPackages::read(int level) const {
  return isShipped(level) ? readShippedPackage(host_, levelPackageName(level))
                          : host_.storage.read(fileOf(level), kMaxPackageSize);
}

void LevelPackages::DeleteFile(int level) {
  if (!isShipped(level)) host_.storage.remove(fileOf(level));
}

void LevelPackages::levelVersionCheckFun() {
  const std::string& server = host_.settings.servers.levels;
  if (server.empty()) return;
  releases_.clear();
  versionCheck_ = host_.http.get(server + kVersionDocument, [this](const Response& response) {
    if (response.ok()) {
      LevelUpdatecheck(response.body);
    } else {
      platform::log("no {}: {}", kVersionDocument, response.error);
    }
    if (wanted_ != 0) requestPackage();
  });
}

void LevelPackages::LevelUpdatecheck(const std::string& document) {
  pugi::xml_document xml;
  if (!xml.load_buffer(document.data(), document.size())) return;
  for (int level = 1; level <= kReleasedLevels; ++level) {
    const pugi::xml_node entry = xml.document_element().child(versionKey(level).c_str());
    if (!entry) continue;
    releases_[level] = {entry.text().as_int(), entry.attribute("sha256").value()};
    if (state_.packageVersion(level) < releases_[level].version) DeleteFile(level);
  }
}

void LevelPackages::DownloadFile(int level, Listener listener) {
  cancelDownload();
  wanted_ = level;
  listener_ = std::move(listener);
  if (!releases_.contains(level) && !versionCheck_.pending()) levelVersionCheckFun();
  if (!versionCheck_.pending()) requestPackage();
}

void LevelPackages::cancelDownload() {
  wanted_ = 0;
  download_.cancel();
}

void LevelPackages::requestPackage() {
  // A package that could not be verified is not worth fetching.
  if (!releases_.contains(wanted_)) return finish(false);
  const auto onProgress = [this](std::size_t received, std::size_t total) {
    listener_.onProgress(total == 0 ? 0 : static_cast<int>(received * 100 / total));
  };
  download_ =
      host_.http.get(host_.settings.servers.levels + fileOf(wanted_),
                     {.maxSize = kMaxPackageSize, .onProgress = onProgress},
                     [this](const Response& response) { DownloadComplete_handler(response); });
}

void LevelPackages::DownloadComplete_handler(const Response& response) {
  const Release& release = releases_.at(wanted_);
  if (!response.ok() || !platform::hasSha256(response.body, release.sha256)) {
    platform::log("cannot download {}: {}", fileOf(wanted_),
                  response.ok() ? "its digest is not the announced one" : response.error);
    return finish(false);
  }
  if (!host_.storage.write(fileOf(wanted_), response.body)) return finish(false);
  Saved<int>& installed = state_.packageVersion(wanted_);
  if (installed < release.version) installed = release.version;
  finish(true);
}

void LevelPackages::finish(bool cached) {
  wanted_ = 0;
  std::exchange(listener_, {}).onDone(cached);
}

}  // namespace shell
