// The graph of the token board, and the turns of a token's way through it.
#include "levels/level04/TokenBoard.h"

namespace level04::tokens {
namespace {

constexpr int kJoiningRow = kRows - 1;

// Cells count from 1 but rows and columns from 0: cell 8 is row 2, column 1, and `cellAt(2, 1)`
// gives 8 again.
int rowOf(int cell) { return (cell - 1) / kColumns; }
int columnOf(int cell) { return (cell - 1) % kColumns; }
int cellAt(int row, int column) { return row * kColumns + column + 1; }

}  // namespace

engine::GraphBoard board() {
  std::vector<engine::Graph::Link> links;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Stops short of the last row, which has no row below to link to: the first column becomes
      // 1-4-7-10.
      if (row < kJoiningRow) links.push_back({cellAt(row, column), cellAt(row + 1, column)});
      if (row == kJoiningRow && column + 1 < kColumns) {
        links.push_back({cellAt(row, column), cellAt(row, column + 1)});
      }
    }
  }
  std::vector<int> starts;
  std::vector<int> goals;
  // Starts, goals and stops share one index, the token's, so all three must be filled in row
  // order.
  std::vector<std::vector<int>> stops(kRows);
  for (int row = 0; row < kRows; ++row) {
    starts.push_back(cellAt(row, 0));
    goals.push_back(cellAt(row, kColumns - 1));
    for (int column = 0; column < kColumns; ++column) stops[row].push_back(cellAt(row, column));
  }
  return {engine::Graph(kCells, std::move(links)),
          std::move(starts),
          {.reach = engine::GraphBoard::Reach::FreeWay,
           .goals = std::move(goals),
           .stops = std::move(stops)}};
}

// `way` is read as beginning with the cell after `from`. From 1 along 4, 7, 10, 11, 12, 9, 6, 3
// the direction changes at 10 and 12, so the result is 10, 12, 3.
std::vector<int> legs(int from, const engine::GraphBoard::Way& way) {
  std::vector<int> legs;
  const auto step = [](int from, int to) {
    return std::pair(rowOf(to) - rowOf(from), columnOf(to) - columnOf(from));
  };
  for (std::size_t place = 0; place + 1 < way.size(); ++place) {
    const int before = place == 0 ? from : way[place - 1];
    if (step(before, way[place]) != step(way[place], way[place + 1])) legs.push_back(way[place]);
  }
  // The last cell has no step after it to compare, so the loop leaves it out; an empty way gives
  // no legs.
  if (!way.empty()) legs.push_back(way.back());
  return legs;
}

}  // namespace level04::tokens
