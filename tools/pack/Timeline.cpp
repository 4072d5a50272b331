// Reads labels, frames, ranges and poses.
#include "tools/pack/Timeline.h"

#include <cctype>

#include "stage/Manifest.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

using stage::Ease;
using stage::FrameRange;
using stage::KeyPose;
using stage::Pose;

// Parses the notation for time and movement: labels, frames, ranges, stops and poses. A Timeline
// is built in stages, each raising the frame count through `reach`, and afterwards answers
// questions about its elements. `toFrame` underlies most of the parsing and depends on the labels,
// while open ranges depend on the frame count, so the order in the constructor matters. The free
// functions handle poses without frames, numbering for flip clips and the conversion of poses to
// outer coordinates.
int checkedFrame(int frame) {
  if (frame < 1 || frame > stage::kMaxFrames) throw BadValue("there is no frame {}", frame);
  return frame;
}

int toFrameNumber(std::string_view text) { return checkedFrame(toInteger(text)); }

// Later settings win over earlier ones: "s=2 sy=1" leaves scaleX at 2 and scaleY at 1.
void changePose(Pose& pose, std::string_view setting) {
  const auto [name, number] = cut(setting, "=");
  const auto field = toChoice<double Pose::*>(name, {{"x", &Pose::x},
                                                     {"y", &Pose::y},
                                                     {"s", &Pose::scaleX},
                                                     {"sx", &Pose::scaleX},
                                                     {"sy", &Pose::scaleY},
                                                     {"r", &Pose::rotation},
                                                     {"a", &Pose::alpha}});
  pose.*field = toNumber(number);
  if (name == "s") pose.scaleY = pose.scaleX;
}

Ease toEase(std::string_view text) {
  return toChoice<Ease>(text, {{"inout", Ease::InOut},
                               {"in", Ease::In},
                               {"out", Ease::Out},
                               {"linear", Ease::Linear},
                               {"back", Ease::Back},
                               {"bounce", Ease::Bounce},
                               {"step", Ease::Step}});
}

}  // namespace

Timeline::Timeline(const Element& clip) {
  // Labels come first because everything below may refer to them. The `true` gives `read` a value
  // to return, as readLabels has none.
  clip.read("labels", [this](std::string_view text) { return readLabels(text), true; });
  reach(clip.read("length", toFrameNumber).value_or(1));
  if (posesFollowOwnTimeline(clip)) {
    for (const KeyPose& key : posesOf(clip)) reach(key.frame);
  }
  reachFramesOf(clip);
  const auto readStops = [&] {
    return clip.read("stop", [this](std::string_view text) { return toStops(text); });
  };
  // The stops may lengthen the timeline, and an open range among them runs to its final end.
  for (const FrameRange& range : readStops().value_or(stops_)) reach(range.last);
  // With a length of 5, "3.. 12" first reads as 3..5 and 12, which raises the count to 12. This
  // second reading then gives 3..12.
  stops_ = readStops().value_or(stops_);
  // Overrides `stop`: a held flip clip rests on every frame.
  if (clip.value("flip") == "hold") stops_ = {{1, frameCount_}};
}

// Empty when there is no `at`, which means present throughout. The text is parsed on each call, so
// an open range follows the frame count of that moment.
std::vector<FrameRange> Timeline::framesOf(const Element& element) const {
  return element.read("at", [this](std::string_view text) { return toRanges(text); })
      .value_or(std::vector<FrameRange>());
}

std::vector<KeyPose> Timeline::posesOf(const Element& element) const {
  return element.read("poses", [this](std::string_view text) { return toPoses(text); })
      .value_or(std::vector<KeyPose>());
}

// Gives a usable frame for any text. In a clip of 8 frames "12" becomes 8, and a label the clip
// does not have becomes 1.
int Timeline::frameForStill(std::string_view frame) const {
  try {
    return std::min(toFrame(frame), frameCount_);
  } catch (const BadValue&) {
    return 1;
  }
}

void Timeline::readLabels(std::string_view text) {
  int previous = 0;
  for (const std::string_view word : split(text, kSpacesAndCommas)) {
    const auto [name, place] = cut(word, ":");
    if (name.empty()) throw BadValue("a label has no name");
    if (findLabel(name)) throw BadValue("the label '{}' stands twice", name);
    // A bare name follows the label before it, a plus counts from there and a plain number is
    // absolute. "idle walk:+9 jump" puts them on 1, 10 and 11.
    const int frame = checkedFrame(place.empty()            ? previous + 1
                                   : place.starts_with('+') ? previous + toInteger(place)
                                                            : toInteger(place));
    // Two labels may share a frame, but none may go back.
    if (frame < previous) throw BadValue("'{}' lies before the label ahead of it", name);
    labels_.push_back({std::string(name), frame});
    reach(previous = frame);
  }
}

std::vector<FrameRange> Timeline::toStops(std::string_view text) const {
  std::vector<FrameRange> stops;
  for (const std::string_view word : split(text, kSpacesAndCommas)) {
    if (word == "labels") {
      for (const stage::Label& label : labels_) stops.push_back({label.frame, label.frame});
    } else {
      // The word holds no separators any more, so toRanges finds a single range in it.
      stops.push_back(word == "all" ? FrameRange{1, frameCount_} : toRanges(word).front());
    }
  }
  return stops;
}

