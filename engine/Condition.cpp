// The connectives of conditions.
#include "engine/Condition.h"

namespace engine {

Condition always() {
  return [] { return true; };
}

Condition never() {
  return [] { return false; };
}

Condition operator!(Condition condition) {
  return [=] { return !static_cast<bool>(condition); };
}

Condition operator&&(Condition left, Condition right) {
  return [=] { return static_cast<bool>(left) && static_cast<bool>(right); };
}

Condition operator||(Condition left, Condition right) {
  return [=] { return static_cast<bool>(left) || static_cast<bool>(right); };
}

}  // namespace engine
