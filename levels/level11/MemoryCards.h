// The rules of the memory cards: fourteen cards in seven pairs, all found in one unbroken run.
#pragma once

#include <array>
#include <optional>

namespace level11 {

// A card is one of a pair: the first or the second of pair 1 to 7.
struct Card {
  int pair = 0;
  bool second = false;

  bool operator==(const Card&) const = default;
};

class MemoryCards {
 public:
  static constexpr int kPairs = 7;

  enum class Tap {
    Ignored,  // two cards are up and wait for the test
    Reset,    // a card that shows its face: every card goes face down
    First,    // the card turns as the first of a pair
    Second,   // the card turns as the second; the test follows
  };
  enum class Test { Pair, Mismatch, Won };

  Tap tap(Card card);
  // Compares the two cards that are up. Nothing is tested unless two are.
  std::optional<Test> test();
  void deal();

  bool faceUp(Card card) const;
  bool found(Card card) const { return found_[card.pair]; }
  int count() const { return count_; }
  bool waitingForTest() const { return second_.has_value(); }

 private:
  std::array<bool, kPairs + 1> found_{};
  std::optional<Card> first_;
  std::optional<Card> second_;
  int count_ = 0;
};

}  // namespace level11
