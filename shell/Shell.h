// Makes the shell's components and joins them. It has no behaviour of its own.
#pragma once

#include "shell/Context.h"
#include "shell/DebugControls.h"
#include "shell/ExitPanel.h"
#include "shell/GamePage.h"
#include "shell/LevelAccess.h"
#include "shell/LevelFlow.h"
#include "shell/LevelPackages.h"
#include "shell/Lifecycle.h"
#include "shell/Notices.h"
#include "shell/PrivacyNotice.h"
#include "shell/StartUp.h"
#include "shell/TitleScreen.h"
#include "shell/UiPackages.h"
#include "shell/VideoLinks.h"

namespace shell {

// Only the application holds it, and hands each component of another folder the members that it
// needs. Once those are connected, going to `Screen::Splash` starts the game.
struct Shell {
  Shell(stage::Stage& stage, stage::Sounds& stageSounds, Host outside)
      : stage(stage), stageSounds(stageSounds), host(std::move(outside)) {}

  stage::Stage& stage;
  stage::Sounds& stageSounds;
  const Host host;

  SharedState state;
  SaveStore store{host.storage, state};
  Screens screens{stage, state};
  ShellSounds sounds{stageSounds, state};
  CoinTexts coinTexts{state};
  LoadedLevel level{stage, stageSounds, screens.layer(Layer::Level)};
  Peers peers;
  const Context context{stage, state, store, screens, sounds, coinTexts, level, peers};

  UiPackages uiPackages{context, host};
  LevelPackages levelPackages{state, store, host};
  VideoLinks videoLinks{context, host};
  OutgoingLinks links{context, host};
  PrivacyNotice privacy{context, links};
  StartUp startUp{context, privacy, levelPackages};
  Lifecycle lifecycle{context, host};
  TitleScreen title{context, lifecycle, host.version};
  LevelFlow flow{context};
  GamePage gamePage{context, levelPackages, lifecycle};
  ExitPanel exitPanel{context, flow, lifecycle};
  LevelAccess levelAccess{context, flow, exitPanel, links};
  DebugControls debug{context};
};

}  // namespace shell