// Raises the count for what plays on this timeline. It passes through plain groups and halts at
// clips, whose content has a timeline of its own.
void Timeline::reachFramesOf(const Element& parent) {
  for (const Element& child : parent.children) {
    for (const FrameRange& range : framesOf(child)) reach(range.last);
    if (!posesFollowOwnTimeline(child)) {
      for (const KeyPose& key : posesOf(child)) reach(key.frame);
    }
    if (!child.isClip()) reachFramesOf(child);
  }
}

const stage::Label* Timeline::findLabel(std::string_view name) const {
  const auto found = std::ranges::find(labels_, name, &stage::Label::name);
  return found == labels_.end() ? nullptr : &*found;
}

int Timeline::toFrame(std::string_view text) const {
  if (text.empty()) throw BadValue("a frame is missing");
  // The whole text is tried as a label before it is split, so a label such as "jump-2" is not
  // taken for a sum.
  if (const stage::Label* label = findLabel(text)) return label->frame;
  const std::size_t sign = text.find_last_of("+-");
  if (sign != text.npos && sign > 0) {
    // Splits at the last sign, so sums run from left to right: with "walk" on 10, "walk+3-1" is 13
    // - 1 = 12. Each step in between must be a valid frame too. A sign at the very start is not
    // split off.
    return checkedFrame(toFrame(text.substr(0, sign)) + toInteger(text.substr(sign)));
  }
  if (std::isalpha(text[0])) throw BadValue("the clip has no label '{}'", text);
  return toFrameNumber(text);
}

std::vector<FrameRange> Timeline::toRanges(std::string_view text) const {
  std::vector<FrameRange> ranges;
  for (const std::string_view word : split(text, kSpacesAndCommas)) {
    const auto [from, to] = cut(word, "..");
    const int first = from.empty() ? 1 : toFrame(from);
    // "3" and "3.." both leave `to` empty, so the ending tells them apart. "..4" is 1..4. The
    // maximum matters while the constructor runs, when the count may still be below the first
    // frame.
    const int last = word.ends_with("..") ? std::max(first, frameCount_)
                     : to.empty()         ? first
                                          : toFrame(to);
    if (last < first) throw BadValue("'{}' runs backwards", word);
    ranges.push_back({first, last});
  }
  if (ranges.empty()) throw BadValue("a frame is missing");
  return ranges;
}

std::vector<KeyPose> Timeline::toPoses(std::string_view text) const {
  std::vector<KeyPose> keys;
  for (const std::string_view keyText : split(text, ";")) {
    const auto words = split(keyText);
    // Each pose starts as a copy of the one before: "1 x=10; 5 y=20" has x = 10 and y = 20 on
    // frame 5. The ease is not carried over.
    KeyPose key{toFrame(words[0]), keys.empty() ? Pose{} : keys.back().change};
    if (!keys.empty() && key.frame <= keys.back().frame) {
      throw BadValue("'{}' does not come after the pose ahead of it", words[0]);
    }
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      if (word->starts_with("ease=")) {
        key.ease = toEase(cut(*word, "=").second);
      } else {
        changePose(key.change, *word);
      }
    }
    keys.push_back(key);
  }
  return keys;
}

// The constructor, the splitter and the stills all decide by this, so that a pose is counted on
// the same timeline it is played on.
bool posesFollowOwnTimeline(const Element& element) {
  return element.has("labels") || element.has("length") || element.has("export");
}

// Starts from the neutral pose, so settings that are not named change nothing.
Pose toPose(std::string_view text) {
  Pose pose;
  for (const std::string_view setting : split(text)) changePose(pose, setting);
  return pose;
}

// Replaces the children's `at` so that they show one after another. With a flip of 3 they get
// 1..3, 4..6 and 7..9, and with "hold" one frame each. A timeline must be made afterwards to count
// these frames.
void numberFlipFrames(Element& clip) {
  const auto step = clip.read(
      "flip", [](std::string_view text) { return text == "hold" ? 1 : toFrameNumber(text); });
  if (!step) return;
  int last = 0;
  for (Element& child : clip.children) {
    child.set("at", fmt::format("{}..{}", last + 1, last + *step));
    // Capped so that the sum cannot overflow. A child beyond the limit still gets a frame past it,
    // which is refused when its `at` is read.
    last = std::min(last + *step, stage::kMaxFrames);
  }
}

// `outer` leads from the coordinates the element sits in, and `whole` includes its own transform.
// The offset is converted as a distance, without the translation: x = 10 under a scale of 2
// becomes 20.
Pose baked(Pose change, const stage::Matrix& outer, const stage::Matrix& whole) {
  const stage::Point offset =
      rounded(outer(stage::Point{change.x, change.y}) - outer(stage::Point{}));
  change.x = offset.x;
  change.y = offset.y;
  const bool mirrored = whole.a * whole.d < whole.b * whole.c;
  // Mirroring reverses the sense of a turn, so 30 degrees becomes -30.
  if (mirrored) change.rotation = rounded(-change.rotation);
  // True for turns nearer to a quarter than to none. At 90 degrees b * c is -1 and a * d is 0, and
  // the element's width runs along the outer height, so the scales change places.
  const bool onItsSide = std::abs(whole.b * whole.c) > std::abs(whole.a * whole.d);
  if (onItsSide) std::swap(change.scaleX, change.scaleY);
  return change;
}

}  // namespace pack
