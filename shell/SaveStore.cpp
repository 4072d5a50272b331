// The main save file and the thirty range files that hold the levels' records.
#include "shell/SaveStore.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "record/Amf3.h"
#include "record/FormatError.h"
#include "shell/SharedState.h"

namespace shell {
namespace {

constexpr int kRangeSize = 10;

// "1to10", "11to20" and so on; the last range also holds the odd level at the end.
std::string rangeName(int range) {
  const int last = (range + 1) * kRangeSize;
  const bool isFinal = last + kRangeSize > kReleasedLevels;
  return fmt::format("{}to{}", last - kRangeSize + 1, isFinal ? kReleasedLevels : last);
}

}  // namespace

int SaveStore::rangeOf(int level) {
  return std::clamp((level - 1) / kRangeSize, 0, kRangeCount - 1);
}
std::string SaveStore::rangeKey(int range) { return "Object" + rangeName(range); }
std::string SaveStore::rangeFile(int range) { return "File" + rangeName(range) + ".conf"; }

SaveStore::SaveStore(platform::Storage& storage, SharedState& state)
    : storage_(storage), state_(state) {
  for (int range = 0; range < kRangeCount; ++range) {
    const std::string file = rangeFile(range);
    if (const auto stored = read(file)) ranges_[range] = *stored;
    if (!storage_.exists(file)) storage_.append(file, "");
  }
}

void SaveStore::readMainFile() {
  const auto stored = read(kMainFile);
  if (!stored) return;
  state_.sharedobj3 = *stored;
  if (isValidSave(*stored)) restore();
}

bool SaveStore::MainStorage() { return writeMain(); }

bool SaveStore::writeMain() {
  record::Object& record = state_.sharedobj3;
  if (!record["data"].isObject()) record.set("data", record::Object());
  state_.totalCoins.store();
  return write(kMainFile, record);
}

bool SaveStore::isValidSave(const record::Value& record) { return record["tcoin"].exists(); }

void SaveStore::adopt(const record::Object& copy, bool keepLevel) {
  const int ssst = state_.ssst;
  const int walkNO = state_.walkNO;
  const record::Array videoLinks = state_.arrskipvideoUrl.items();
  std::array<int, kReleasedLevels + 1> versions{};
  std::array<bool, kReleasedLevels + 1> hadVersion{};
  for (int level = 1; level <= kReleasedLevels; ++level) {
    versions[level] = state_.packageVersion(level);
    hadVersion[level] = state_.sharedobj3.has(versionKey(level));
  }

  state_.sharedobj3 = copy;
  restore();

  state_.arrskipvideoUrl = videoLinks;
  // The versions tell which packages this device has cached, whatever another device has. A higher
  // one would keep a cached package from being updated, and a lower or missing one would let an
  // older package and its code back in. A level that neither record names stays unnamed.
  for (int level = 1; level <= kReleasedLevels; ++level) {
    if (hadVersion[level] || state_.sharedobj3.has(versionKey(level))) {
      state_.packageVersion(level) = versions[level];
    }
  }
  if (keepLevel) {
    state_.ssst = ssst;
    state_.walkNO = walkNO;
  }
  MainStorage();
}

// The main record's copy of a range wins over the range file.
void SaveStore::restore() {
  state_.retriveDatas1();
  for (int range = 0; range < kRangeCount; ++range) {
    const record::Value copy = state_.sharedobj3[rangeKey(range)];
    if (copy.isObject()) ranges_[range] = copy.asObject();
  }
}

record::Object SaveStore::levelRecord(int level) const {
  return ranges_[rangeOf(level)][gameKey(level)].asObject();
}

void SaveStore::storeData1(const record::Value& levelRecord) {
  const int level = state_.ssst;
  if (!levelRecord.isObject() || !isLevel(level)) return;
  const int range = rangeOf(level);
  ranges_[range].set(gameKey(level), levelRecord);
  // The main file's copy of the range wins at start, so it goes first. Stopped after it, the save
  // is whole and new; when it fails, the range file stays as old as that copy and cannot lose.
  if (WriteGameData(range)) write(rangeFile(range), ranges_[range]);
}

// A level in progress takes its range into the main record, and so into the cloud. From then on
// that copy is the one that counts, so it must never be older than the range file. False when the
// main file should hold the range and could not be written.
bool SaveStore::WriteGameData(int range) {
  const int level = state_.ssst;
  const bool inProgress =
      state_.arrWaitingRemove.contains(level) && !state_.completed.contains(level);
  if (!inProgress && !state_.sharedobj3.has(rangeKey(range))) return true;
  state_.sharedobj3.set(rangeKey(range), ranges_[range]);
  return writeMain();
}

std::optional<record::Object> SaveStore::read(std::string_view file) {
  const platform::FileContents contents = storage_.read(file);
  if (contents.missing() || (contents && contents.bytes.empty())) return std::nullopt;
  try {
    const record::Value value = record::fromAmf3(contents.bytes);
    if (value.isObject()) return value.asObject();
  } catch (const record::FormatError& error) {
    platform::log("=====catch=== {}: {}", file, error.what());
  }
  storage_.setAside(file);
  return std::nullopt;
}

bool SaveStore::write(std::string_view file, const record::Object& record) {
  try {
    return storage_.write(file, record::toAmf3(record));
  } catch (const record::FormatError& error) {
    platform::log("cannot encode {}: {}", file, error.what());
    return false;
  }
}

}  // namespace shell
