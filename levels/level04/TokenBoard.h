// The rules of the token board: four tokens cross three columns that only the last row joins.
#pragma once

#include <array>
#include <vector>

namespace level04 {

// Cells count from 1, row by row. Token k never stops outside row k.
class TokenBoard {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 4;
  static constexpr int kCells = kColumns * kRows;

  int tokenAt(int cell) const;  // 0 if it is empty
  // Whether a token stands on `from` and every cell on its way to `to` is empty.
  bool canMove(int from, int to) const;
  bool isStuck(int cell) const;
  void move(int to);  // the token of that cell's row
  bool solved() const;

  // The cells at which a moving token turns, then the one at which it stops.
  static std::vector<int> legs(int from, int to);

  auto operator<=>(const TokenBoard&) const = default;

 private:
  std::array<int, kRows> columns_{};  // of each token, from 0
};

}  // namespace level04
