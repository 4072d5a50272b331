// The graph board's rules and the view of a one-stroke drawing.
#include "engine/mechanics/GraphBoard.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/Room.h"

namespace engine {

// Works out where tokens may go on a graph and plays a one-stroke drawing with a single token on
// clips. `linksOfWay` finds every route: `way` checks the target and asks it, `canMove` and
// `isStuck` rest on `way`, and `move` asks it again before it marks links and nodes. `draw` turns
// a tap into a start, a move or a wipe; `LineView` hands it the taps and repaints from the board's
// state.
Graph::Graph(int nodes, std::vector<Link> links)
    : links_(std::move(links)), linksAt_(static_cast<std::size_t>(nodes) + 1) {
  for (std::size_t link = 0; link < links_.size(); ++link) {
    linksAt_.at(links_[link].first).push_back(link);
    linksAt_.at(links_[link].second).push_back(link);
  }
}

// Direction plays no part here: a one-way link from 1 to 2 is also found for 2 and 1, so ask
// `leadsFrom` before passing it.
std::optional<std::size_t> Graph::linkBetween(int one, int other) const {
  for (const std::size_t link : linksAt(one)) {
    if (across(link, one) == other) return link;
  }
  return std::nullopt;
}

int Graph::across(std::size_t link, int node) const {
  const Link& joined = links_.at(link);
  return joined.first == node ? joined.second : joined.first;
}

bool Graph::leadsFrom(std::size_t link, int node) const {
  const Link& joined = links_.at(link);
  return !joined.oneWay || joined.first == node;
}

GraphBoard::GraphBoard(Graph graph, std::vector<int> tokens, Rules rules)
    : graph_(std::move(graph)),
      start_(std::move(tokens)),
      rules_(std::move(rules)),
      tokens_(start_),
      drawn_(graph_.links().size()),
      used_(static_cast<std::size_t>(graph_.nodes()) + 1) {}

std::optional<GraphBoard::Token> GraphBoard::tokenAt(int node) const {
  const auto found = std::ranges::find(tokens_, node);
  // Tokens off the board all stand on node 0, so a search for that node could match one; it counts
  // as empty.
  if (node == kOff || found == tokens_.end()) return std::nullopt;
  return static_cast<Token>(found - tokens_.begin());
}

bool GraphBoard::mayStop(Token token, int node) const {
  if (token >= rules_.stops.size() || rules_.stops[token].empty()) return true;
  return std::ranges::find(rules_.stops[token], node) != rules_.stops[token].end();
}

std::optional<std::vector<std::size_t>> GraphBoard::linksOfWay(int from, int to) const {
  // Whether a token on `at` may pass the link to its other end.
  const auto open = [this](std::size_t link, int at) {
    const int node = graph_.across(link, at);
    return passable(link) && graph_.leadsFrom(link, at) && !tokenAt(node) && !used_[node];
  };
  if (rules_.reach == Reach::OneLink) {
    for (const std::size_t link : graph_.linksAt(from)) {
      // Two nodes may share several links: when the first is already drawn, the search goes on to
      // the next.
      if (graph_.across(link, from) == to && open(link, from)) return std::vector{link};
    }
    return std::nullopt;
  }
  // Breadth first, so that the way found is a shortest one.
  std::vector<std::optional<std::size_t>> cameBy(graph_.nodes() + 1);
  std::vector<bool> seen(graph_.nodes() + 1);
  seen[from] = true;
  // Ends as soon as `to` is reached; among equally short ways, the order of the links decides.
  for (std::deque<int> next{from}; !next.empty() && !seen[to]; next.pop_front()) {
    for (const std::size_t link : graph_.linksAt(next.front())) {
      const int node = graph_.across(link, next.front());
      if (seen[node] || !open(link, next.front())) continue;
      seen[node] = true;
      cameBy[node] = link;
      next.push_back(node);
    }
  }
  if (!seen[to]) return std::nullopt;
  std::vector<std::size_t> links;
  // Walks back by the link that reached each node. With links 0 (1-2) and 1 (2-3), a way from 1 to
  // 3 gathers 1, 0 and is turned round to 0, 1.
  for (int node = to; node != from; node = graph_.across(*cameBy[node], node)) {
    links.push_back(*cameBy[node]);
  }
  std::ranges::reverse(links);
  return links;
}

std::optional<GraphBoard::Way> GraphBoard::way(Token token, int to) const {
  const int from = nodeOf(token);
  // `linksOfWay` indexes by `to` unchecked, so the range test has to come first.
  if (from == kOff || to < 1 || to > graph_.nodes() || to == from || !mayStop(token, to)) {
    return std::nullopt;
  }
  const auto links = linksOfWay(from, to);
  if (!links) return std::nullopt;
  Way nodes;
  for (int node = from; const std::size_t link : *links)
    nodes.push_back(node = graph_.across(link, node));
  return nodes;
}

bool GraphBoard::isStuck(Token token) const {
  for (int node = 1; node <= graph_.nodes(); ++node) {
    if (canMove(token, node)) return false;
  }
  return true;
}

void GraphBoard::move(Token token, int to) {
  const auto links = linksOfWay(nodeOf(token), to);
  if (!links) return;
  // The route is found before anything is marked. Each node is marked as the token leaves it: over
  // 1, 2, 3 nodes 1 and 2 become used, 3 does not.
  for (int node = nodeOf(token); const std::size_t link : *links) {
    if (rules_.drawsLinks) drawn_[link] = true;
    if (rules_.usesNodes) used_[node] = true;
    node = graph_.across(link, node);
  }
  tokens_[token] = to;
}

bool GraphBoard::solved() const {
  if (rules_.goals.empty()) return std::ranges::all_of(drawn_, [](bool each) { return each; });
  return std::ranges::all_of(rules_.goals, [this](int goal) { return tokenAt(goal).has_value(); });
}

void GraphBoard::reset() {
  tokens_ = start_;
  drawn_.assign(drawn_.size(), false);
  used_.assign(used_.size(), false);
}

GraphBoard::Stroke GraphBoard::draw(int node) {
  // Comes first, or a tap on a finished drawing would fail `canMove` and wipe it.
  if (solved()) return Stroke::Ignored;
  if (nodeOf(kPen) == kOff && node >= 1 && node <= graph_.nodes()) {
    tokens_[kPen] = node;
    return Stroke::Started;
  }
  // A tap on the pen's own node wipes too, since a way needs another node. The wipe also lifts the
  // pen, so the next tap starts afresh.
  if (!canMove(kPen, node)) {
    reset();
    return Stroke::Wiped;
  }
  move(kPen, node);
  return Stroke::Drew;
}

namespace {

enum Frame { Plain = 1, Lit };

class LineView : public std::enable_shared_from_this<LineView> {
 public:
  LineView(Room& room, stage::Clip clip, const LineBoard& setup)
      : room_(room),
        clip_(std::move(clip)),
        setup_(setup),
        board_(setup.graph, {GraphBoard::kOff}, {.drawsLinks = true}) {}

