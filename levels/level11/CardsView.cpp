// The memory cards on the screen. A card is face down on frame 1; played from frame 2 it turns,
// and it shows its face on its last frame.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "levels/level11/CardsView.h"
#include "levels/level11/MemoryCards.h"

namespace level11 {
namespace {

using namespace std::chrono_literals;

constexpr auto kBeforeTest = 400ms;  // longer than a card's turn
constexpr auto kRestartPressed = 300ms;
constexpr auto kBeforeWin = 10ms;
constexpr stage::Glow kFoundGlow{.colour = 0xFFD873, .blur = 12, .strength = 2.5};

class CardsView : public std::enable_shared_from_this<CardsView> {
 public:
  CardsView(engine::Room& room, stage::Clip cards, std::function<void()> won)
      : room_(room), cards_(std::move(cards)), won_(std::move(won)) {}

  void deal() {
    ++game_;  // a test still pending belongs to the game before
    rules_.deal();
    cards_.gotoAndStop("a1");
    cards_.setChildInputEnabled(true);
    forEachCard([this](Card card) {
      const stage::Clip face = clip(card);
      face.gotoAndStop(1);
      face.setGlow(std::nullopt);
      room_.onTap(face, [self = shared_from_this(), card] { self->tapped(card); });
    });
    const stage::Clip restart = cards_["m1"];
    restart.gotoAndStop(1);
    room_.onTap(restart, [self = shared_from_this()] { self->restart(); });
  }

 private:
  static void forEachCard(const std::function<void(Card)>& action) {
    for (int pair = 1; pair <= MemoryCards::kPairs; ++pair) {
      action({pair, false});
      action({pair, true});
    }
  }

  stage::Clip clip(Card card) const {
    return cards_[(card.second ? "S" : "N") + std::to_string(card.pair)];
  }

  // A card turns without a sound; the box that it opens is heard in its close-up.
  void tapped(Card card) {
    switch (rules_.tap(card)) {
      case MemoryCards::Tap::Ignored: return;
      case MemoryCards::Tap::Reset: ++game_; return showFaces();
      case MemoryCards::Tap::First: return turn(card);
      case MemoryCards::Tap::Second:
        turn(card);
        room_.after(kBeforeTest, [self = shared_from_this(), game = game_] {
          if (self->game_ == game && self->cards_) self->test();
        });
        return;
    }
  }

  // The cards take no taps while one turns.
  void turn(Card card) const {
    const stage::Clip face = clip(card);
    cards_.setChildInputEnabled(false);
    face.setScript(face.totalFrames(), [face, cards = cards_] {
      face.stop();
      cards.setChildInputEnabled(true);
    });
    face.gotoAndPlay(2);
  }

  // A found pair glows, so that it stands apart from a card that waits for its partner.
  void showFaces() const {
    cards_.setChildInputEnabled(true);
    forEachCard([this](Card card) {
      const stage::Clip face = clip(card);
      face.gotoAndStop(rules_.found(card) || rules_.faceUp(card) ? face.totalFrames() : 1);
      face.setGlow(rules_.found(card) ? std::optional(kFoundGlow) : std::nullopt);
    });
  }

  void test() {
    const auto result = rules_.test();
    if (!result) return;
    showFaces();
    if (result != MemoryCards::Test::Won) return;
    forEachCard([this](Card card) { room_.disarm(clip(card)); });
    room_.disarm(cards_["m1"]);
    room_.afterLocked(kBeforeWin, won_);
  }

  // The little bell on the tray: it stays down a moment, then the game starts afresh. It deals
  // only while its own board is still there.
  void restart() {
    const stage::Clip button = cards_["m1"];
    button.gotoAndStop(2);
    room_.after(kRestartPressed, [self = shared_from_this()] {
      if (self->cards_) self->deal();
    });
  }

  engine::Room& room_;
  stage::Clip cards_;
  std::function<void()> won_;
  MemoryCards rules_;
  int game_ = 0;
};

}  // namespace

std::function<void()> dealCards(engine::Room& room, const stage::Clip& cards,
                                std::function<void()> won) {
  const auto view = std::make_shared<CardsView>(room, cards, std::move(won));
  view->deal();
  return [view] { view->deal(); };
}

}  // namespace level11
