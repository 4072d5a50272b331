// The limits that every record read or written keeps to.
#pragma once

#include <cstddef>

#include "record/Value.h"

namespace record {

// A few bytes of references can stand for an endless or enormous value, so what is shared counts
// each time it appears. Whatever stays within a budget is safe to compare, copy, print and destroy.
// Going over it throws FormatError. A full saved game uses a fraction of each limit.
class Budget {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxValues = 500'000;
  static constexpr std::size_t kMaxTextBytes = 8 << 20;
  static constexpr std::size_t kMaxKeysPerObject = 4096;

  // Throws unless the value keeps to half of the limits on values, text and keys. One that came
  // closer could be read, but no longer be written once something had been added to it.
  static void checkRoomToGrow(const Value& value);
  static void checkDepth(std::size_t depth);

  void checkKeys(std::size_t count) const;
  void spendValues(std::size_t count);
  void spendText(std::size_t bytes);
  // Spends on all that is inside a value which lies within `depth` arrays and objects.
  void spendContents(const Value& value, std::size_t depth = 0);

 private:
  std::size_t values_ = kMaxValues;
  std::size_t textBytes_ = kMaxTextBytes;
  std::size_t keysPerObject_ = kMaxKeysPerObject;
};

}  // namespace record
