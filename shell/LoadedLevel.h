// The one level that is loaded, if any, with its package and its code.
#pragma once

#include <memory>
#include <string>

#include "engine/CommonCode.h"
#include "engine/Level.h"
#include "stage/Clip.h"
#include "stage/Package.h"
#include "stage/Sounds.h"

namespace shell {

// Reads like a pointer to the level: `if (level) level->updateCoins()`.
class LoadedLevel {
 public:
  // `host` is the clip that the level's scene clip is put into.
  LoadedLevel(stage::Stage& stage, stage::Sounds& sounds, stage::Clip host);
  ~LoadedLevel();

  explicit operator bool() const { return parts_ != nullptr; }
  engine::Level* operator->() const;

  // Makes the level of a package. Throws std::runtime_error and changes nothing if the package is
  // no level or was built for another engine.
  void load(stage::PackagePtr package);
  // Takes the level off the stage at once. Its code goes when the running handlers have returned,
  // since one of them may be the level's own.
  void unload();

  // The bridge that the in-level panels and every level share.
  engine::CommonCode commonObj;

 private:
  struct Parts;

  stage::Stage& stage_;
  stage::Sounds& sounds_;
  stage::Clip host_;
  std::shared_ptr<Parts> parts_;
};

}  // namespace shell
