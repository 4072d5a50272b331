// A clip's labels and length, and the attributes that speak of its frames.
#pragma once

#include <string_view>
#include <vector>

#include "stage/Art.h"
#include "tools/pack/Element.h"

namespace pack {

class Timeline {
 public:
  // One frame and no labels.
  Timeline() = default;
  explicit Timeline(const Element& clip);
  Timeline(int frameCount, std::vector<stage::Label> labels)
      : frameCount_(frameCount), labels_(std::move(labels)) {}

  int frameCount() const { return frameCount_; }
  const std::vector<stage::Label>& labels() const { return labels_; }
  const std::vector<stage::FrameRange>& stops() const { return stops_; }

  // Where an element inside the clip exists; empty if everywhere.
  std::vector<stage::FrameRange> framesOf(const Element& element) const;
  // As written, in the coordinates around the element.
  std::vector<stage::KeyPose> posesOf(const Element& element) const;
  // The frame that a `still` picks: the first if the label is unknown, the last if it is beyond.
  int frameForStill(std::string_view frame) const;

 private:
  void readLabels(std::string_view text);
  std::vector<stage::FrameRange> toStops(std::string_view text) const;
  void reachFramesOf(const Element& parent);
  void reach(int frame) { frameCount_ = std::max(frameCount_, frame); }
  const stage::Label* findLabel(std::string_view name) const;
  int toFrame(std::string_view text) const;
  std::vector<stage::FrameRange> toRanges(std::string_view text) const;
  std::vector<stage::KeyPose> toPoses(std::string_view text) const;

  int frameCount_ = 1;
  std::vector<stage::Label> labels_;
  std::vector<stage::FrameRange> stops_;
};

bool posesFollowOwnTimeline(const Element& element);
// Reads the value of `enter`. Throws BadValue.
stage::Pose toPose(std::string_view text);
// Gives each child of a `flip` clip the `at` that its place stands for.
void numberFlipFrames(Element& clip);

// A change of pose for a part whose transforms are baked into its pictures: `outer` is that of the
// elements around it, `whole` includes its own.
stage::Pose baked(stage::Pose change, const stage::Matrix& outer, const stage::Matrix& whole);

}  // namespace pack
