// Feeds arbitrary bytes to the package reader, and plays whatever art it accepts.
#include <cstdint>

#include "stage/Manifest.h"
#include "stage/Stage.h"

namespace {

void play(const stage::PackagePtr& package) {
  stage::Stage stage([](const std::string&) {});
  for (const auto& [name, index] : package->art().classes) {
    const stage::Clip clip = stage.root().addChild(stage.make(package, name));
    stage.advance(stage::Millis{100});
    clip.gotoAndStop(clip.totalFrames());
    stage.hitTest(clip.bounds().centre());
    for (const stage::Sprite& sprite : stage.displayList()) {
      if (sprite.picture) package->pictureBytes(*sprite.picture);
    }
    clip.remove();
  }
}

}  // namespace

// Checksums shield a manifest inside a zip from mutation, so the bytes are tried as a bare one too.
// Small packages and their manifests make good seeds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  try {
    play(bytes.starts_with("PK") ? stage::Package::open(bytes)
                                 : std::make_shared<stage::Package>(stage::readManifest(bytes)));
  } catch (const stage::PackageError&) {
  }
  return 0;
}
