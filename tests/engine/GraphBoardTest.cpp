// The graph board: tokens that follow free ways, the one-stroke drawing, and its view.
#include <gmock/gmock.h>

#include <functional>

#include "engine/mechanics/GraphBoard.h"
#include "tests/engine/Bench.h"

namespace engine {
namespace {

using Stroke = GraphBoard::Stroke;
using testing::ElementsAre;
using testing::Optional;

// A square 1-4-10-11, with a loop at each corner and one more along the side 1-11.
const Graph kSquareOfLoops(15, {{10, 11}, {4, 10},  {9, 10}, {8, 9},  {7, 8},   {7, 10}, {11, 12},
                                {12, 13}, {11, 13}, {1, 11}, {1, 4},  {4, 6},   {5, 6},  {4, 5},
                                {3, 4},   {2, 3},   {1, 2},  {1, 15}, {14, 15}, {11, 14}});

// A board for drawing: its one token is the pen, which starts off the graph, so the first tap on a
// node sets it down and draws nothing yet.
GraphBoard pen(const Graph& graph) { return {graph, {GraphBoard::kOff}, {.drawsLinks = true}}; }

// Every way to draw the whole graph in one stroke that starts at the node.
int strokesFrom(int start) {
  // Tries each node as the next one and counts the ways that end in a finished drawing. Every try
  // works on a copy, because a tap that draws nothing wipes the board it is made on. The depth is
  // bounded by the 20 links, as none is drawn twice.
  const std::function<int(const GraphBoard&)> finish = [&](const GraphBoard& board) {
    int strokes = 0;
    for (int node = 1; node <= kSquareOfLoops.nodes(); ++node) {
      GraphBoard next = board;
      if (next.draw(node) != Stroke::Drew) continue;
      // A solved board takes no more taps, so it counts as one stroke and the search ends there.
      strokes += next.solved() ? 1 : finish(next);
    }
    return strokes;
  };
  GraphBoard board = pen(kSquareOfLoops);
  board.draw(start);
  return finish(board);
}

TEST(GraphBoard, DrawsEachLinkOnceInAStrokeBetweenTheTwoOddNodes) {
  // Nodes 4 and 11 have five links each and the others two or four, so a full stroke must run from
  // one of these two to the other. Read backwards, each stroke from 4 is one from 11, hence the
  // equal counts.
  EXPECT_EQ(strokesFrom(4), 512);
  EXPECT_EQ(strokesFrom(11), 512);
  for (const int start : {1, 2, 5, 7, 10, 14}) EXPECT_EQ(strokesFrom(start), 0) << start;
}

TEST(GraphBoard, WipesTheStrokeOnATapThatDrawsNothingAndIgnoresTapsOnceSolved) {
  const Graph triangle(3, {{1, 2}, {2, 3}, {3, 1}});
  struct Case {
    const char* what;
    std::vector<int> taps;
    std::vector<Stroke> results;
  };
  // The triangle has three links, so the third `Drew`, back at node 1, completes it, and the tap
  // after that is ignored instead of wiping the drawing.
  for (const Case& c : {
           Case{"the same node again", {1, 1}, {Stroke::Started, Stroke::Wiped}},
           Case{"a link drawn before", {1, 2, 1}, {Stroke::Started, Stroke::Drew, Stroke::Wiped}},
           Case{"after a wipe, a new start",
                {1, 1, 2},
                {Stroke::Started, Stroke::Wiped, Stroke::Started}},
           Case{"solved",
                {1, 2, 3, 1, 2},
                {Stroke::Started, Stroke::Drew, Stroke::Drew, Stroke::Drew, Stroke::Ignored}},
       }) {
    GraphBoard board = pen(triangle);
    std::vector<Stroke> results;
    for (const int tap : c.taps) results.push_back(board.draw(tap));
    EXPECT_EQ(results, c.results) << c.what;
  }
  GraphBoard board = pen(kSquareOfLoops);
  board.draw(1);
  EXPECT_EQ(board.draw(5), Stroke::Wiped) << "not a neighbour";
  EXPECT_EQ(board.nodeOf(0), GraphBoard::kOff);
  EXPECT_FALSE(board.drawn(*kSquareOfLoops.linkBetween(1, 4)));
}

// A row 1-2-3-4 with a siding 2-5-6 that rejoins at 4.
TEST(GraphBoard, MovesATokenOnlyByAFreeShortWayToWhereItMayStop) {
  const Graph row(6, {{1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 6}, {6, 4}});
  GraphBoard board(
      row, {1, 3},
      {.reach = GraphBoard::Reach::FreeWay, .goals = {4, 6}, .stops = {{}, {3, 4, 6}}});
  // The way leaves out the node the token stands on and ends with the one it goes to. The shorter
  // way over 3 is held by the other token.
  EXPECT_THAT(board.way(0, 4), Optional(ElementsAre(2, 5, 6, 4))) << "around the token on 3";
  EXPECT_FALSE(board.canMove(0, 3)) << "a held node";
  EXPECT_FALSE(board.canMove(0, 1)) << "its own node";
  EXPECT_FALSE(board.canMove(1, 2)) << "not where it may stop";
  EXPECT_THAT(board.way(1, 6), Optional(ElementsAre(4, 6)));

  board.move(0, 6);
  EXPECT_EQ(board.tokenAt(6), 0u);
  EXPECT_FALSE(board.tokenAt(1));
  EXPECT_FALSE(board.solved());
  // Token 0 now stands on 6 and token 1 on 4, the reverse of the order in `goals`: the goals have
  // to be filled, no matter by which token.
  board.move(1, 4);
  EXPECT_TRUE(board.solved());
  EXPECT_FALSE(board.isStuck(0));

  GraphBoard oneLink(row, {1, 2}, {});
  EXPECT_TRUE(oneLink.isStuck(0)) << "its only neighbour is held";
  EXPECT_THAT(oneLink.way(1, 5), Optional(ElementsAre(5)));
  EXPECT_FALSE(oneLink.canMove(1, 6)) << "one link at a time";
  board.reset();
  // The board compared with has other rules, so this equality is about where the tokens stand.
  EXPECT_EQ(board, GraphBoard(row, {1, 3}, {}));
}

// A ring 1-2-3-4 with a one-way spur 3 > 5 > 6 and a two-way tail 4-7.
TEST(GraphBoard, KeepsOneWayLinksAndUsedNodes) {
  const Graph spurred(7, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5, true}, {5, 6, true}, {4, 7}});
  const GraphBoard::Rules rules{.usesNodes = true, .goals = {6}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;  // token, node: each one that `canMove`
    GraphBoard::Token token;
    int to;
    bool can;
  };
  // Each case first makes its moves and then asks about one more. In the second, node 3 is behind
  // a one-way link and used as well, so it is `twoWays` below, which uses no nodes, that checks
  // the direction by itself.
  for (const Case& c : {
           Case{"along a one-way link", {{0, 2}, {0, 3}}, 0, 5, true},
           Case{"back against it", {{0, 2}, {0, 3}, {0, 5}}, 0, 3, false},
           Case{"nor out of its end, which leads nowhere",
                {{0, 2}, {0, 3}, {0, 5}, {0, 6}},
                0,
                5,
                false},
           Case{"into the node it left", {{0, 2}}, 0, 1, false},
           Case{"into a node the other token left", {{1, 7}}, 0, 4, false},
           Case{"into a free node", {{1, 7}}, 0, 2, true},
           Case{"into the other token's node", {}, 0, 4, false},
       }) {
    GraphBoard board(spurred, {1, 4}, rules);
    for (const auto& [token, node] : c.moves) {
      ASSERT_TRUE(board.canMove(token, node)) << c.what << ": " << node;
      board.move(token, node);
    }
    EXPECT_EQ(board.canMove(c.token, c.to), c.can) << c.what;
  }

