// The driver's vocabulary, in groups by what each needs of the game.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// The pointer, time, the lifecycle, pictures and expectations.
void addStageWords(Driver& driver);
// The way into a level, the screen and the main record.
void addShellWords(Driver& driver);
// The loaded level: its state, its items and the ways of playing it through.
void addLevelWords(Driver& driver);

}  // namespace drive
