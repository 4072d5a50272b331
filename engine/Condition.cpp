// The connectives of conditions.
#include "engine/Condition.h"

namespace engine {

// Builds conditions out of others. A connective keeps copies of its operands and asks them anew
// each time it is asked.
Condition always() {
  return [] { return true; };
}

Condition never() {
  return [] { return false; };
}

Condition operator!(Condition condition) {
  return [=] { return !condition.holds(); };
}

Condition operator&&(Condition left, Condition right) {
  // Works on plain bools, so the right side is asked only if the left holds.
  return [=] { return left.holds() && right.holds(); };
}

Condition operator||(Condition left, Condition right) {
  return [=] { return left.holds() || right.holds(); };
}

}  // namespace engine