  GraphBoard board(spurred, {1, 4}, rules);
  for (const int node : {2, 3, 5}) board.move(0, node);
  EXPECT_TRUE(board.used(1) && board.used(2) && board.used(3));
  EXPECT_FALSE(board.used(5)) << "it stands there";
  EXPECT_FALSE(board.isStuck(1)) << "3 and 1 are used, 7 is free";
  board.move(1, 7);
  // Node 7 hangs on 4 alone, and 4 was used up when token 1 left it.
  EXPECT_TRUE(board.isStuck(1)) << "the only way back is used";
  board.move(0, 6);
  // There is a single goal, so the board is solved by token 0 on 6 even though the other token is
  // stuck.
  EXPECT_TRUE(board.solved());
  board.reset();
  EXPECT_EQ(board, GraphBoard(spurred, {1, 4}, rules)) << "nothing used after a reset";

  GraphBoard twoWays(spurred, {5}, {});
  EXPECT_FALSE(twoWays.canMove(0, 3)) << "one-way without used nodes too";
  EXPECT_TRUE(twoWays.canMove(0, 6));
}

// Lives outside the classes because the level's `solved` callback writes it and the tests read it.
// The fixture sets it back to 0 before each test.
int solutions = 0;

class LineLevel : public Room {
 public:
  using Room::Room;

