// The swap board's rules. Its view is played in the levels that have one.
#include <gtest/gtest.h>

#include "engine/mechanics/SwapBoard.h"

namespace {

using engine::Tiles;

TEST(Tiles, ATileOutOfReachDropsTheChoiceAndIsNotChosenItself) {
  Tiles tiles({7, 8, 9}, [](std::size_t first, std::size_t second) { return second == first + 1; });
  EXPECT_EQ(tiles.press(0), Tiles::Move::Chosen);
  EXPECT_EQ(tiles.press(2), Tiles::Move::Dropped);
  EXPECT_EQ(tiles.press(1), Tiles::Move::Chosen);
  EXPECT_EQ(tiles.press(2), Tiles::Move::Swapped);
  EXPECT_EQ(tiles.faces(), (Tiles::Faces{7, 9, 8}));
}

}  // namespace
