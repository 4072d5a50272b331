// A loaded level as the shell drives it, and the entry of the module that carries its code.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace record {
class Value;
}
namespace stage {
class Clip;
class Sounds;
class Stage;
}  // namespace stage

namespace engine {

class CommonCode;

// Destroying a level cancels all that it started. Destroy it outside any dispatch, and before its
// module is closed.
class Level {
 public:
  virtual ~Level() = default;

  // The scene clip, which the shell places in its level host.
  virtual stage::Clip gameMc() const = 0;
  // Binds the level's record, which stays shared with the shell. One without a game in progress
  // is replaced by an empty one through `storeData1`.
  virtual void getAccess(const record::Value& levelRecord) = 0;
  // Passes through "start" and "game" into the first scene.
  virtual void start() = 0;
  // Stops the clock, the music and a drag, for the pause popup or an advert.
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Stops the level for good and stores its record, an empty one after completion.
  virtual void leave() = 0;
  // Throws the game in progress away and starts a new one.
  virtual void restart() = 0;

  // The record as it is now: completion and restarts replace it.
  virtual record::Value data() const = 0;
  // The label of the scene that is shown.
  virtual std::string scene() const = 0;
  // Refreshes the coin and star counters.
  virtual void updateCoins() = 0;
  // Lets "-`coins`" rise from the hint button.
  virtual void showCharge(int coins) = 0;
  // Brings the inventory bar to rest after one of the shell's offers.
  virtual void recall_Supfun() = 0;
  // The level-complete panel; an empty handle outside "cong".
  virtual stage::Clip mcGameCong() const = 0;
  // True from the answer to the tutorial question until the tutorial ends.
  virtual bool tutorialUnderWay() const = 0;

  // True while the level takes no input.
  virtual bool locked() const = 0;
  // True while it is locked or about to change its scene by itself.
  virtual bool busy() const = 0;
};

// Raised with every change that a level module built earlier would not survive.
inline constexpr int kEngineVersion = 16;

// What a level module exports: `extern "C" const LevelModule* tessivar_level()`.
struct LevelModule {
  int engineVersion;  // read this first, and nothing else unless it is `kEngineVersion`
  // The level's package must be loaded and the bridge filled in.
  std::unique_ptr<Level> (*create)(stage::Stage& stage, stage::Sounds& sounds,
                                   CommonCode& objCommon);
};

using LevelEntry = const LevelModule* (*)();
inline constexpr const char* kLevelEntryName = "tessivar_level";

}  // namespace engine
