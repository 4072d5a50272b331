// The main record as the cloud holds it.
#include "services/CloudCopy.h"

#include <limits>

#include "platform/Log.h"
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

// A copy that claims more levels than it holds would win against a save that really has them.
bool isWhole(const record::Value& save) {
  return shell::SaveStore::isValidSave(save) &&
         isCountUpTo(save["totalCoins"], std::numeric_limits<int>::max()) &&
         isCountUpTo(save["LearderValue"], completedLevels(save));
}

}  // namespace

std::optional<CloudCopy> CloudCopy::parse(std::string_view json) {
  try {
    const record::Value save = record::fromJson(json);
    if (!isWhole(save)) throw record::FormatError("it is no whole saved game");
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
    return record::toJson(save);
  } catch (const record::FormatError& error) {
    platform::log("cannot encode the saved game: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace services
