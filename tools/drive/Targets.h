// Finds clips by name, and the points at which a finger reaches them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/Stage.h"

namespace drive {

struct Target {
  stage::Clip clip;
  stage::Point point;
};

// The clips that can be seen and whose path ends in `path`, outermost first.
std::vector<stage::Clip> findShown(const stage::Stage& stage, std::string_view path);

// The point nearest to the clip's middle at which the hit test gives the clip or one inside it.
std::optional<stage::Point> reach(const stage::Stage& stage, const stage::Clip& clip);

// All that would react to a finger now.
std::vector<Target> reactingTargets(const stage::Stage& stage);

}  // namespace drive
