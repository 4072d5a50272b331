// The pieces of the engine, each joined to the few others that it uses.
#pragma once

#include "engine/AskingCards.h"
#include "engine/Completion.h"
#include "engine/Dragging.h"
#include "engine/FrontScreens.h"
#include "engine/HiddenStar.h"
#include "engine/PickUp.h"
#include "engine/PlayClock.h"
#include "engine/PuzzleViews.h"
#include "engine/SettingsPanel.h"

namespace engine {

// Owns the core and the pieces, and hands each piece references to the core and to pieces declared
// above it. Members are constructed in the order of their declarations, so a piece must stay below
// those it is given. The references point into this very object, which therefore has to stay where
// it was built.
struct Pieces : Core {
  using Core::Core;

  Hud hud{*this};
  PlayClock clock{*this, hud};
  Inventory inventory{*this};
  ScrollBar scrollBar{*this, inventory};
  PickUp pickUp{*this, inventory, scrollBar};
  HintDisplay hintDisplay{*this, hud, inventory, scrollBar};
  Hints hints{*this, hud, inventory, hintDisplay};
  Navigation navigation{*this, hud, inventory, hintDisplay, hints};
  Dragging dragging{*this, hud, inventory, hintDisplay, navigation};
  PuzzleViews puzzleViews{*this, hud, hints, hintDisplay, navigation};
  SettingsPanel settings{*this, hud, hintDisplay};
  HiddenStar star{*this, hud};
  FrontScreens frontScreens{*this};
  Completion completion{*this};
  AskingCards askingCards{*this};
};

}  // namespace engine
