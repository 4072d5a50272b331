// What changed between two stacks of layers.
#include "stage/Layer.h"

#include <algorithm>

namespace stage {
namespace {

using platform::Area;

// Each area costs a walk through the whole stack.
constexpr std::size_t kMaxAreas = 12;

void addDamage(std::vector<Area>& areas, Area area) {
  const auto mustJoin = [&](const Area& other) {
    return areas.size() == kMaxAreas || other.overlaps(area);
  };
  for (auto other = areas.begin();
       (other = std::ranges::find_if(areas, mustJoin)) != areas.end();) {
    area = area.united(*other);
    areas.erase(other);
  }
  areas.push_back(area);
}

}  // namespace

std::vector<Area> damageBetween(std::span<const Layer> before, std::span<const Layer> after) {
  std::vector<Area> areas;
  // Layers are matched in order only, so one that was raised or lowered counts as changed.
  auto unmatched = before.begin();
  for (const Layer& layer : after) {
    const auto match = std::find(unmatched, before.end(), layer);
    if (match == before.end()) {
      addDamage(areas, layer.shown);
      continue;
    }
    for (; unmatched != match; ++unmatched) addDamage(areas, unmatched->shown);
    ++unmatched;
  }
  for (; unmatched != before.end(); ++unmatched) addDamage(areas, unmatched->shown);
  return areas;
}

}  // namespace stage
