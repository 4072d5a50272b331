// Reads AMF3, trusting no length and no reference in it.
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

#include "record/Amf3.h"
#include "record/Amf3Format.h"
#include "record/Budget.h"

namespace record {
namespace {

using namespace amf3;

// Writers store the items after a gap in an array under their index as a name.
std::optional<std::size_t> asIndex(const std::string& key) {
  // A failed or overflowing parse leaves 0, which then differs from the key. Comparing the text
  // also refuses "07" and "3x", and 16 bits end the indexes at 65535, which bounds the gap that
  // one name can open.
  std::uint16_t index = 0;
  std::from_chars(key.data(), key.data() + key.size(), index);
  return std::to_string(index) == key ? std::optional<std::size_t>(index) : std::nullopt;
}

// Reads one document by recursive descent. Strings and keys stay views into the input until text()
// copies them, so the input must outlive the reader.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : size_(bytes.size()), rest_(bytes) {}

  Value document() {
    Value root = value();
    if (!rest_.empty()) fail("bytes follow the value");
    return root;
  }

 private:
  struct Traits {
    std::vector<std::string_view> sealedKeys;
    bool dynamic = false;
  };

  [[noreturn]] void fail(std::string_view what) const {
    throw FormatError(fmt::format("AMF3, byte {}: {}", size_ - rest_.size(), what));
  }

  std::string_view take(std::size_t count) {
    // Every read passes through here, so a false length is refused before anything is copied.
    if (count > rest_.size()) fail("the data ends too early");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <typename Unsigned>
  Unsigned bigEndian() {
    Unsigned number = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from spreading its sign over the
    // higher bits.
    for (const unsigned char part : take(sizeof number)) number = number << 8 | part;
    return number;
  }

  std::uint8_t byte() { return bigEndian<std::uint8_t>(); }
  double real() { return std::bit_cast<double>(bigEndian<std::uint64_t>()); }

  // Up to three bytes of seven bits, each flagging that another follows, then one of eight.
  std::uint32_t u29() {
    // The bytes 81 00 give 1 << 7 | 0 = 128. The longest form has 3 * 7 + 8 = 29 bits.
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t part = byte();
      number = number << 7 | (part & 0x7F);
      if (part < 0x80) return number;
    }
    return number << 8 | byte();
  }

  template <typename Entry>
  const Entry& earlier(const std::vector<Entry>& table, std::size_t number) const {
    if (number >= table.size()) fail("a reference to nothing");
    return table[number];
  }

  std::string_view string() {
    const std::uint32_t header = u29();
    if (!(header & kInline)) return earlier(strings_, header >> 1);
    const std::string_view bytes = take(header >> 1);
    // The empty string takes no number. Storing it would shift every later reference.
    if (!bytes.empty()) strings_.push_back(bytes);
    return bytes;
  }

  std::string text(std::string_view bytes) {
    // Charged at each use, since a string stored once may be copied many times by reference.
    budget_.spendText(bytes.size());
    return std::string(bytes);
  }

  Value value() {
    const auto marker = static_cast<Marker>(byte());
    switch (marker) {
      case Marker::Undefined: return {};
      case Marker::Null: return nullptr;
      case Marker::False: return false;
      case Marker::True: return true;
      // Shifting by 3 moves bit 28 to the top of the int, and shifting back spreads it: 0x1FFFFFFF
      // becomes -8, then -1.
      case Marker::Integer: return static_cast<int>(u29() << 3) >> 3;  // bit 28 is the sign
      case Marker::Double: return real();
      case Marker::String: return text(string());
      default: return shareable(marker);
    }
  }

  Value shareable(Marker marker) {
    // Must come before the later switches, whose default cases take whatever is left for a vector.
    if (marker > Marker::Dictionary) fail("an unknown type");
    const std::uint32_t header = u29();
    if (!(header & kInline)) return reference(header >> 1);
    const std::size_t number = shared_.size();
    // The slot is taken before the contents are read, because numbers follow the order in which
    // values begin: an outer array is 0 and the first array in it 1.
    shared_.emplace_back();
    Value result = inlineValue(marker, header);
    // Found again by number, as nested values may have made the table grow and move.
    shared_[number] = result;
    return result;
  }

  Value reference(std::size_t number) {
    const Value& target = earlier(shared_, number);
    // No finished entry is undefined, so an undefined one is still being read further up the call
    // stack.
    if (target.isUndefined()) fail("a value contains itself");
    // The contents count again for each reference. Otherwise arrays that each refer twice to the
    // one before would double at every level, and twenty levels would stand for a million values.
    budget_.spendContents(target, depth_);
    return target;
  }

