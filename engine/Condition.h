// A test of the level's state that a table can hold and ask later.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

// Comparing a Variable gives one, so `puzzle1 >= 2 && at("mc1", "a2")` serves in a table row and in
// an `if` alike.
class Condition {
 public:
  template <std::predicate<> Test>
  Condition(Test test) : test_(std::move(test)) {}

  bool holds() const { return test_(); }
  operator bool() const { return holds(); }

 private:
  std::function<bool()> test_;
};

Condition always();
Condition never();
Condition operator!(Condition condition);
Condition operator&&(Condition left, Condition right);
Condition operator||(Condition left, Condition right);

}  // namespace engine
