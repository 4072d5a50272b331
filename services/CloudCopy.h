// The main record as the cloud holds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/Value.h"

namespace services {

// What the player is shown of a save.
struct Progress {
  int levels = 0;
  int coins = 0;
};

struct CloudCopy {
  // Nothing unless the text is a whole saved game.
  static std::optional<CloudCopy> parse(std::string_view json);
  // Nothing for a record that `parse` would refuse, since such a copy is never replaced.
  static std::optional<std::string> write(const record::Object& mainRecord);

  record::Object record;
  Progress progress;  // a count that the copy lacks is 0
};

}  // namespace services
