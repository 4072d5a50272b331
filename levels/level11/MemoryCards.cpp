// The memory cards' rules.
#include "levels/level11/MemoryCards.h"

namespace level11 {

MemoryCards::Tap MemoryCards::tap(Card card) {
  if (faceUp(card)) {
    deal();
    return Tap::Reset;
  }
  // Tested after faceUp, so while two cards wait, a third is ignored, but a tap on either of them
  // or on a found card still deals.
  if (second_) return Tap::Ignored;
  if (!first_) {
    first_ = card;
    return Tap::First;
  }
  second_ = card;
  return Tap::Second;
}

std::optional<MemoryCards::Test> MemoryCards::test() {
  if (!first_ || !second_) return std::nullopt;
  const bool pair = first_->pair == second_->pair;
  // Copied before the resets below, which leave first_ empty.
  const int pairNumber = first_->pair;
  first_.reset();
  second_.reset();
  if (!pair) {
    deal();
    return Test::Mismatch;
  }
  found_[pairNumber] = true;
  ++count_;
  return count_ == kPairs ? Test::Won : Test::Pair;
}

void MemoryCards::deal() {
  found_.fill(false);
  first_.reset();
  second_.reset();
  count_ = 0;
}

bool MemoryCards::faceUp(Card card) const {
  // The pair number indexes found_ unchecked, so it must lie within 0 to kPairs.
  return found_[card.pair] || first_ == card || second_ == card;
}

}  // namespace level11
