// AMF3, the binary format of the save files.
#pragma once

#include <string>
#include <string_view>

#include "record/FormatError.h"
#include "record/Value.h"

namespace record {

// An array or object that appears twice is written once and read back as one. An int beyond
// 29 bits is read back as a real. Throws FormatError for a value that contains itself or is over
// the Budget: whatever is written can be read.
std::string toAmf3(const Value& value);

// Reads exactly one value, or throws FormatError. What has no type of its own here becomes the
// nearest one:
//   a date                                    its milliseconds
//   XML, a byte array                         a text
//   a vector, an array with gaps              an array
//   an instance of a class, a dictionary,
//   an array with named members               an object
// Refused are externalizable objects, whose layout only their class knows, and cycles.
Value fromAmf3(std::string_view bytes);

}  // namespace record
