// The handle of one saved state variable of a level.
#pragma once

#include <string>

#include "engine/Condition.h"

namespace engine {

class LevelState;

// It reads and writes the record itself, so there is nothing to restore or to gather when saving.
// A key that was never written, or holds no count, reads as 0.
class Variable {
 public:
  enum class Type { Counter, Flag };

  // No variable: it reads as 0 and forgets what it is given.
  Variable() = default;
  Variable(LevelState& state, std::string key, Type type);

  int value() const;
  const Variable& operator=(int value) const;
  void increase() const { *this = value() + 1; }

  // Holds while a flag is set, or a counter is not 0.
  Condition isSet() const;

 private:
  LevelState* state_ = nullptr;
  std::string key_;
  Type type_ = Type::Counter;
};

Condition operator==(const Variable& variable, int value);
Condition operator!=(const Variable& variable, int value);
Condition operator<(const Variable& variable, int value);
Condition operator>=(const Variable& variable, int value);
Condition operator!(const Variable& variable);

}  // namespace engine
