// Converts between record values and JSON text, by way of nlohmann-json.
#include "record/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "record/Budget.h"

namespace record {
namespace {

using Json = nlohmann::json;

// Leaves quoting and escaping to the library. Non-ASCII characters stay as they are, and invalid
// UTF-8 turns into U+FFFD, where the default handler would throw.
void writeText(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(std::string& out, const Value& value) {
  const char* separator = "";
  if (value.isArray()) {
    out += '[';
    // The exchange yields an empty string for the first item and a comma from then on.
    for (const Value& item : value.asArray()) write(out += std::exchange(separator, ","), item);
    out += ']';
  } else if (value.isObject()) {
    out += '{';
    for (const auto& [key, item] : value.asObject()) {
      // Skipped before the separator is exchanged, so leaving out the first key leaves no stray
      // comma.
      if (item.isUndefined()) continue;
      writeText(out += std::exchange(separator, ","), key);
      write(out += ':', item);
    }
    out += '}';
  } else if (value.isText()) {
    writeText(out, value.asText());
  } else if (value.exists() && std::isfinite(value.asReal())) {
    // Bools come here too: asReal answers 0 for them, which is finite, and toString gives `true`
    // or `false`.
    out += toString(value);
  } else {
    out += "null";
  }
}

// Builds the value as the parser goes, so that an oversized one is stopped before it is in memory.
class Builder : public Json::json_sax_t {
 public:
  Value result;

  bool null() override { return add(nullptr); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(std::int64_t number) override { return addNumber(number); }
  bool number_unsigned(std::uint64_t number) override { return addNumber(number); }
  bool number_float(double number, const std::string&) override { return addNumber(number); }
  bool binary(binary_t&) override { return false; }

  bool string(std::string& text) override {
    budget_.spendText(text.size());
    return add(text);
  }

  bool key(std::string& name) override {
    budget_.spendText(name.size());
    // The new key is not in the list yet, hence the 1. Repeated keys count each time, as
    // Object::of merges them only when the object closes.
    budget_.checkKeys(open_.back().size() + 1);
    open_.back().emplace_back(name, Value());
    return true;
  }

  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return open(); }
  // close() takes the finished object off the stack first, so add() files it in its parent, or in
  // `result` if none is open.
  bool end_object() override { return add(Object::of(close())); }

  bool end_array() override {
    Array items;
    for (auto& [noKey, item] : close()) items.push(std::move(item));
    return add(items);
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw FormatError(fmt::format("JSON, byte {}: the text is malformed", position));
  }

 private:
  bool open() {
    Budget::checkDepth(open_.size() + 1);
    open_.emplace_back();
    return true;
  }

  Object::Entries close() {
    Object::Entries entries = std::move(open_.back());
    open_.pop_back();
    return entries;
  }

  bool addNumber(double number) {
    // asInt cuts off the fraction and answers 0 if no int can hold the number. So 7.0 equals 7 and
    // becomes an int, while 2.5 against 2 and 3e9 against 0 stay real.
    const int whole = Value(number).asInt();
    return add(whole == number ? Value(whole) : Value(number));
  }

  bool add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
      return true;
    }
    budget_.spendValues(1);
    Object::Entries& entries = open_.back();
    // In an object, key() has just left an undefined entry, which is filled here. In an array the
    // last entry already has its value, so a new one with an empty key is appended.
    if (entries.empty() || !entries.back().second.isUndefined()) entries.emplace_back();
    entries.back().second = std::move(value);
    return true;
  }

  Budget budget_;
  // The arrays and objects not yet closed. JSON has no undefined: it marks a key awaiting its
  // value.
  std::vector<Object::Entries> open_;
};

}  // namespace

std::string toJson(const Value& value) {
  // Must come before write(), which recurses with no limit of its own.
  Budget().spendContents(value);
  std::string text;
  write(text, value);
  return text;
}

Value fromJson(std::string_view text) {
  // The parser would take a zero byte for the end and overlook what follows.
  if (text.find('\0') != text.npos) throw FormatError("JSON: the text holds a zero byte");
  Builder builder;
  // The result flag can be ignored because malformed text and exceeded limits leave the builder as
  // exceptions.
  Json::sax_parse(text, &builder);
  return builder.result;
}

}  // namespace record
