// Any bytes are either refused or give a record that survives being saved again.
#include <cstdint>
#include <cstdlib>

#include "record/Amf3.h"
#include "record/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  record::Value value;
  try {
    value = record::fromAmf3({reinterpret_cast<const char*>(data), size});
  } catch (const record::FormatError&) {
    return 0;
  }
  // Bytes are compared because NaN does not equal itself.
  const std::string saved = record::toAmf3(value);
  if (record::toAmf3(record::fromAmf3(saved)) != saved) std::abort();
  record::fromJson(record::toJson(value));
  return 0;
}
