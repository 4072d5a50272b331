// Counts a record against its limits.
#include "record/Budget.h"

#include "record/FormatError.h"

namespace record {

// Charges a value against three allowances: spendContents walks it and hands each part to the
// checks, which throw at the first excess. Values and text run down over the whole walk, while
// depth and keys are tested per container. checkRoomToGrow does the same walk with a halved
// budget, so 250,000 values pass and 250,001 do not; depth keeps its full limit.
void Budget::checkRoomToGrow(const Value& value) {
  Budget half;
  half.values_ /= 2;
  half.textBytes_ /= 2;
  half.keysPerObject_ /= 2;
  half.spendContents(value);
}

void Budget::checkDepth(std::size_t depth) {
  if (depth > kMaxDepth) throw FormatError("the record is nested too deeply");
}

void Budget::checkKeys(std::size_t count) const {
  if (count > keysPerObject_) throw FormatError("an object of the record has too many keys");
}

void Budget::spendValues(std::size_t count) {
  if (count > values_) throw FormatError("the record holds too many values");
  values_ -= count;
}

void Budget::spendText(std::size_t bytes) {
  if (bytes > textBytes_) throw FormatError("the record holds too much text");
  textBytes_ -= bytes;
}

void Budget::spendContents(const Value& value, std::size_t depth) {
  if (value.isText()) {
    spendText(value.asText().size());
  } else if (value.isArray()) {
    const Array array = value.asArray();
    // Tested before going deeper, so an array that contains itself ends in an exception, at level
    // 65 at the latest.
    checkDepth(depth + 1);
    spendValues(array.size());
    for (const Value& item : array) spendContents(item, depth + 1);
  } else if (value.isObject()) {
    const Object object = value.asObject();
    checkDepth(depth + 1);
    checkKeys(object.size());
    spendValues(object.size());
    for (const auto& [key, item] : object) {
      spendText(key.size());
      spendContents(item, depth + 1);
    }
  }
}

}  // namespace record
