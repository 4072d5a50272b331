// The markers and flag bits that the AMF3 reader and writer share.
#pragma once

#include <cstdint>

namespace record::amf3 {

// The first byte of every value.
enum class Marker : std::uint8_t {
  Undefined,
  Null,
  False,
  True,
  Integer,
  Double,
  String,
  XmlDocument,
  Date,
  Array,
  Object,
  Xml,
  ByteArray,
  IntVector,
  UintVector,
  DoubleVector,
  ObjectVector,
  Dictionary,
};

constexpr int kMaxInteger = (1 << 28) - 1;
constexpr int kMinInteger = -(1 << 28);
constexpr std::uint32_t kU29Mask = (1U << 29) - 1;

// A header with this bit is followed by its value, and its other bits are a length. Without it
// they are the number of a value that came before.
constexpr std::uint32_t kInline = 1;

// Further bits in the header of an object. Its traits are its class name and its sealed keys.
constexpr std::uint32_t kInlineTraits = 2;
constexpr std::uint32_t kExternalizable = 4;
constexpr std::uint32_t kDynamic = 8;
constexpr int kTraitsNumberShift = 2;
constexpr int kSealedCountShift = 4;

}  // namespace record::amf3