  Value inlineValue(Marker marker, std::uint32_t header) {
    if (marker == Marker::Date) return real();
    if (marker == Marker::XmlDocument || marker == Marker::Xml || marker == Marker::ByteArray) {
      return text(take(header >> 1));
    }
    // Checked before descending, so that deep nesting ends in an error and not in an exhausted
    // stack.
    Budget::checkDepth(++depth_);
    Value result = container(marker, header);
    --depth_;
    return result;
  }

  Value container(Marker marker, std::uint32_t header) {
    switch (marker) {
      // An object alone gets the whole header, since its further bits describe the traits.
      case Marker::Object: return object(traits(header));
      case Marker::Array: return array(header >> 1);
      case Marker::Dictionary: return dictionary(header >> 1);
      default: return vector(marker, header >> 1);
    }
  }

  // A header of 27 is 16 + 8 + 2 + 1: inline, with inline traits, dynamic, and 27 >> 4 = 1 sealed
  // key. A header of 5 lacks the traits bit and means traits number 5 >> 2 = 1. Returned by value,
  // because objects nested in this one may make the table grow while its keys are in use.
  Traits traits(std::uint32_t header) {
    if (!(header & kInlineTraits)) return earlier(traits_, header >> kTraitsNumberShift);
    if (header & kExternalizable) fail("an externalizable object");
    const std::size_t sealedCount = header >> kSealedCountShift;
    budget_.checkKeys(sealedCount);
    // Read though unused: it moves past the bytes, and the name may take a number in the string
    // table.
    string();  // the class name
    Traits traits{.dynamic = (header & kDynamic) != 0};
    for (std::size_t i = 0; i < sealedCount; ++i) traits.sealedKeys.push_back(string());
    return traits_.emplace_back(std::move(traits));
  }

  void add(Object::Entries& entries, std::string_view key, Value item) {
    budget_.checkKeys(entries.size() + 1);
    budget_.spendValues(1);
    entries.emplace_back(text(key), std::move(item));
  }

  void addNamedValues(Object::Entries& entries) {
    // An empty name ends the list. The key is read before its value, as the format orders them.
    for (std::string_view key = string(); !key.empty(); key = string()) add(entries, key, value());
  }

  Object object(const Traits& traits) {
    Object::Entries entries;
    // Sealed values come without names, in the order of the keys in the traits.
    for (const std::string_view key : traits.sealedKeys) add(entries, key, value());
    if (traits.dynamic) addNamedValues(entries);
    return Object::of(std::move(entries));
  }

  Value array(std::size_t denseCount) {
    Object::Entries named;
    // The named items precede the dense ones in the data, so they are read before the kind of
    // result is known.
    addNamedValues(named);
    if (!std::ranges::all_of(named, [](auto& entry) { return asIndex(entry.first).has_value(); })) {
      // One name that is no index makes the whole an object, with the dense items under "0", "1"
      // and so on.
      for (std::size_t i = 0; i < denseCount; ++i) add(named, std::to_string(i), value());
      return Object::of(std::move(named));
    }
    Array items;
    budget_.spendValues(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i) items.push(value());
    for (auto& [key, item] : named) {
      const std::size_t index = *asIndex(key);
      // The item itself was paid for in add(); this pays for the gap. With three dense items and
      // the name "5", that is 5 - 3 = 2.
      if (index > items.size()) budget_.spendValues(index - items.size());
      items.set(index, std::move(item));
    }
    return items;
  }

  Array vector(Marker marker, std::size_t count) {
    byte();                                        // whether its length is fixed
    if (marker == Marker::ObjectVector) string();  // the class of its items
    Array items;
    // Charged for the claimed count before any item is read.
    budget_.spendValues(count);
    for (std::size_t i = 0; i < count; ++i) items.push(vectorItem(marker));
    return items;
  }

  Value vectorItem(Marker marker) {
    switch (marker) {
      case Marker::IntVector: return static_cast<int>(bigEndian<std::uint32_t>());
      // A double, since the upper half of the unsigned range does not fit an int.
      case Marker::UintVector: return static_cast<double>(bigEndian<std::uint32_t>());
      case Marker::DoubleVector: return real();
      default: return value();
    }
  }

  Object dictionary(std::size_t count) {
    byte();  // whether its keys are weak
    Object::Entries entries;
    for (std::size_t i = 0; i < count; ++i) {
      // A key may be any value and is turned into text. Reading it in a statement of its own keeps
      // it ahead of its value, as arguments have no fixed order.
      const std::string key = toString(value());
      add(entries, key, value());
    }
    return Object::of(std::move(entries));
  }

  std::size_t size_;
  std::string_view rest_;
  std::size_t depth_ = 0;
  Budget budget_;
  std::vector<std::string_view> strings_;
  std::vector<Traits> traits_;
  std::vector<Value> shared_;  // undefined while a value is still being read
};

}  // namespace

// Each call gets a new reader, so reference numbers and the budget start afresh.
Value fromAmf3(std::string_view bytes) { return Reader(bytes).document(); }

}  // namespace record
