// The swap board's rules, and a board on the bare level that shows them.
#include <gtest/gtest.h>

#include "engine/mechanics/SwapBoard.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

TEST(Tiles, ATileOutOfReachDropsTheChoiceAndIsNotChosenItself) {
  // The reach rule has a direction: a swap may end just on the tile directly right of the first.
  Tiles tiles({7, 8, 9}, [](std::size_t first, std::size_t second) { return second == first + 1; });
  EXPECT_EQ(tiles.press(0), Tiles::Move::Chosen);
  EXPECT_EQ(tiles.press(2), Tiles::Move::Dropped);
  // This press proves both halves of the name. With tile 0 still chosen it would have swapped, and
  // with tile 2 chosen it would have been dropped as out of reach.
  EXPECT_EQ(tiles.press(1), Tiles::Move::Chosen);
  EXPECT_EQ(tiles.press(2), Tiles::Move::Swapped);
  EXPECT_EQ(tiles.faces(), (Tiles::Faces{7, 9, 8}));
}

TEST(Tiles, PicksByFaceStartOnTheFirstFaceAndEndOnTheSecond) {
  using enum Tiles::Move;
  Tiles tiles({1, 2, 1, 2}, {}, {.first = 1, .second = 2});
  EXPECT_EQ(tiles.press(1), Refused) << "a swap cannot start on the second face";
  EXPECT_FALSE(tiles.chosen());
  EXPECT_EQ(tiles.press(0), Chosen);
  // Pressing the chosen tile again changes nothing and keeps the choice, which is why the next
  // press is Dropped and not Chosen.
  EXPECT_EQ(tiles.press(0), None);
  EXPECT_EQ(tiles.press(2), Dropped) << "nor end on the first";
  EXPECT_FALSE(tiles.chosen());
  EXPECT_EQ(tiles.press(2), Chosen);
  EXPECT_EQ(tiles.press(3), Swapped);
  EXPECT_EQ(tiles.faces(), (Tiles::Faces{1, 2, 2, 1}));
}

int solutions = 0;

class BoardLevel : public Room {
 public:
  using Room::Room;

 private:
  Rules rules() override {
    return {.scenes = {{"main1", [this] { enterRoom(); }}, {"zoom2", [this] { boardHandler(); }}}};
  }

  // Three swaps lead from the start to the answer: q1 with q3 gives 2 1 1 2, q2 with q4 gives 2 2
  // 1 1, and q3 with q2 gives 2 1 2 1. Each starts on a tile of face 1 and ends on one of face 2,
  // as the picks demand.
  void boardHandler() {
    enterCloseUp("main1");
    setUpSwapBoard(*this, clip("board"),
                   {.start = {1, 1, 2, 2},
                    .answer = {2, 1, 2, 1},
                    .picks = {.first = 1, .second = 2},
                    .outOfReachAlpha = 0.5,
                    .locksScene = true,
                    .solved = [] { ++solutions; }});
  }
};

class Board : public Bench {
 protected:
  Board() {
    solutions = 0;
    load<BoardLevel>();
    goTo("zoom2");
  }

  // Clips are numbered from 1, while Tiles counts its places from 0.
  stage::Clip tile(int number) const { return shown("board.q" + std::to_string(number)); }

  std::vector<int> faces() const {
    std::vector<int> faces;
    for (int number = 1; number <= 4; ++number) faces.push_back(tile(number).currentFrame());
    return faces;
  }

  // The choice is read from the tile's size: a chosen tile is drawn larger than normal, and one
  // that was turned down is briefly smaller.
  bool chosen(int number) const { return tile(number).pose().scaleX > 1; }
};

TEST_F(Board, LocksTheSceneWhileTilesSlideAndMakesAPressOnATileAfterwards) {
  tap("board.q3");
  EXPECT_FALSE(chosen(3)) << "a swap cannot start on a marked tile";
  EXPECT_LT(tile(3).pose().scaleX, 1) << "and the board shows it turned the press down";
  wait(400ms);
  EXPECT_EQ(tile(3).pose().scaleX, 1);
  tap("board.q1");
  // With q1 chosen, q2 cannot end the swap because it also shows face 1. The tiles q3 and q4 show
  // face 2 and stay at full strength.
  EXPECT_EQ(tile(2).pose().alpha, 0.5) << "a tile that cannot end the swap fades";
  for (const int number : {3, 4}) EXPECT_EQ(tile(number).pose().alpha, 1) << "q" << number;
  tap("board.q2");
  EXPECT_FALSE(chosen(1)) << "two tiles that cannot be exchanged let go of the first";
  EXPECT_EQ(tile(2).pose().alpha, 1) << "and all show again";
  EXPECT_LT(tile(2).pose().scaleX, 1) << "and the second shows the pair turned down";
  wait(400ms);
  tap("board.q1");
  tap("board.q3");
  EXPECT_TRUE(level->locked()) << "not even the back button takes a tap";
  wait(800ms);
  EXPECT_EQ(faces(), (std::vector<int>{2, 1, 1, 2}));
  for (const int number : {1, 2, 3, 4}) EXPECT_FALSE(chosen(number)) << "q" << number;

  tap("board.q2");
  tap("board.q4");
  wait(300ms);
  const stage::Point onThirdTile = tile(3).bounds().centre();
  // This lands 300 ms into the slide, while the scene is locked. The press must be kept and
  // carried out when the slide ends, and q3 can then start a swap because it shows face 1.
  stage.press(onThirdTile);
  stage.release(onThirdTile);
  EXPECT_EQ(level->scene(), "zoom2");
  wait(500ms);
  EXPECT_FALSE(level->locked());
  EXPECT_EQ(faces(), (std::vector<int>{2, 2, 1, 1}));
  EXPECT_TRUE(chosen(3)) << "the press during the slide was made after it";

  // q3 is already chosen from the held press, so this one tap ends the third swap and solves the
  // board.
  tap("board.q2");
  wait(800ms);
  EXPECT_EQ(solutions, 1);
}

}  // namespace
}  // namespace engine
