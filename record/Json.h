// JSON, the format of the cloud saved game.
#pragma once

#include <string>
#include <string_view>

#include "record/FormatError.h"
#include "record/Value.h"

namespace record {

// One line of UTF-8. What is shared is written each time it appears. A key whose value is undefined
// is left out; undefined elsewhere, and a number that is not finite, become null. Throws
// FormatError for a value that contains itself or is over the Budget.
std::string toJson(const Value& value);

// A number without a fraction becomes an int if one can hold it. Throws FormatError.
Value fromJson(std::string_view text);

}  // namespace record
