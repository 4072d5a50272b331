// The main record as the cloud holds it.
#include "services/CloudCopy.h"

#include <limits>

#include "platform/Log.h"
#include "record/Budget.h"
#include "record/Json.h"
#include "shell/Levels.h"
#include "shell/SaveStore.h"

namespace services {
namespace {

bool isCountUpTo(const record::Value& count, int most) {
  return !count.exists() || (count.isNumber() && count.asReal() >= 0 && count.asReal() <= most);
}

int completedLevels(const record::Value& save) {
  int count = 0;
  for (int level = 1; level <= shell::kReleasedLevels; ++level) {
    count += save["completed"][shell::gameKey(level)].asBool();
  }
  return count;
}

// Throws FormatError unless the game can live on with this save.
void checkUsable(const record::Value& save) {
  if (!shell::SaveStore::isValidSave(save)) throw record::FormatError("it is no saved game");
  if (!isCountUpTo(save["totalCoins"], std::numeric_limits<int>::max())) {
    throw record::FormatError("its coins are no count");
  }
  // It would win against a save that really has those levels.
  if (!isCountUpTo(save["LearderValue"], completedLevels(save))) {
    throw record::FormatError("it claims levels that it does not hold");
  }
  record::Budget::checkRoomToGrow(save);
}

}  // namespace

std::optional<CloudCopy> CloudCopy::parse(std::string_view json) {
  try {
    const record::Value save = record::fromJson(json);
    checkUsable(save);
    CloudCopy copy{save.asObject(), {save["LearderValue"].asInt(), save["totalCoins"].asInt()}};
    // A restore skips absent keys, which would leave this device's levels standing until it ends.
    copy.record.set("completed", save["completed"].asObject());
    copy.record.set("LearderValue", copy.progress.levels);
    return copy;
  } catch (const record::FormatError& error) {
    platform::log("cannot use the cloud's saved game: {}", error.what());
    return std::nullopt;
  }
}

std::optional<std::string> CloudCopy::write(const record::Object& mainRecord) {
  record::Object save = record::Object::of({mainRecord.begin(), mainRecord.end()});
  // A first run can sign in before the title has marked its save as valid.
  if (!shell::SaveStore::isValidSave(save)) save.set("tcoin", save["totalCoins"].asInt());
  try {
    checkUsable(save);
    return record::toJson(save);
  } catch (const record::FormatError& error) {
    platform::log("cannot upload the saved game: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace services
