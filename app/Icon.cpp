// The game's icon, which is the one picture of a package of its own.
#include "app/Icon.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "stage/Pictures.h"

namespace app {
namespace {

constexpr std::size_t kMaxBytes = 1 << 20;

}  // namespace

platform::Bitmap loadIcon() try {
  const stage::PackagePtr package = stage::Package::open(
      platform::readFile(platform::gameFolder() / "Icon.zip", kMaxBytes).bytes);
  stage::RasterCache cache(kMaxBytes);
  for (const stage::Part& part : package->art().parts) {
    if (part.picture) return stage::Pictures(cache).pixels({package, &*part.picture})->bitmap;
  }
  throw stage::PackageError("the package has no picture");
} catch (const stage::PackageError& error) {
  platform::log("The window has no icon: {}", error.what());
  return {};
}

}  // namespace app
