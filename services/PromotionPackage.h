// A package of promotion art: fetched, verified and cached.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Http.h"
#include "shell/Context.h"
#include "stage/Package.h"

namespace services {

// The class that every promotion package exports.
inline constexpr std::string_view kMainClip = "main";

// A package is used only if it has the SHA-256 that its document announces, and carries no code.
class PromotionPackage {
 public:
  using Listener = std::function<void(stage::PackagePtr)>;
  enum class Keep { InMemory, InCache };

  // `file` is its name in private storage.
  PromotionPackage(const shell::Host& host, std::string file)
      : host_(host), file_(std::move(file)) {}

  bool isCached() const;
  // False if the file is still there.
  bool discard();
  // Null if there is none. A file that fails verification is deleted.
  stage::PackagePtr loadCached(const std::string& sha256);

  // Calls the listener only with a verified package, once that is where it is to be kept.
  platform::Http::Request fetch(const std::string& url, std::string sha256, Keep keep,
                                Listener onLoaded);

 private:
  const shell::Host& host_;
  std::string file_;
};

// The package's clip of that class; false, and no fault, if it exports none.
stage::Clip makeFrom(stage::Stage& stage, const stage::PackagePtr& package,
                     std::string_view className);

}  // namespace services
