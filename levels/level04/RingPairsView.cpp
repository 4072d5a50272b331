// The ring pairs on the screen: the tiles `n1` to `n12`, and a `bolt` for each symbol matched.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/level04/Boards.h"
#include "levels/level04/RingPairs.h"

namespace level04 {
namespace {

using namespace std::chrono_literals;

enum MarkFrame { Off = 1, On };
constexpr int kNone = 0;
constexpr auto kBeforePairTest = 200ms;
constexpr auto kBeforeTurn = 300ms;
constexpr auto kTurnTime = 500ms;
constexpr stage::Glow kTappedGlow{.colour = 0xFFFFFF, .blur = 10};

class RingsView : public std::enable_shared_from_this<RingsView> {
 public:
  RingsView(engine::Room& room, stage::Clip puz43) : room_(room), puz43_(std::move(puz43)) {}

  void setUp() {
    for (int number = 1; number <= RingPairs::kTiles; ++number) {
      homes_.push_back(tile(number).position());
      room_.onTap(tile(number),
                  [self = shared_from_this(), number] { self->ClickCheckFun(number); });
    }
    showFaces();
    mark(kNone, kNone);
    glow(kNone);
  }

 private:
  stage::Clip tile(int number) const { return puz43_["n" + std::to_string(number)]; }

  void showFaces() const {
    for (int number = 1; number <= RingPairs::kTiles; ++number) {
      tile(number).setPosition(homes_[number - 1]);
      tile(number).gotoAndStop(pairs_.face(number));
    }
    for (int symbol = 1; symbol <= RingPairs::kSymbols; ++symbol) {
      puz43_["bolt" + std::to_string(symbol)].gotoAndStop(pairs_.isMatched(symbol) ? On : Off);
    }
  }

  void mark(int first, int second) {
    first_ = first;
    for (int number = 1; number <= RingPairs::kTiles; ++number) {
      tile(number)["s1"].gotoAndStop(number == first || number == second ? On : Off);
    }
  }

  void glow(int glowVar) const {
    for (int number = 1; number <= RingPairs::kTiles; ++number) {
      tile(number).setGlow(number == glowVar ? std::optional(kTappedGlow) : std::nullopt);
    }
  }

  // The tap on a tile. A second choice keeps its glow only if it turns the ring of all tiles.
  void ClickCheckFun(int number) {
    room_.playsound("puz1");
    glow(number);
    if (first_ == kNone || first_ == number) return mark(number, kNone);
    mark(first_, number);
    if (RingPairs::ringOf(first_, number).size() < RingPairs::kTiles) glow(kNone);
    room_.afterLocked(kBeforePairTest, [self = shared_from_this(), first = first_, number] {
      self->funROtate(first, number);
    });
  }

  // The pair test. Even a matched pair loses its marks, which would not follow its symbols.
  void funROtate(int first, int second) {
    pairs_.match(first, second);
    showFaces();
    mark(kNone, kNone);
    room_.afterLocked(kBeforeTurn, [self = shared_from_this(), first, second] {
      self->rotateFunv(RingPairs::ringOf(first, second));
    });
  }

  // The turn: every tile glides to the next one's place, and the last to arrive ends it.
  void rotateFunv(const RingPairs::Ring& ring) {
    glow(kNone);
    pairs_.turn(ring);
    for (std::size_t index = 0; index + 1 < ring.size(); ++index) {
      glide(ring[index], ring[index + 1], {});
    }
    glide(ring.back(), ring.front(), [self = shared_from_this()] { self->tweenEndFun2(); });
  }

  void glide(int from, int to, stage::Action done) const {
    room_.tweenLocked(tile(from), kTurnTime, stage::Tween::to(homes_[to - 1]), std::move(done));
  }

  void tweenEndFun2() const {
    showFaces();
    if (pairs_.solved()) room_.puzzleSolved();
  }

  engine::Room& room_;
  stage::Clip puz43_;
  RingPairs pairs_;
  std::vector<stage::Point> homes_;
  int first_ = kNone;
};

}  // namespace

void funz43(engine::Room& room, const stage::Clip& puz43) {
  std::make_shared<RingsView>(room, puz43)->setUp();
}

}  // namespace level04
