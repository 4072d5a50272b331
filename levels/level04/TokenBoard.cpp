// The moves of the token board.
#include "levels/level04/TokenBoard.h"

#include <algorithm>

namespace level04 {
namespace {

constexpr int kJoiningRow = TokenBoard::kRows - 1;

int rowOf(int cell) { return (cell - 1) / TokenBoard::kColumns; }
int columnOf(int cell) { return (cell - 1) % TokenBoard::kColumns; }
int cellAt(int row, int column) { return row * TokenBoard::kColumns + column + 1; }

}  // namespace

int TokenBoard::tokenAt(int cell) const {
  return columns_[rowOf(cell)] == columnOf(cell) ? rowOf(cell) + 1 : 0;
}

bool TokenBoard::canMove(int from, int to) const {
  if (tokenAt(from) == 0 || to == from || rowOf(to) != rowOf(from)) return false;
  // Only the tokens of later rows can be in the way: in either column, or on the joining row
  // between the two.
  for (int row = rowOf(from) + 1; row < kRows; ++row) {
    const int column = columns_[row];
    if (column == columnOf(from) || column == columnOf(to)) return false;
    if (row == kJoiningRow && (column < columnOf(from)) != (column < columnOf(to))) return false;
  }
  return true;
}

bool TokenBoard::isStuck(int cell) const {
  for (int column = 0; column < kColumns; ++column) {
    if (canMove(cell, cellAt(rowOf(cell), column))) return false;
  }
  return true;
}

void TokenBoard::move(int to) { columns_[rowOf(to)] = columnOf(to); }

bool TokenBoard::solved() const { return std::ranges::count(columns_, kColumns - 1) == kRows; }

std::vector<int> TokenBoard::legs(int from, int to) {
  if (rowOf(from) == kJoiningRow) return {to};
  return {cellAt(kJoiningRow, columnOf(from)), cellAt(kJoiningRow, columnOf(to)), to};
}

}  // namespace level04
