// The loosely typed values that saved games are made of.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace record {

class Value;

// A handle to a list of values. Copies of the handle share the list; `Value::clone` does not.
class Array {
 public:
  using Items = std::vector<Value>;

  Array();
  Array(std::initializer_list<Value> items);
  template <class Range>
  static Array of(const Range& range);

  std::size_t size() const;
  bool empty() const;
  // Undefined outside the list.
  Value operator[](std::ptrdiff_t index) const;
  bool contains(const Value& value) const;
  std::vector<int> toInts() const;

  // Setting past the end fills the gap with undefined.
  void set(std::size_t index, Value value);
  void push(Value value);
  // Does nothing outside the list.
  void removeAt(std::ptrdiff_t index);
  void clear();

  Items::const_iterator begin() const;
  Items::const_iterator end() const;
  // Equal for handles that share one list.
  const void* identity() const { return items_.get(); }

 private:
  std::shared_ptr<Items> items_;
};

// A handle to named values, kept in the order in which they were first set. Copies share them.
class Object {
 public:
  using Entry = std::pair<std::string, Value>;
  using Entries = std::vector<Entry>;

  Object();
  Object(std::initializer_list<Entry> entries);
  // Like setting each in turn, but without a search for each.
  static Object of(Entries entries);

  std::size_t size() const;
  bool empty() const;
  // Whether the key is present, even with undefined or null as its value.
  bool has(std::string_view key) const;
  // Undefined for a missing key.
  Value operator[](std::string_view key) const;

  void set(std::string_view key, Value value);
  void erase(std::string_view key);
  void clear();

  Entries::const_iterator begin() const;
  Entries::const_iterator end() const;
  // Equal for handles that share one set of entries.
  const void* identity() const { return entries_.get(); }

 private:
  std::shared_ptr<Entries> entries_;
};

// Records come from disk and from the network, so every getter tolerates a value of another type
// and answers with its fallback.
class Value {
 public:
  enum class Type { Undefined, Null, Bool, Int, Real, Text, Array, Object };

  Value() = default;
  Value(std::nullptr_t) : data_(nullptr) {}
  Value(bool flag) : data_(flag) {}
  Value(int number) : data_(number) {}
  Value(double number) : data_(number) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(Array array) : data_(std::move(array)) {}
  Value(Object object) : data_(std::move(object)) {}

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  // Neither undefined nor null.
  bool exists() const { return !isUndefined() && !isNull(); }
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Int; }
  bool isNumber() const { return isInt() || type() == Type::Real; }
  bool isText() const { return type() == Type::Text; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  bool asBool(bool fallback = false) const;
  // A real is truncated; one that no int can hold gives the fallback.
  int asInt(int fallback = 0) const;
  double asReal(double fallback = 0) const;
  std::string asText(std::string_view fallback = {}) const;
  // The shared handle, or a new empty one that belongs to nothing.
  Array asArray() const;
  Object asObject() const;

  // Looks into an object or an array; undefined for anything else, so look-ups can be chained.
  Value operator[](std::string_view key) const;
  Value operator[](std::ptrdiff_t index) const;

  // A deep copy. What was shared inside the original is shared inside the copy.
  Value clone() const;

 private:
  std::variant<std::monostate, std::nullptr_t, bool, int, double, std::string, Array, Object> data_;
};

// Compares contents: 1 equals 1.0, and the order of an object's keys does not matter.
bool operator==(const Value& left, const Value& right);

// For people: `7`, `true`, `English`, `[1,2]`, `{a:1}`, `undefined`.
std::string toString(const Value& value);

template <class Range>
Array Array::of(const Range& range) {
  Array array;
  for (const auto& item : range) array.push(item);
  return array;
}

}  // namespace record
