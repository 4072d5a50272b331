// Reading, writing and comparing saved state variables.
#include "engine/Variable.h"

#include <algorithm>

#include "engine/LevelState.h"

namespace engine {

// Binds a key to a level's state, reads and writes straight through to it, and builds conditions
// that look the value up anew at each test, so the state has to outlive them.
Variable::Variable(LevelState& state, std::string key, Type type)
    : state_(&state), key_(std::move(key)), type_(type) {}

int Variable::value() const {
  if (!state_) return 0;
  const record::Value stored = state_->get(key_);
  // A stored -3 reads as 0, so `increase` takes it to 1.
  return stored.isBool() ? stored.asBool() : std::max(stored.asInt(), 0);
}

const Variable& Variable::operator=(int value) const {
  if (!state_ || key_.empty()) return *this;
  // A flag keeps only zero or not: 5 is stored as true and reads back as 1.
  state_->set(key_, type_ == Type::Flag ? record::Value(value != 0) : record::Value(value));
  return *this;
}

Condition Variable::isSet() const { return *this != 0; }

Condition operator==(const Variable& variable, int value) {
  return [=] { return variable.value() == value; };
}

Condition operator!=(const Variable& variable, int value) { return !(variable == value); }

Condition operator<(const Variable& variable, int value) {
  return [=] { return variable.value() < value; };
}

Condition operator>=(const Variable& variable, int value) { return !(variable < value); }

Condition operator!(const Variable& variable) { return variable == 0; }

}  // namespace engine
