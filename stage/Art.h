// What the packer makes of the art: the unchanging definitions that clips are built from.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Language.h"
#include "stage/Pose.h"

namespace stage {

inline constexpr int kFramesPerSecond = 30;

// One rendered piece. Its pixels stay in the package until they are drawn.
struct Picture {
  static constexpr double kCellSize = 8;

  std::string file;  // entry in the package, named by its content
  Rect area;         // what the pixels cover, from the origin of the part that shows it
  Rect solid;        // the box of what is at least 40% opaque, or `area` when nothing is
  // Row by row, the cells of `area` that hold a solid pixel and so can be touched.
  std::vector<bool> cells;

  std::size_t columns() const {
    return static_cast<std::size_t>(std::ceil(area.width / kCellSize));
  }
  std::size_t rows() const { return static_cast<std::size_t>(std::ceil(area.height / kCellSize)); }
};

struct TextStyle {
  enum class Align : std::uint8_t { Start, Middle, End };

  Rect box;
  double size = 28;                 // before shrinking to fit
  std::uint32_t colour = 0xFFFFFF;  // 0xRRGGBB
  std::uint32_t outlineColour = 0;
  double outlineWidth = 0;
  Align align = Align::Start;
  bool bold = false;
  bool serif = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextField {
  TextStyle style;
  std::string key;      // in the text tables; a keyed text has one frame per language
  std::string content;  // shown when there is no key
};

struct FrameRange {
  int first = 1;
  int last = 1;  // inclusive
};

struct Label {
  std::string name;
  int frame = 1;
};

struct KeyPose {
  int frame = 1;
  Pose change;  // from the part's resting pose
  Ease ease = Ease::InOut;
};

bool covers(const std::vector<FrameRange>& ranges, int frame);
// The change from the resting pose on that frame.
Pose keyedChange(const std::vector<KeyPose>& keys, int frame);

enum class InputMode : std::uint8_t { Normal, None, Self, Button };

// A position in Art::parts.
using PartIndex = std::uint32_t;

// One element of the art. A part shows its picture or text, if any, and then its children. A clip
// has a playhead of its own; any other part follows that of the nearest clip around it.
struct Part {
  std::string name;
  bool isClip = false;
  Pose rest;  // from the parent's origin
  bool visible = true;
  std::optional<Picture> picture;
  std::optional<TextField> text;
  std::vector<PartIndex> children;  // bottom first; each stands before this part in Art::parts
  std::optional<Rect> crop;

  std::vector<FrameRange> frames;  // where it exists on the timeline around it; empty: everywhere
  std::vector<KeyPose> poses;      // by rising frame
  bool posesFollowOwnTimeline = false;
  std::optional<Pose> enter;

  // The rest counts for clips only.
  int frameCount = 1;
  std::vector<Label> labels;  // by rising frame
  std::vector<FrameRange> stops;
  std::optional<Point> roll;
  InputMode input = InputMode::Normal;
  std::optional<Rect> hitArea;  // a hot spot or `hit` rectangle; part of the clip's bounds
  bool hitsWholeBox = false;
};

using Translations = std::array<std::string, kLanguages.size()>;

struct Art {
  std::vector<Part> parts;
  std::map<std::string, PartIndex, std::less<>> classes;  // each of them a clip
  std::map<std::string, Translations, std::less<>> texts;
};

}  // namespace stage
