// The rules of the token board: four tokens cross three columns that only the last row joins.
#pragma once

#include <vector>

#include "engine/mechanics/GraphBoard.h"

namespace level04::tokens {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr int kCells = kColumns * kRows;

// Cells count from 1, row by row, and token k - 1 starts at the head of row k, the only row in
// which it may stop. The board is solved with every token at the end of its row.
engine::GraphBoard board();

// The cells of a way at which the token turns, then the one at which it stops.
std::vector<int> legs(int from, const engine::GraphBoard::Way& way);

}  // namespace level04::tokens
