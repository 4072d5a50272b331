// The words in which hint rows are written.
#include "engine/Hint.h"

#include <utility>

namespace engine {

// Like the other qualifiers, it changes a copy, so the calls can be chained and the hint they
// start from stays as it was.
Hint Hint::id(int number) const {
  Hint hint = *this;
  hint.zoomID = number;
  return hint;
}

Hint Hint::in(std::string room) const {
  Hint hint = *this;
  hint.backGoLabel = std::move(room);
  return hint;
}

Hint Hint::hand(int frame) const {
  // handOnce sets the frame and only the repeat is added: hand(3) gives handFrame 3 with
  // handRepeats true.
  Hint hint = handOnce(frame);
  hint.handRepeats = true;
  return hint;
}

Hint Hint::handOnce(int frame) const {
  Hint hint = *this;
  hint.handFrame = frame;
  return hint;
}

Hint Hint::afterClosing() const {
  Hint hint = *this;
  hint.waitsForClosing = true;
  return hint;
}

Hint Hint::andBack() const {
  Hint hint = *this;
  hint.alsoBack = true;
  return hint;
}

Hint Hint::then(std::function<void()> action) const {
  Hint hint = *this;
  // One action is kept, so a second call in a chain replaces the first.
  hint.chosen = std::move(action);
  return hint;
}

namespace hint {

Hint nothing() { return {}; }
// The braces fill show, then number, by their order in Hint, so those two must stay first.
Hint back() { return {Hint::Show::Back}; }
Hint pointer(int frame) { return {Hint::Show::Pointer, frame}; }
Hint spot(int spot) { return {Hint::Show::Spot, spot}; }
Hint item(int item) { return {Hint::Show::Item, item}; }
Hint text(int frame) { return {Hint::Show::Text, frame}; }

}  // namespace hint
}  // namespace engine
