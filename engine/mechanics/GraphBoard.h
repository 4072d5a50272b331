// Tokens that move over a fixed graph of nodes and links: a token board, a one-stroke drawing.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// Nodes count from 1, links from 0, in the order given. A link joins its two nodes both ways,
// or, if it is one-way, leads only from its first node to its second.
class Graph {
 public:
  struct Link {
    int first;
    int second;
    bool oneWay = false;
  };

  Graph(int nodes, std::vector<Link> links);

  int nodes() const { return static_cast<int>(linksAt_.size()) - 1; }
  const std::vector<Link>& links() const { return links_; }
  const std::vector<std::size_t>& linksAt(int node) const { return linksAt_.at(node); }
  std::optional<std::size_t> linkBetween(int one, int other) const;
  int across(std::size_t link, int node) const;      // the link's other node
  bool leadsFrom(std::size_t link, int node) const;  // whether it may be passed from that end

 private:
  std::vector<Link> links_;
  std::vector<std::vector<std::size_t>> linksAt_;  // of each node; none for node 0
};

// The rules and the state. Tokens count from 0; a token on node 0 is off the board. A move takes a
// token to a node that no token holds.
class GraphBoard {
 public:
  using Token = std::size_t;
  static constexpr int kOff = 0;
  using Way = std::vector<int>;  // the nodes that a move passes, its end last

  enum class Reach {
    OneLink,  // a move goes to a neighbour
    FreeWay,  // a move follows the shortest way whose nodes no token holds
  };
  struct Rules {
    Reach reach = Reach::OneLink;
    bool drawsLinks = false;  // a move draws the links it passes; none is ever passed again
    bool usesNodes = false;   // a node that a token leaves is used; no token enters it again
    // Solved once a token stands on every goal; with no goal, once every link is drawn.
    std::vector<int> goals;
    std::vector<std::vector<int>> stops;  // where token k may end a move; anywhere if no row
  };
  static constexpr Token kPen = 0;  // the only token of a one-stroke drawing
  // What a tap did to a one-stroke drawing.
  enum class Stroke { Started, Drew, Wiped, Ignored };

  GraphBoard(Graph graph, std::vector<int> tokens, Rules rules);

  std::optional<Token> tokenAt(int node) const;
  int nodeOf(Token token) const { return tokens_.at(token); }
  // None where the token may not go.
  std::optional<Way> way(Token token, int to) const;
  bool canMove(Token token, int to) const { return way(token, to).has_value(); }
  bool isStuck(Token token) const;
  void move(Token token, int to);  // one that `canMove`
  bool drawn(std::size_t link) const { return drawn_.at(link); }
  bool used(int node) const { return used_.at(node); }
  bool solved() const;
  void reset();  // back to the start

  // The rules of a one-stroke drawing, for a board whose only token, the pen, starts off it. The
  // first tap puts the pen down; each later one carries it along one link to the tapped node. A
  // tap that can do neither wipes the drawing; once it is solved, a tap does nothing.
  Stroke draw(int node);

  // Two boards of one graph compare by their state.
  auto operator<=>(const GraphBoard& other) const {
    return std::tie(tokens_, drawn_, used_) <=> std::tie(other.tokens_, other.drawn_, other.used_);
  }
  bool operator==(const GraphBoard& other) const {
    return std::tie(tokens_, drawn_, used_) == std::tie(other.tokens_, other.drawn_, other.used_);
  }

 private:
  bool mayStop(Token token, int node) const;
  bool passable(std::size_t link) const { return !rules_.drawsLinks || !drawn_[link]; }
  std::optional<std::vector<std::size_t>> linksOfWay(int from, int to) const;

  Graph graph_;
  std::vector<int> start_;
  Rules rules_;
  std::vector<int> tokens_;  // the node of each
  std::vector<bool> drawn_;  // of each link
  std::vector<bool> used_;   // of each node, from 0
};

// The clip of a one-stroke drawing holds the nodes `q1`, `q2`, ... and a line `l1`, `l2`, ... for
// each link, all with a plain and a lit frame.
struct LineBoard {
  Graph graph{0, {}};
  std::string nodePrefix = "q";
  std::string linePrefix = "l";
  stage::Millis shownSolved{200};  // the finished drawing shows this long, with input locked
  stage::Action solved;
};

// Lays out a plain board and arms its nodes; again, it wipes it. A node lights as the pen touches
// it, a line as the pen draws it. Once solved, the nodes are disarmed.
void openLineBoard(Room& room, const stage::Clip& clip, const LineBoard& board);

}  // namespace engine
