// Writes AMF3, with references wherever the format has them.
#include <bit>
#include <optional>
#include <unordered_map>

#include "record/Amf3.h"
#include "record/Amf3Format.h"
#include "record/Budget.h"

namespace record {
namespace {

using namespace amf3;

class Writer {
 public:
  std::string document(const Value& root) && {
    value(root);
    return std::move(bytes_);
  }

 private:
  void byte(std::uint8_t bits) { bytes_ += static_cast<char>(bits); }
  void mark(Marker marker) { byte(static_cast<std::uint8_t>(marker)); }

  // Up to three bytes of seven bits, each flagging that another follows, then one of eight.
  void u29(std::uint32_t number) {
    const bool fourBytes = number >= 1U << 21;
    const std::uint32_t head = number >> (fourBytes ? 8 : 7);
    if (fourBytes) byte(head >> 14 | 0x80);
    if (head >= 1U << 7) byte(head >> 7 | 0x80);
    if (head > 0) byte(head | 0x80);
    byte(fourBytes ? number : number & 0x7F);
  }

  // Numbers `key` in its table if it is new, else writes the reference to it and says so.
  template <typename Key>
  bool referTo(std::unordered_map<Key, std::uint32_t>& table, const Key& key) {
    const auto [entry, isNew] = table.try_emplace(key, table.size());
    if (!isNew) u29(entry->second << 1);
    return !isNew;
  }

  void string(const std::string& text) {
    if (!text.empty() && referTo(strings_, text)) return;
    u29(text.size() << 1 | kInline);
    bytes_ += text;
  }

  void value(const Value& item) {
    switch (item.type()) {
      case Value::Type::Undefined: return mark(Marker::Undefined);
      case Value::Type::Null: return mark(Marker::Null);
      case Value::Type::Bool: return mark(item.asBool() ? Marker::True : Marker::False);
      case Value::Type::Int: return integer(item.asInt());
      case Value::Type::Real: return real(item.asReal());
      case Value::Type::Text: mark(Marker::String); return string(item.asText());
      case Value::Type::Array: return array(item.asArray());
      case Value::Type::Object: return object(item.asObject());
    }
  }

  void integer(int number) {
    if (number < kMinInteger || number > kMaxInteger) return real(number);
    mark(Marker::Integer);
    u29(number & kU29Mask);
  }

  void real(double number) {
    mark(Marker::Double);
    const auto bits = std::bit_cast<std::uint64_t>(number);
    for (int shift = 56; shift >= 0; shift -= 8) byte(bits >> shift);
  }

  void array(const Array& items) {
    mark(Marker::Array);
    if (referTo(shared_, items.identity())) return;
    u29(items.size() << 1 | kInline);
    string("");  // no named members
    for (const Value& item : items) value(item);
  }

  void object(const Object& entries) {
    mark(Marker::Object);
    if (referTo(shared_, entries.identity())) return;
    if (entries.has("")) {
      // The empty key ends the dynamic members, so it can only be a sealed one.
      inlineTraits(1);
      string("");
      value(entries[""]);
    } else if (plainTraits_) {
      u29(*plainTraits_ << kTraitsNumberShift | kInline);
    } else {
      plainTraits_ = inlineTraits(0);
    }
    for (const auto& [key, item] : entries) {
      if (key.empty()) continue;
      string(key);
      value(item);
    }
    string("");
  }

  // Opens the traits of a dynamic object without a class, and returns their number.
  std::uint32_t inlineTraits(std::uint32_t sealedCount) {
    u29(sealedCount << kSealedCountShift | kDynamic | kInlineTraits | kInline);
    string("");
    return traitsCount_++;
  }

  std::string bytes_;
  std::unordered_map<std::string, std::uint32_t> strings_;
  std::unordered_map<const void*, std::uint32_t> shared_;
  std::uint32_t traitsCount_ = 0;
  std::optional<std::uint32_t> plainTraits_;
};

}  // namespace

std::string toAmf3(const Value& value) {
  Budget().spendContents(value);  // this also keeps every length within 29 bits
  return Writer().document(value);
}

}  // namespace record
