// The arcade box's board: four discs that turn in steps of 30 degrees, and four tiles that go onto
// the four gaps between neighbouring discs. A tile is taken by a gap only while the two discs
// beside it stand at the angles of one of eight moves; a move that is taken pins those discs. The
// board is solved once every tile has been taken.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace level20 {

struct Move {
  int tile;
  int gap;
  int disc1, angle1;
  int disc2, angle2;
  int inlay;  // the sign set into the gap once it has taken the tile
};

// Discs 1 and 2 stand above discs 3 and 4. Gap 1 lies between discs 1 and 3, gap 2 between 1 and
// 2, gap 3 between 2 and 4 and gap 4 between 3 and 4. Each disc carries a half sign on each of its
// four quarters, and a gap shows a whole sign, that of the tile it takes, only at these angles.
inline constexpr std::array<Move, 8> kMoves = {{
    {.tile = 2, .gap = 1, .disc1 = 1, .angle1 = 180, .disc2 = 3, .angle2 = 90, .inlay = 2},
    {.tile = 1, .gap = 2, .disc1 = 1, .angle1 = 180, .disc2 = 2, .angle2 = -90, .inlay = 1},
    {.tile = 3, .gap = 3, .disc1 = 2, .angle1 = -90, .disc2 = 4, .angle2 = 180, .inlay = 3},
    {.tile = 4, .gap = 4, .disc1 = 3, .angle1 = 90, .disc2 = 4, .angle2 = 180, .inlay = 4},
    {.tile = 4, .gap = 2, .disc1 = 1, .angle1 = 0, .disc2 = 2, .angle2 = 90, .inlay = 8},
    {.tile = 3, .gap = 1, .disc1 = 1, .angle1 = 0, .disc2 = 3, .angle2 = -90, .inlay = 7},
    {.tile = 2, .gap = 3, .disc1 = 2, .angle1 = 90, .disc2 = 4, .angle2 = 0, .inlay = 6},
    {.tile = 1, .gap = 4, .disc1 = 3, .angle1 = -90, .disc2 = 4, .angle2 = 0, .inlay = 5},
}};

inline constexpr int kDiscs = 4;
inline constexpr int kStep = 30;

class Rotators {
 public:
  // An angle one step on: from 180 to -150, so that it always lies in -150..180.
  static constexpr int turned(int angle) {
    return angle + kStep > 180 ? angle + kStep - 360 : angle + kStep;
  }

  bool pinned(int disc) const { return pinned_.at(disc - 1); }
  int angle(int disc) const { return angle_.at(disc - 1); }
  bool taken(int tile) const { return taken_.at(tile - 1); }
  bool filled(int gap) const { return filled_.at(gap - 1); }

  // Whether the two discs beside the gap stand so that it shows a whole sign, ready for its tile.
  bool whole(int gap) const {
    return std::ranges::any_of(kMoves, [this, gap](const Move& move) {
      return move.gap == gap && angle(move.disc1) == move.angle1 &&
             angle(move.disc2) == move.angle2;
    });
  }

  // A pinned disc does not turn.
  bool turn(int disc) {
    if (pinned(disc)) return false;
    angle_.at(disc - 1) = turned(angle(disc));
    return true;
  }

  // The move that takes the tile into the gap, if the discs stand right for one; it pins them.
  std::optional<Move> place(int tile, int gap) {
    for (const Move& move : kMoves) {
      if (move.tile != tile || move.gap != gap) continue;
      if (angle(move.disc1) != move.angle1 || angle(move.disc2) != move.angle2) return {};
      taken_.at(tile - 1) = true;
      filled_.at(gap - 1) = true;
      pinned_.at(move.disc1 - 1) = pinned_.at(move.disc2 - 1) = true;
      return move;
    }
    return {};
  }

  // Whether every gap shows a whole sign, so that the board stands ready for its tiles.
  bool ready() const {
    for (int gap = 1; gap <= kDiscs; ++gap) {
      if (!whole(gap)) return false;
    }
    return true;
  }

  bool solved() const {
    return std::ranges::all_of(taken_, [](bool taken) { return taken; });
  }

 private:
  std::array<int, kDiscs> angle_{};
  std::array<bool, kDiscs> pinned_{};
  std::array<bool, kDiscs> taken_{};
  std::array<bool, kDiscs> filled_{};
};

}  // namespace level20
