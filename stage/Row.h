// Buttons that stand in a row, some of which may be hidden.
#pragma once

#include <vector>

#include "stage/Clip.h"

namespace stage {

// Where the shown buttons of a row gather once the others are hidden.
enum class RowAlign { Start, Centre, End };

// Moves the shown buttons of a row, which stand at an even pitch from left to right, together,
// so that a hidden one leaves no gap.
void closeUp(const std::vector<Clip>& row, RowAlign align);

}  // namespace stage
