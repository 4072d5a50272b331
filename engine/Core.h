// The services that every piece of the engine stands on.
#pragma once

#include <string_view>

#include "engine/CommonCode.h"
#include "engine/Hooks.h"
#include "engine/LevelSound.h"
#include "engine/LevelState.h"
#include "engine/Rules.h"
#include "engine/Scenes.h"
#include "engine/Timing.h"
#include "stage/Stage.h"

namespace engine {

struct Core {
  Core(stage::Stage& stage, stage::Sounds& sounds, CommonCode& objCommon)
      : stage(stage), objCommon(objCommon), sound(sounds, shell, rules.sounds) {}

  // Makes a clip by its class, in the level's variant, and puts it in the container in place of an
  // earlier one of that name.
  stage::Clip place(std::string_view className, const stage::Clip& container,
                    std::string_view name) const {
    container.find(name).remove();
    const stage::Clip clip = container.addChild(shell.getClass(variantOf(className, rules.panels)));
    clip.setName(std::string(name));
    return clip;
  }

  stage::Stage& stage;
  CommonCode& objCommon;
  RootAccess& shell = *objCommon.rootAccess;
  const int walkNO = objCommon.current_Level;
  const stage::Clip gameMc = shell.getClass("gameMc");

  // Both come from the level class, before any piece is used.
  Rules rules;
  Hooks* hooks = nullptr;

  // A scene built out of sight, to see what it would show: its clips rest where its variables put
  // them, and nothing of it plays, sounds, picks up, counts or waits.
  bool rehearsing = false;

  LevelState state{shell};
  Scenes scenes{gameMc, state};
  stage::Scope scope{stage};
  InputLock lock{scope, gameMc};
  Timing timing{scope, lock};
  LevelSound sound;
};

}  // namespace engine
