// The cards by the locks that wait for their clues: one rule for every room.
#pragma once

#include <string_view>

#include "engine/Core.h"

namespace engine {

// Draws each card of `Rules::askingCards` that the scene shows, and brings one at a refusal.
class AskingCards {
 public:
  explicit AskingCards(Core& core) : core_(core) {}

  // After every scene's handler: a card that has been asked stands askew until it is gone, with
  // each question's sketch or its copy; one never asked stays out of sight.
  void draw() const;
  // The lock refused its right entry before its clue: the card comes, for good, and rocks.
  void ask(std::string_view name) const;

 private:
  Variable asked(const AskingCard& card) const;
  void draw(const AskingCard& card, const stage::Clip& clip, bool rocks) const;

  Core& core_;
};

}  // namespace engine
