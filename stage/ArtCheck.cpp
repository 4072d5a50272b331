// Checks each part by itself, then what it adds up to with its children.
#include "stage/ArtCheck.h"

#include "stage/Manifest.h"
#include "stage/Package.h"

namespace stage {
namespace {

// Rejects art whose data would break the code that builds and plays clips. Each part is first
// checked alone for sizes, enum values and frame numbers. Then one pass over the part list adds up
// nesting and instance counts, and last the class table is checked against the parts. The first
// broken rule throws, so later checks can rely on earlier ones.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxInstances = 250'000;
constexpr double kMaxPictureSide = 16'384;
constexpr double kMaxTextSide = 4096;
constexpr double kMaxFontSize = 1024;

void require(bool holds, const char* complaint) {
  if (!holds) throw PackageError(complaint);
}

// A side that is not a number fails too, because its comparison with the limit is false.
bool fits(const Rect& rect, double maxSide) {
  return !rect.empty() && rect.width <= maxSide && rect.height <= maxSide;
}

void checkPicture(const Picture& picture) {
  require(fits(picture.area, kMaxPictureSide), "a picture has an impossible size");
  // The size is checked first, which bounds this product. An area of 20 by 10 needs 3 columns and
  // 2 rows, so 6 cells.
  require(picture.cells.size() == picture.columns() * picture.rows(),
          "a picture's cells do not match its size");
}

void checkText(const TextField& text, const Art& art) {
  const TextStyle& style = text.style;
  require(fits(style.box, kMaxTextSide) && style.size > 0 && style.size <= kMaxFontSize &&
              style.outlineWidth >= 0 && style.outlineWidth <= kMaxFontSize,
          "a text has an impossible size");
  require(style.align <= TextStyle::Align::End, "a text has an unknown alignment");
  require(text.key.empty() || art.texts.contains(text.key), "a text has an unknown key");
}

void checkRanges(const std::vector<FrameRange>& ranges, int frameCount) {
  for (const auto& [first, last] : ranges) {
    require(1 <= first && first <= last && last <= frameCount, "frames lie off their timeline");
  }
}

void checkTimeline(const Part& part) {
  require(part.frameCount >= 1 && part.frameCount <= kMaxFrames, "a clip has an impossible length");
  // These frames belong to the timeline around the part, whose length is not known here, so only
  // the general limit applies. Stops lie on the part's own timeline.
  checkRanges(part.frames, kMaxFrames);
  checkRanges(part.stops, part.frameCount);
  int previous = 1;
  for (const Label& label : part.labels) {
    require(previous <= label.frame && label.frame <= part.frameCount, "a label is out of place");
    previous = label.frame;
  }
  // Starting at 0 with a strict comparison makes pose frames rise from 1 without repeats, as the
  // division in `keyedChange` needs. Labels may share a frame.
  previous = 0;
  for (const KeyPose& key : part.poses) {
    require(previous < key.frame && key.frame <= kMaxFrames, "a pose is out of place");
    require(key.ease <= Ease::Step, "a pose has an unknown ease");
    previous = key.frame;
  }
}

// Parts are shared, so a few of them could stand for billions of instances.
void checkNesting(const std::vector<Part>& parts) {
  struct Extent {
    int depth = 1;
    std::size_t instances = 1;
  };
  std::vector<Extent> extents;
  for (const Part& part : parts) {
    Extent extent;
    for (const PartIndex child : part.children) {
      // `extents` holds just the parts already passed, so this rules out dangling indexes and
      // cycles alike.
      require(child < extents.size(), "a part holds one that does not come before it");
      extent.depth = std::max(extent.depth, extents[child].depth + 1);
      // A part with two children that each hold two leaves counts 1 + 3 + 3 = 7, even if both
      // children are the same shared part.
      extent.instances += extents[child].instances;
    }
    require(extent.depth <= kMaxDepth, "parts nest too deeply");
    require(extent.instances <= kMaxInstances, "a part holds too many others");
    extents.push_back(extent);
  }
}

}  // namespace

void checkArt(const Art& art) {
  for (const Part& part : art.parts) {
    if (part.picture) checkPicture(*part.picture);
    if (part.text) checkText(*part.text, art);
    checkTimeline(part);
    require(part.input <= InputMode::Button, "a clip has an unknown input mode");
  }
  checkNesting(art.parts);
  for (const auto& [name, index] : art.classes) {
    require(index < art.parts.size() && art.parts[index].isClip, "a class is not a clip");
  }
}

}  // namespace stage
