// Does once, with transforms and clip paths, what the game does on every frame.
#include "tools/pack/Still.h"

#include "tools/pack/Timeline.h"
#include "tools/pack/Values.h"
#include "tools/pack/Vocabulary.h"

namespace pack {
namespace {

using stage::Matrix;

// Turns a tree of clips, in place, into the plain drawing it shows at one moment. Going down,
// `freezeChildren` drops what does not show and `freeze` settles the rest: content first, then
// poses, notation and crop. The wanted frame is looked up anew on each clip's own timeline.
// `makeStill` treats the outermost element apart, since its ties to the clip around it must
// survive.
class Freezer {
 public:
  Freezer(std::string_view frame, Definitions& definitions)
      : frame_(frame), definitions_(definitions) {}

  void freezeChildren(Element& parent, const Timeline& timeline) const {
    std::erase_if(parent.children, [&](const Element& child) {
      const auto frames = timeline.framesOf(child);
      // A boxed text is left out: baked in, it would stay in one language.
      return child.isHidden() || child.has("box") ||
             !(frames.empty() || stage::covers(frames, timeline.frameForStill(frame_)));
    });
    for (Element& child : parent.children) freeze(child, timeline);
  }

  void applyPoses(Element& element, const Timeline& timeline) const {
    if (!element.has("poses")) return;
    // The outer matrix is the identity because the pose is applied in the parent's coordinates,
    // where the element's transform leads.
    const stage::Pose pose =
        baked(stage::keyedChange(timeline.posesOf(element), timeline.frameForStill(frame_)), {},
              element.transform);
    const stage::Point pivot = element.transform(element.pivot());
    // Poses around the pivot. With the pivot at 50,50 and a scale of 2, the point 60,50 goes to
    // 10,0, then 20,0, then 70,50.
    element.transform = Matrix::translation(pivot) * pose.matrix() *
                        Matrix::translation(pivot * -1) * element.transform;
    if (pose.alpha != 1) element.set("opacity", fmt::to_string(element.opacity() * pose.alpha));
    element.attributes.erase("poses");
  }

 private:
  void freeze(Element& element, const Timeline& around) const {
    // Made before any children are dropped, as the frames they use count towards the clip's
    // length.
    const Timeline timeline = element.isClip() ? Timeline(element) : around;
    freezeChildren(element, timeline);
    applyPoses(element, posesFollowOwnTimeline(element) ? timeline : around);
    // Read before the attributes of the notation are erased.
    const auto crop = element.read("crop", toRect);
    std::erase_if(element.attributes, [](const auto& attribute) {
      return attributeKind(attribute.first) == AttributeKind::Notation;
    });
    if (crop) applyCrop(element, *crop);
  }

  // Through a group of its own, for the element may have a clip path already.
  void applyCrop(Element& element, const stage::Rect& crop) const {
    Element outline{"path", element.where};
    outline.set(
        "d", fmt::format("M{} {}H{}V{}H{}z", crop.x, crop.y, crop.right(), crop.bottom(), crop.x));
    Element clipPath{"clipPath", element.where};
    clipPath.children.push_back(std::move(outline));
    Element group{"g", element.where};
    group.set("clip-path", "url(#" + definitions_.add(std::move(clipPath)) + ')');
    // The crop is given in the element's own coordinates, so the transform moves to the group,
    // where it acts on outline and element alike.
    group.transform = std::exchange(element.transform, {});
    group.children.push_back(std::move(element));
    element = std::move(group);
  }

  std::string_view frame_;
  Definitions& definitions_;
};

}  // namespace

void makeStill(Element& element, std::string_view frame, Definitions& definitions) {
  const Freezer freezer(frame, definitions);
  const Timeline timeline(element);
  freezer.freezeChildren(element, timeline);
  // Other poses belong to the timeline around the element and are left for it.
  if (posesFollowOwnTimeline(element)) freezer.applyPoses(element, timeline);
  // Erased last, because the timeline and posesFollowOwnTimeline depend on some of these.
  for (const char* name : {"still", "labels", "length", "stop", "flip", "roll"}) {
    element.attributes.erase(name);
  }
}

}  // namespace pack
