// Reads assignments and works out the arithmetic in braces.
#include "tools/pack/Variables.h"

#include <cctype>

#include "tools/pack/Values.h"

namespace pack {
namespace {

// Removes and returns one value: what is in quotes, or all up to a space outside of brackets.
std::string_view takeValue(std::string_view& text) {
  // The result is a view into the same text, which is moved past the value. Quotes are left out of
  // it, so a quoted value may hold spaces or be empty.
  std::string_view value;
  if (text.starts_with('\'')) {
    const std::size_t end = text.find('\'', 1);
    if (end == text.npos) throw BadValue("a quote is not closed");
    value = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return value;
  }
  std::size_t end = 0;
  // Depth counts open braces and brackets, so "translate(1 2) y=3" yields "translate(1 2)" and "{x
  // + 1}" stays whole.
  for (int depth = 0; end < text.size() && (depth > 0 || !std::isspace(text[end])); ++end) {
    depth += (text[end] == '{' || text[end] == '(') - (text[end] == '}' || text[end] == ')');
  }
  value = text.substr(0, end);
  text.remove_prefix(end);
  return value;
}

}  // namespace

// Works out one expression by recursive descent: sum calls product, product calls factor, and
// factor returns to sum for a bracket. This gives * / % precedence over + and -: for 2+3*4, sum
// holds 2 and product hands it 12, which makes 14. All of them eat from the front of rest_.
class Variables::Formula {
 public:
  Formula(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  double value() {
    const double result = sum();
    // In "2 3" the sum stops after 2, and the rest is reported here.
    if (!trimmed(rest_).empty()) throw BadValue("unexpected '{}' in braces", rest_);
    // 1/0 gives infinity and 5%0 gives NaN; neither stops the calculation, so the finished result
    // is tested.
    if (!std::isfinite(result)) throw BadValue("division by zero");
    return result;
  }

 private:
  bool accept(char sign) {
    // Spaces go even when the sign does not match, and factor relies on that when it looks at
    // rest_[0].
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double sum() {
    // Folding in a loop groups from the left: 10-4-3 is 3, not 9.
    for (double result = product();;) {
      if (accept('+')) {
        result += product();
      } else if (accept('-')) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  double product() {
    for (double result = factor();;) {
      if (accept('*')) {
        result *= factor();
      } else if (accept('/')) {
        result /= factor();
      } else if (accept('%')) {
        // The result takes the sign of the left side: -7%3 is -1.
        result = std::fmod(result, factor());
      } else {
        return result;
      }
    }
  }

  double factor() {
    if (accept('-')) return -factor();
    if (accept('(')) {
      const double result = sum();
      if (!accept(')')) throw BadValue("a bracket is not closed");
      return result;
    }
    return !rest_.empty() && std::isalpha(rest_[0]) ? variable() : takeNumber(rest_);
  }

  double variable() {
    std::size_t end = 0;
    while (end < rest_.size() && (std::isalnum(rest_[end]) || rest_[end] == '_')) ++end;
    const std::string_view name = rest_.substr(0, end);
    rest_.remove_prefix(end);
    const auto found = variables_.values_.find(name);
    if (found == variables_.values_.end()) throw BadValue("'{}' has no value", name);
    // The value must be a single number, though "12px" passes as 12.
    return toNumber(found->second.text);
  }

  std::string_view rest_;
  const Variables& variables_;
};

void Variables::assign(const Phrase& with, Priority priority) {
  for (std::string_view rest = trimmed(with.text); !rest.empty(); rest = trimmed(rest)) {
    const std::size_t sign = rest.find('=');
    if (sign == rest.npos || sign == 0 || rest.find_first_of(kSpaces) < sign) {
      throw BadValue("expected name=value at '{}'", rest);
    }
    const std::string name(rest.substr(0, sign));
    rest.remove_prefix(sign + 1);
    // The value is taken off even if a default then yields, so that the next assignment is found.
    const std::string value(takeValue(rest));
    if (priority == Priority::Given || !values_.contains(name)) {
      // The right side is worked out first. With x at 1, "x={x+1}" makes it 2, and a failing fill
      // leaves no empty entry behind.
      values_[name] = fill({value, with.file});
    }
  }
}

Phrase Variables::fill(const Phrase& phrase) const {
  Phrase result{{}, phrase.file};
  std::string_view rest = phrase.text;
  for (std::size_t open; (open = rest.find('{')) != rest.npos;) {
    const std::size_t close = rest.find('}', open);
    if (close == rest.npos) throw BadValue("a brace is not closed");
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    result.text += rest.substr(0, open);
    // A bare name is put in as text, so it need not be a number. The inserted text is not searched
    // for braces again.
    if (const auto found = values_.find(inside); found != values_.end()) {
      result.text += found->second.text;
      // The copy number has no file, so {n} leaves the result's file alone.
      if (found->second.file) result.file = found->second.file;
    } else if (inside.size() == 1 && std::isdigit(inside[0])) {
      result.text += rest.substr(open, 3);
    } else {
      result.text += fmt::to_string(rounded(Formula(inside, *this).value()));
    }
    rest.remove_prefix(close + 1);
  }
  result.text += rest;
  return result;
}

}  // namespace pack
