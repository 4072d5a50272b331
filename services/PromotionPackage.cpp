// A package of promotion art: fetched, verified and cached.
#include "services/PromotionPackage.h"

#include "platform/Log.h"
#include "platform/Sha256.h"
#include "platform/Storage.h"

namespace services {
namespace {

using platform::Http;

// 8 MiB, the limit for both the download and the read from the cache.
constexpr std::size_t kMaxSize = 8 << 20;

// The hash is checked first, so bytes that do not match are never opened as a package. The two
// refusals here are thrown as PackageError to share the logging and the null result with a failure
// of open().
stage::PackagePtr verified(std::string bytes, const std::string& sha256) {
  try {
    if (!platform::hasSha256(bytes, sha256)) throw stage::PackageError("not the announced one");
    stage::PackagePtr package = stage::Package::open(std::move(bytes));
    if (package->hasModule()) throw stage::PackageError("it carries code");
    return package;
  } catch (const stage::PackageError& error) {
    platform::log("promotion package refused: {}", error.what());
    return nullptr;
  }
}

}  // namespace

bool PromotionPackage::isCached() const { return host_.storage.exists(file_); }

bool PromotionPackage::discard() { return host_.storage.remove(file_); }

// The digest is the caller's, so a file kept from an earlier announcement with another digest is
// refused and removed as well.
stage::PackagePtr PromotionPackage::loadCached(const std::string& sha256) {
  if (!isCached()) return nullptr;
  stage::PackagePtr package = verified(host_.storage.read(file_, kMaxSize).bytes, sha256);
  if (!package) discard();
  return package;
}

// The handler copies its arguments, as it runs after this call has returned. It also uses `this`
// for the file name and the storage.
Http::Request PromotionPackage::fetch(const std::string& url, std::string sha256, Keep keep,
                                      Listener onLoaded) {
  return host_.http.get(url, {.maxSize = kMaxSize}, [=, this](const Http::Response& response) {
    if (!response.ok()) return platform::log("cannot fetch {}: {}", url, response.error);
    const stage::PackagePtr package = verified(response.body, sha256);
    // InMemory never touches the storage. With InCache a failed write drops the package, though it
    // was verified, and the listener is not called.
    if (!package || (keep == Keep::InCache && !host_.storage.write(file_, response.body))) return;
    onLoaded(package);
  });
}

stage::Clip makeFrom(stage::Stage& stage, const stage::PackagePtr& package,
                     std::string_view className) {
  // A null package is accepted, so the result of loadCached() can be passed straight in.
  if (!package || !package->art().classes.contains(className)) return {};
  return stage.make(package, className);
}

}  // namespace services
