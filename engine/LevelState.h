// The level's record, which is its whole saved state and is shared with the shell.
#pragma once

#include <string>
#include <string_view>

#include "engine/RootAccess.h"
#include "engine/Variable.h"
#include "record/Value.h"

namespace engine {

class LevelState {
 public:
  explicit LevelState(RootAccess& shell) : shell_(shell) {}

  // Takes the shell's record; one without a game in progress is discarded.
  void fcall(const record::Value& levelRecord);
  // Replaces the record by an empty one and has the shell store that.
  void clean();
  void store() { shell_.storeData1(data_); }

  const record::Object& data() const { return data_; }
  record::Value get(std::string_view key) const { return data_[key]; }
  void set(std::string_view key, record::Value value) { data_.set(key, std::move(value)); }
  Variable counter(std::string key) { return {*this, std::move(key), Variable::Type::Counter}; }
  Variable flag(std::string key) { return {*this, std::move(key), Variable::Type::Flag}; }

  // What the record holds now, to be put back in place of whatever is written meanwhile. The
  // record stays the very object that the shell holds.
  record::Object::Entries copy() const { return {data_.begin(), data_.end()}; }
  void putBack(const record::Object::Entries& entries) {
    data_.clear();
    for (const auto& [key, value] : entries) data_.set(key, value);
  }

  bool inProgress() const { return data_.has("saved"); }
  void markInProgress() { set("saved", "saved"); }

 private:
  RootAccess& shell_;
  record::Object data_;
};

}  // namespace engine