  // Apart from the constructor because `shared_from_this` needs an owner first; the handlers then
  // hold the view.
  void arm() {
    for (int node = 1; node <= setup_.graph.nodes(); ++node) {
      room_.onPress(this->node(node), [self = shared_from_this(), node] { self->tap(node); });
    }
    show();
  }

 private:
  stage::Clip node(int number) const { return clip_[setup_.nodePrefix + std::to_string(number)]; }
  stage::Clip line(std::size_t link) const {
    return clip_[setup_.linePrefix + std::to_string(link + 1)];
  }

  bool touched(int node) const {
    const auto drawn = [this](std::size_t link) { return board_.drawn(link); };
    // The pen's node counts by itself, as the first one has no drawn link until the pen moves on.
    return board_.nodeOf(GraphBoard::kPen) == node ||
           std::ranges::any_of(setup_.graph.linksAt(node), drawn);
  }

  void show() const {
    for (int number = 1; number <= setup_.graph.nodes(); ++number) {
      node(number).gotoAndStop(touched(number) ? Lit : Plain);
    }
    for (std::size_t link = 0; link < setup_.graph.links().size(); ++link) {
      line(link).gotoAndStop(board_.drawn(link) ? Lit : Plain);
    }
  }

  void tap(int number) {
    if (board_.draw(number) == GraphBoard::Stroke::Ignored) return;
    room_.click();
    show();
    if (!board_.solved()) return;
    for (int each = 1; each <= setup_.graph.nodes(); ++each) room_.disarm(node(each));
    // Takes its own copy of the action, so the delay does not lean on the view.
    room_.afterLocked(setup_.shownSolved, [solved = setup_.solved] {
      if (solved) solved();
    });
  }

  Room& room_;
  stage::Clip clip_;
  LineBoard setup_;
  GraphBoard board_;
};

}  // namespace

void openLineBoard(Room& room, const stage::Clip& clip, const LineBoard& board) {
  std::make_shared<LineView>(room, clip, board)->arm();
}

}  // namespace engine
