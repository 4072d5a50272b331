// The loosely typed values that saved games are made of.
#include "record/Value.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <map>

namespace record {
namespace {

using Copies = std::map<const void*, Value>;

// Copies containers recursively and returns anything else as it is. `copies` maps the identity of
// each source list to its copy, so a list met twice is copied once.
Value deepCopy(const Value& value, Copies& copies) {
  if (value.isArray()) {
    const Array source = value.asArray();
    Array copy;
    // Registered while still empty, before the items are visited. Handles share their list, so
    // what is pushed below also appears in the registered one, and an array that contains itself
    // finds its own copy here instead of recursing forever.
    const auto [known, isNew] = copies.try_emplace(source.identity(), copy);
    if (!isNew) return known->second;
    for (const Value& item : source) copy.push(deepCopy(item, copies));
    return copy;
  }
  if (value.isObject()) {
    const Object source = value.asObject();
    Object copy;
    const auto [known, isNew] = copies.try_emplace(source.identity(), copy);
    if (!isNew) return known->second;
    for (const auto& [key, item] : source) copy.set(key, deepCopy(item, copies));
    return copy;
  }
  return value;
}

// Keys are unique within an object, so equal sizes and finding each left key on the right are
// enough. has() is needed because a missing key would otherwise equal one set to undefined. Each
// look-up is a linear search, so the cost grows with the square of the size.
bool sameEntries(const Object& left, const Object& right) {
  return left.size() == right.size() && std::ranges::all_of(left, [&](const Object::Entry& entry) {
           return right.has(entry.first) && right[entry.first] == entry.second;
         });
}

auto findEntry(Object::Entries& entries, std::string_view key) {
  return std::ranges::find(entries, key, &Object::Entry::first);
}

}  // namespace

// A new handle starts with a list of its own, which the other methods dereference without a test.
Array::Array() : items_(std::make_shared<Items>()) {}
Array::Array(std::initializer_list<Value> items) : items_(std::make_shared<Items>(items)) {}

std::size_t Array::size() const { return items_->size(); }
bool Array::empty() const { return items_->empty(); }

Value Array::operator[](std::ptrdiff_t index) const {
  return index >= 0 && index < std::ssize(*items_) ? begin()[index] : Value();
}

// Uses the loose comparison below, so an array holding 1 contains 1.0.
bool Array::contains(const Value& value) const { return std::find(begin(), end(), value) != end(); }

std::vector<int> Array::toInts() const {
  std::vector<int> numbers;
  // An item that is no number becomes 0 rather than being dropped, so positions still match:
  // `["a",2.7]` gives 0 and 2.
  for (const Value& item : *items_) numbers.push_back(item.asInt());
  return numbers;
}

void Array::set(std::size_t index, Value value) {
  // With two items, set(5, v) grows the list to six: 2 to 4 stay undefined and 5 takes the value.
  if (index >= size()) items_->resize(index + 1);
  (*items_)[index] = std::move(value);
}

void Array::push(Value value) { items_->push_back(std::move(value)); }

void Array::removeAt(std::ptrdiff_t index) {
  if (index >= 0 && index < std::ssize(*items_)) items_->erase(begin() + index);
}

void Array::clear() { items_->clear(); }
Array::Items::const_iterator Array::begin() const { return items_->begin(); }
Array::Items::const_iterator Array::end() const { return items_->end(); }

Object::Object() : entries_(std::make_shared<Entries>()) {}

// Goes through set(), so a repeated key keeps its first position and takes its last value.
Object::Object(std::initializer_list<Entry> entries) : Object() {
  for (const auto& [key, value] : entries) set(key, value);
}

Object Object::of(Entries entries) {
  Object object;
  Entries& kept = *object.entries_;
  kept.reserve(entries.size());  // the keys below must not move
  // Points into `kept`, both for the keys and for the values, and so is valid only while that
  // vector does not reallocate.
  std::map<std::string_view, Value*> places;
  for (Entry& entry : entries) {
    // A repeated key overwrites the value already kept: a:1, b:2, a:3 becomes a:3, b:2.
    if (const auto place = places.find(entry.first); place != places.end()) {
      *place->second = std::move(entry.second);
    } else {
      auto& [key, value] = kept.emplace_back(std::move(entry));
      // The key is the one in `kept`, since the string in `entries` has been moved from.
      places.emplace(key, &value);
    }
  }
  return object;
}

std::size_t Object::size() const { return entries_->size(); }
bool Object::empty() const { return entries_->empty(); }
bool Object::has(std::string_view key) const { return findEntry(*entries_, key) != end(); }

Value Object::operator[](std::string_view key) const {
  const auto found = findEntry(*entries_, key);
  return found == end() ? Value() : found->second;
}

void Object::set(std::string_view key, Value value) {
  // An existing key keeps its place in the order; only a new one goes to the end.
  if (const auto found = findEntry(*entries_, key); found != end()) {
    found->second = std::move(value);
  } else {
    entries_->emplace_back(key, std::move(value));
  }
}

void Object::erase(std::string_view key) {
  if (const auto found = findEntry(*entries_, key); found != end()) entries_->erase(found);
}

void Object::clear() { entries_->clear(); }
Object::Entries::const_iterator Object::begin() const { return entries_->begin(); }
Object::Entries::const_iterator Object::end() const { return entries_->end(); }

bool Value::asBool(bool fallback) const { return isBool() ? std::get<bool>(data_) : fallback; }

int Value::asInt(int fallback) const {
  using Limits = std::numeric_limits<int>;
  const double number = asReal(fallback);
  // The range is tested first because casting a double outside it is undefined behaviour. NaN
  // fails both comparisons and gives the fallback, as 3e9 does with a 32-bit int; 2.9 becomes 2
  // and -2.9 becomes -2.
  return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

double Value::asReal(double fallback) const {
  if (isInt()) return std::get<int>(data_);
  return isNumber() ? std::get<double>(data_) : fallback;
}

std::string Value::asText(std::string_view fallback) const {
  return isText() ? std::get<std::string>(data_) : std::string(fallback);
}

Array Value::asArray() const { return isArray() ? std::get<Array>(data_) : Array(); }
Object Value::asObject() const { return isObject() ? std::get<Object>(data_) : Object(); }

Value Value::operator[](std::string_view key) const {
  return isObject() ? std::get<Object>(data_)[key] : Value();
}

Value Value::operator[](std::ptrdiff_t index) const {
  return isArray() ? std::get<Array>(data_)[index] : Value();
}

Value Value::clone() const {
  // Lives for one call, so two clones of the same value share nothing with each other.
  Copies copies;
  return deepCopy(*this, copies);
}

bool operator==(const Value& left, const Value& right) {
  // Comes before the type check, which would tell an int from a real. NaN equals nothing, not even
  // itself.
  if (left.isNumber() && right.isNumber()) return left.asReal() == right.asReal();
  if (left.type() != right.type()) return false;
  switch (left.type()) {
    case Value::Type::Bool: return left.asBool() == right.asBool();
    case Value::Type::Text: return left.asText() == right.asText();
    // Compares item by item through this same operator, with no depth limit, so it relies on
    // values that do not contain themselves.
    case Value::Type::Array: return std::ranges::equal(left.asArray(), right.asArray());
    case Value::Type::Object: return sameEntries(left.asObject(), right.asObject());
    // Undefined and null hold nothing more to compare once the types match.
    default: return true;
  }
}

std::string toString(const Value& value) {
  std::vector<std::string> parts;
  switch (value.type()) {
    case Value::Type::Undefined: return "undefined";
    case Value::Type::Null: return "null";
    case Value::Type::Bool: return fmt::to_string(value.asBool());
    case Value::Type::Int:
    // A double holds every 32-bit int exactly, so both types can take this route, and 7 and 7.0
    // print alike.
    case Value::Type::Real: return fmt::to_string(value.asReal());
    case Value::Type::Text: return value.asText();
    case Value::Type::Array:
      for (const Value& item : value.asArray()) parts.push_back(toString(item));
      return fmt::format("[{}]", fmt::join(parts, ","));
    case Value::Type::Object:
      // Keys and texts go in without quotes or escapes, so the result cannot be parsed back
      // reliably.
      for (const auto& [key, item] : value.asObject()) parts.push_back(key + ":" + toString(item));
      return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  return {};
}

}  // namespace record
