// The search for clips and for places to touch them, through the stage's own hit test.
#include "tools/drive/Targets.h"

#include <algorithm>

namespace drive {
namespace {

using stage::Clip;
using stage::On;
using stage::Point;

// Breadth first, so outer clips come before inner ones.
std::vector<Clip> shownClips(const stage::Stage& stage) {
  std::vector<Clip> clips{stage.root()};
  for (std::size_t index = 0; index < clips.size(); ++index) {
    for (const Clip& child : clips[index].children()) {
      if (child.visible()) clips.push_back(child);
    }
  }
  return clips;
}

// A grid over the box, from its middle outwards.
std::vector<Point> samplePoints(const stage::Rect& box) {
  constexpr int kRings = 6;
  const Point pitch = Point{box.width, box.height} * (1.0 / (2 * kRings + 1));
  std::vector<Point> points;
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      for (int column = -ring; column <= ring; ++column) {
        if (std::max(std::abs(row), std::abs(column)) != ring) continue;
        points.push_back(box.centre() + Point{column * pitch.x, row * pitch.y});
      }
    }
  }
  return points;
}

bool listens(const Clip& clip) { return clip.listens(On::Press) || clip.listens(On::Click); }

// A clip that only gathers the taps of what is in it is no target of its own.
bool reacts(const Clip& clip) {
  if (!clip.handCursor() && !clip.isHotSpot()) {
    const stage::Rect box = clip.bounds();
    const bool fillsStage =
        box.width >= stage::kStageRect.width && box.height >= stage::kStageRect.height;
    return listens(clip) && !(fillsStage && clip.childInputEnabled() && !clip.children().empty());
  }
  Clip listener = clip;
  while (listener && !listens(listener)) listener = listener.parent();
  return static_cast<bool>(listener);
}

}  // namespace

std::vector<Clip> findShown(const stage::Stage& stage, std::string_view path) {
  const std::string ending = "." + std::string(path);
  std::vector<Clip> clips = shownClips(stage);
  std::erase_if(clips, [&](const Clip& clip) {
    return !ending.ends_with("." + clip.name()) || !("." + clip.path()).ends_with(ending);
  });
  return clips;
}

std::optional<Point> reach(const stage::Stage& stage, const Clip& clip) {
  const stage::Rect box = clip.bounds().intersected(stage::kStageRect);
  if (box.empty()) return std::nullopt;
  for (const Point point : samplePoints(box)) {
    if (clip.contains(stage.hitTest(point))) return point;
  }
  return std::nullopt;
}

std::vector<Target> reactingTargets(const stage::Stage& stage) {
  std::vector<Target> targets;
  for (const Clip& clip : shownClips(stage)) {
    if (!reacts(clip)) continue;
    if (const auto point = reach(stage, clip)) targets.push_back({clip, *point});
  }
  return targets;
}

}  // namespace drive
