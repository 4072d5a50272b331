// Typed fields whose changes go through to the main record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "record/Value.h"

namespace shell {

class SavedField;

// The record that is written to the main save file, and the fields that are bound to its keys.
class MainRecord {
 public:
  MainRecord() = default;
  MainRecord(const MainRecord&) = delete;
  MainRecord& operator=(const MainRecord&) = delete;

  record::Object sharedobj3{{"data", record::Object()}};

 protected:
  // Gives every field the value of its key. A key that is absent or null changes nothing.
  void restoreFields();

 private:
  friend class SavedField;
  std::vector<SavedField*> fields_;
};

// Which way a field's value travels.
enum class Flow {
  Both,
  StoredOnly,    // part of the file format, but every run starts from the default
  RestoredOnly,  // taken from a record that has it, and never put into one
};

class SavedField {
 public:
  SavedField(const SavedField&) = delete;
  SavedField& operator=(const SavedField&) = delete;

  const std::string& key() const { return key_; }

 protected:
  SavedField(MainRecord* owner, std::string key, Flow flow);
  ~SavedField() = default;
  void put(record::Value value);

 private:
  friend class MainRecord;
  virtual void restore(const record::Value& stored) = 0;

  MainRecord& owner_;
  std::string key_;
  Flow flow_;
};

// A flag, number or text. It reads as a `T`, and assigning to it assigns its key. The record
// reaches the disk with the next `SaveStore::MainStorage`.
template <class T>
class Saved final : public SavedField {
 public:
  // Tells whether a restored value names something. One that does not takes the default.
  using Check = bool (*)(const T&);

  Saved(MainRecord* owner, std::string key, T initial, Flow flow = Flow::Both)
      : Saved(owner, std::move(key), std::move(initial), nullptr, flow) {}
  Saved(MainRecord* owner, std::string key, T initial, Check check, Flow flow = Flow::Both)
      : SavedField(owner, std::move(key), flow),
        value_(initial),
        initial_(initial),
        check_(check) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  Saved& operator=(T value);
  Saved& operator=(const Saved& other) { return *this = other.value_; }
  // Stops at the ends of `T`: a restored save may hold any count, and coins must not wrap round.
  Saved& operator+=(int amount) requires std::is_integral_v<T> {
    using Limits = std::numeric_limits<T>;
    const std::int64_t sum = std::int64_t{value_} + amount;
    return *this = static_cast<T>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
  }
  Saved& operator-=(int amount) requires std::is_integral_v<T> { return *this += -amount; }
  // Puts the value into the record unchanged, where a default would otherwise stay absent.
  void store() { *this = value_; }

 private:
  void restore(const record::Value& stored) override;

  T value_;
  T initial_;
  Check check_;
};

// A list that the record shares. Every change assigns its key.
class SavedList final : public SavedField {
 public:
  // Tells whether a restored entry names something. One that does not is dropped.
  using Check = bool (*)(const record::Value&);

  SavedList(MainRecord* owner, std::string key, record::Array initial = {}, Check check = nullptr,
            Flow flow = Flow::Both);

  const record::Array& items() const { return items_; }
  bool contains(const record::Value& item) const { return items_.contains(item); }

  SavedList& operator=(record::Array items);
  void push(record::Value item);
  // Appends `item` unless it is there already.
  void add(const record::Value& item);
  // Removes the last entry, if there is one.
  void pop();
  void set(int index, record::Value item);
  void clear() { *this = record::Array(); }

 private:
  void restore(const record::Value& stored) override;

  record::Array items_;
  Check check_;
};

// A set of levels, stored as an object that maps "Game<N>" to true.
class SavedLevelSet final : public SavedField {
 public:
  SavedLevelSet(MainRecord* owner, std::string key);

  bool contains(int level) const;
  // How many of the levels `first` to `last` are in the set.
  int count(int first, int last) const;
  void add(int level);

 private:
  void restore(const record::Value& stored) override;

  record::Object levels_;
};

}  // namespace shell