 private:
  Rules rules() override {
    return {.scenes = {{"main1", [this] { enterRoom(); }}, {"zoom4", [this] { boardHandler(); }}}};
  }

  // A triangle 1-2-3 with a tail 3-4.
  void boardHandler() {
    enterCloseUp("main1");
    // Node 3 has three links and node 4 has one, so a full stroke runs between these two, such as
    // 4, 3, 1, 2, 3.
    openLineBoard(
        *this, clip("lines"),
        {.graph = Graph(4, {{1, 2}, {2, 3}, {3, 1}, {3, 4}}), .solved = [] { ++solutions; }});
  }
};

class LineBoardView : public Bench {
 protected:
  LineBoardView() {
    solutions = 0;
    load<LineLevel>();
    goTo("zoom4");
  }

  // Each node's frame, then each line's.
  std::string frames() const {
    // Eight digits, 1 for plain and 2 for lit, with the lines in the order of the graph's links.
    // After taps on 1 and 2 this gives "22112111": two nodes and the first line.
    std::string frames;
    for (const char* kind : {"q", "l"}) {
      for (int number = 1; number <= 4; ++number) {
        frames += std::to_string(
            shown(std::string("lines.") + kind + std::to_string(number)).currentFrame());
      }
    }
    return frames;
  }

  void draw(std::initializer_list<int> nodes) {
    for (const int node : nodes) tap("lines.q" + std::to_string(node));
  }
};

TEST_F(LineBoardView, LightsWhatThePenTouchesAndWipesItAll) {
  draw({1});
  EXPECT_EQ(frames(), "21111111");
  draw({2});
  EXPECT_EQ(frames(), "22112111");
  draw({4});
  EXPECT_EQ(frames(), "11111111") << "not a neighbour";
}

TEST_F(LineBoardView, ShowsTheFinishedDrawingBeforeItIsSolvedAndTakesNoMoreTaps) {
  draw({4, 3, 1, 2, 3});
  EXPECT_EQ(frames(), "22222222");
  // The full drawing stays in view with the input held, and `solved` is called after that, within
  // 200 ms. A board that called it at once would already count 1 on the next line.
  EXPECT_TRUE(level->locked());
  EXPECT_EQ(solutions, 0);
  wait(200ms);
  EXPECT_EQ(solutions, 1);
  EXPECT_FALSE(level->locked());
  draw({3});
  EXPECT_EQ(frames(), "22222222");
  goTo("main1");
  goTo("zoom4");
  EXPECT_EQ(frames(), "11111111") << "a new visit, a plain board";
}

}  // namespace
}  // namespace engine
