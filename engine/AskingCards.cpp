// The cards by the locks that wait for their clues.
#include "engine/AskingCards.h"

#include <algorithm>

namespace engine {

void AskingCards::draw() const {
  for (const AskingCard& card : core_.rules.askingCards) {
    for (const std::string& path : card.clips) {
      if (const stage::Clip clip = core_.gameMc.find(path)) draw(card, clip, false);
    }
  }
}

void AskingCards::ask(std::string_view name) const {
  if (core_.rehearsing) return;
  const auto& cards = core_.rules.askingCards;
  const auto asking = std::ranges::find(cards, name, &AskingCard::asked);
  // Like an unknown child, a card that the level never declared is its fault, and asks nothing.
  if (asking == cards.end()) return core_.stage.reportFault("no asking card " + std::string(name));
  asked(*asking) = 1;
  for (const std::string& path : asking->clips) {
    if (const stage::Clip clip = core_.gameMc.find(path)) draw(*asking, clip, true);
  }
}

Variable AskingCards::asked(const AskingCard& card) const {
  return {core_.state, card.asked, Variable::Type::Flag};
}

void AskingCards::draw(const AskingCard& card, const stage::Clip& clip, bool rocks) const {
  const bool stands = asked(card).isSet().holds() && !card.gone.holds();
  clip.setVisible(stands);
  if (!stands) return;
  for (const AskingCard::Question& question : card.questions) {
    const bool seen = question.seen.holds();
    clip[question.ask].setVisible(!seen);
    clip[question.copy].setVisible(seen);
  }
  // Left askew by the refusal that brought it, so that it is still to be seen as refused. A copy
  // too small to rock, as in a room, only stands.
  if (!clip.hasLabel("wobble")) return;
  if (rocks) {
    clip.gotoAndPlay("wobble");
  } else if (!clip.isPlaying()) {
    clip.gotoAndStop("askew");
  }
}

}  // namespace engine
