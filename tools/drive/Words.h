// The driver's vocabulary, in groups by what each needs of the game.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// The pointer, time, the lifecycle, pictures and expectations.
void addStageWords(Driver& driver);

}  // namespace drive
