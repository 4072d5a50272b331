// Typed fields whose changes go through to the main record.
#include "shell/Saved.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "shell/Levels.h"

namespace shell {
namespace {

using record::Value;

// A stored value of another kind is converted rather than refused: older saves rely on it.
double numberOf(const Value& stored) {
  // A bool counts as 0 or 1, and a value that is neither bool, text nor number falls back to NaN,
  // which each caller has to handle.
  if (stored.isBool()) return stored.asBool();
  if (!stored.isText()) return stored.asReal(NAN);
  const std::string text = stored.asText();
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12" gives 12, but "12px" leaves `end` at the "p" and gives
  // NaN.
  return *end == '\0' ? number : NAN;
}

template <class T>
T convert(const Value& stored) {
  const double number = numberOf(stored);
  if constexpr (std::is_same_v<T, std::string>) {
    return toString(stored);
  } else if constexpr (std::is_same_v<T, bool>) {
    // Text is judged by its length alone, so "0" and "false" both restore as true.
    if (stored.isText()) return !stored.asText().empty();
    return stored.isArray() || stored.isObject() || (number != 0 && !std::isnan(number));
  } else if constexpr (std::is_same_v<T, double>) {
    return number;
  } else {
    // The remainder by 2^32 keeps the cast to 64 bits in range, and narrowing then wraps:
    // 4294967301 becomes 5, and 3000000000 becomes -1294967296 in an `int`. A fraction is cut off,
    // and NaN or infinity gives 0.
    constexpr double kWrap = 0x1p32;
    if (!std::isfinite(number)) return 0;
    return static_cast<T>(static_cast<std::int64_t>(std::fmod(number, kWrap)));
  }
}

template <class T>
Value toValue(const T& value) {
  if constexpr (std::is_same_v<T, std::uint32_t>) {
    // A count above the range of `int`, such as 3000000000, is stored as a double so that it stays
    // positive.
    return std::in_range<int>(value) ? Value(static_cast<int>(value))
                                     : Value(static_cast<double>(value));
  } else {
    return value;
  }
}

}  // namespace

void MainRecord::restoreFields() {
  for (SavedField* field : fields_) {
    const Value stored = sharedobj3[field->key_];
    if (field->flow_ != Flow::StoredOnly && stored.exists()) field->restore(stored);
  }
}

SavedField::SavedField(MainRecord* owner, std::string key, Flow flow)
    : owner_(*owner), key_(std::move(key)), flow_(flow) {
  // The owner keeps this bare pointer and nothing takes it out again, so a field must stay at its
  // address for as long as the owner restores. Fields are restored in the order of their
  // construction.
  owner_.fields_.push_back(this);
}

void SavedField::put(Value value) {
  if (flow_ != Flow::RestoredOnly) owner_.sharedobj3.set(key_, std::move(value));
}

template <class T>
Saved<T>& Saved<T>::operator=(T value) {
  value_ = std::move(value);
  put(toValue(value_));
  return *this;
}

template <class T>
void Saved<T>::restore(const Value& stored) {
  value_ = convert<T>(stored);
  // The default goes through the assignment, so for a `Both` field it also replaces the bad value
  // in the record. A value that passes is not put back, and the record keeps its stored form until
  // the next assignment.
  if (check_ && !check_(value_)) *this = initial_;
}

template class Saved<bool>;
template class Saved<int>;
template class Saved<std::uint32_t>;
template class Saved<double>;
template class Saved<std::string>;

SavedList::SavedList(MainRecord* owner, std::string key, record::Array initial, Check check,
                     Flow flow)
    : SavedField(owner, std::move(key), flow), items_(std::move(initial)), check_(check) {}

SavedList& SavedList::operator=(record::Array items) {
  items_ = std::move(items);
  put(items_);
  return *this;
}

void SavedList::push(Value item) {
  items_.push(std::move(item));
  put(items_);
}

void SavedList::add(const Value& item) {
  if (!contains(item)) push(item);
}

void SavedList::pop() {
  items_.removeAt(std::ssize(items_) - 1);
  put(items_);
}

void SavedList::set(int index, Value item) {
  items_.set(index, std::move(item));
  put(items_);
}

void SavedList::restore(const Value& stored) {
  if (!stored.isArray()) return;
  // A copy, since a record may hold one array under two keys.
  record::Array kept;
  // Assigning the filtered copy also puts it into the record unless the field is `RestoredOnly`,
  // so dropped entries disappear there too.
  for (const Value& item : stored.asArray()) {
    if (!check_ || check_(item)) kept.push(item);
  }
  *this = kept;
}

SavedLevelSet::SavedLevelSet(MainRecord* owner, std::string key)
    : SavedField(owner, std::move(key), Flow::Both) {}

bool SavedLevelSet::contains(int level) const { return levels_[gameKey(level)].asBool(); }

int SavedLevelSet::count(int first, int last) const {
  int found = 0;
  // Both ends are included, and a `first` above `last` gives 0.
  for (int level = first; level <= last; ++level) found += contains(level);
  return found;
}

void SavedLevelSet::add(int level) {
  levels_.set(gameKey(level), true);
  put(levels_);
}

void SavedLevelSet::restore(const Value& stored) {
  // Unlike a list, the set is taken unfiltered and not put back; a value of another kind leaves
  // the current set.
  if (stored.isObject()) levels_ = stored.asObject();
}

}  // namespace shell
