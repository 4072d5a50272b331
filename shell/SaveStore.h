// The main save file and the thirty range files that hold the levels' records.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "record/Value.h"

namespace platform {
class Storage;
}

namespace shell {

class SharedState;

// A write replaces a whole file or leaves it as it was. A failed one is logged and otherwise
// ignored: the next write tries again. A file that cannot be read is set aside, not overwritten.
class SaveStore {
 public:
  static constexpr std::string_view kMainFile = "Tessivar2020.conf";

  // Reads the range files, and creates those that are missing.
  SaveStore(platform::Storage& storage, SharedState& state);

  // Reads the main file and restores the state from it if it is a valid save.
  void readMainFile();
  // Writes the main file, and gives whether it holds the state now.
  bool MainStorage();

  // Whether `record` is a whole saved game.
  static bool isValidSave(const record::Value& record);
  // Replaces the saved game by a valid one from elsewhere, and writes it. This device's video
  // links and packages' versions stay, and with `keepLevel` the number of the level that is being
  // played stays too.
  void adopt(const record::Object& copy, bool keepLevel);

  // The level's record, shared with its range; a new empty one if it has none.
  record::Object levelRecord(int level) const;
  // Makes `levelRecord` the record of level `ssst` and writes its range: to the main file first
  // when that holds a copy of it, and then to the range file. Ignores a non-object.
  void storeData1(const record::Value& levelRecord);

 private:
  static constexpr int kRangeCount = 30;

  static int rangeOf(int level);
  static std::string rangeKey(int range);
  static std::string rangeFile(int range);

  void restore();
  bool writeMain();
  bool WriteGameData(int range);
  std::optional<record::Object> read(std::string_view file);
  // False if the file keeps what it held.
  bool write(std::string_view file, const record::Object& record);

  platform::Storage& storage_;
  SharedState& state_;
  std::array<record::Object, kRangeCount> ranges_;
};

}  // namespace shell
