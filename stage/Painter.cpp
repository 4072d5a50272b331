// What is only a look lives here: entrances, rolling wheels and pressed buttons.
#include "stage/Painter.h"

#include "stage/Node.h"

namespace stage {
namespace {

constexpr double kPressedScale = 0.94;
constexpr double kPressedBrightness = 0.82;

// A sprite without content carries what a node hands down to those inside it.
using Look = Sprite;

Look moved(Look look, const Matrix& by) {
  look.toStage = look.toStage * by;
  return look;
}

// Alpha multiplies what is handed down, so 0.5 inside 0.5 gives 0.25. The crop is kept in stage
// space: the part's own goes through the matrix just built, and nesting can only narrow it.
Look posed(const Look& around, const Pose& pose, const Part& part) {
  Look look = moved(around, pose.matrix());
  look.alpha *= std::clamp(pose.alpha, 0.0, 1.0);
  if (part.crop) look.crop = look.crop.intersected(look.toStage(*part.crop));
  return look;
}

// The shift keeps the centre where it is: with the centre at 100, that point lands on 100 * 0.94 +
// 6 = 100.
Look pressed(const Look& look, Point centre) {
  Look result = moved(look, Matrix::translation(centre * (1 - kPressedScale)) *
                                Matrix::scaling(kPressedScale, kPressedScale));
  result.brightness *= kPressedBrightness;
  return result;
}

class Painter {
 public:
  explicit Painter(const Node* heldDown) : heldDown_(heldDown) {}

  void paintNode(const Node& node, const Look& around) {
    if (!node.visible()) return;
    const Part& part = node.part();
    Pose pose = node.pose();
    if (const auto progress = node.entranceProgress()) {
      pose = pose.changedBy(part.enter->towards({}, *progress));
    }
    Look look = posed(around, pose, part);
    // Alpha is multiplied on the way down, so nothing inside could show either, and the whole
    // branch is left out.
    if (look.alpha <= 0) return;
    if (node.glow) look.glow = node.glow;
    if (&node == heldDown_ && part.input == InputMode::Button) {
      look = pressed(look, node.localBounds(false).centre());
    }

    addPicture(node.package(), part, look);
    addText(node, look);
    if (const auto progress = node.rollProgress()) {
      // The past frame needs `look` before the shift below. With a roll of 100 and a progress of
      // 0.25, the old frame stands at -25 and the new one at 75, one roll apart throughout. The
      // crop is in stage space and does not move with them, and the node's own picture and text,
      // added above, stay put too.
      paintPastFrame(node.package(), part, node.rolledFrom(),
                     moved(look, Matrix::translation(*part.roll * -*progress)));
      look = moved(look, Matrix::translation(*part.roll * (1 - *progress)));
    }
    for (const NodePtr& child : node.children()) paintNode(*child, look);
  }

  DisplayList take() { return std::move(list_); }

 private:
  // The frame that rolls out has no nodes any more, so it is drawn from the art.
  void paintPastFrame(const PackagePtr& package, const Part& part, int frame, const Look& around) {
    for (const PartIndex index : part.children) {
      const Part& child = package->art().parts[index];
      if (!child.visible || !existsOn(child, frame)) continue;
      const Look look = posed(around, child.rest, child);
      addPicture(package, child, look);
      // A clip has frames of its own and is drawn at its first; what is inside any other part
      // comes and goes with the frame of the clip around it.
      paintPastFrame(package, child, child.isClip ? 1 : frame, look);
    }
  }

  void addPicture(const PackagePtr& package, const Part& part, const Look& look) {
    if (!part.picture || !look.toStage(part.picture->area).overlaps(look.crop)) return;
    Sprite& sprite = list_.emplace_back(look);
    // `picture` points into the package's art, so the sprite has to hold the package as well.
    sprite.package = package;
    sprite.picture = &*part.picture;
  }

  void addText(const Node& node, const Look& look) {
    const auto& field = node.part().text;
    if (!field || !look.toStage(field->style.box).overlaps(look.crop)) return;
    std::string text = node.shownText();
    if (text.empty()) return;
    Sprite& sprite = list_.emplace_back(look);
    sprite.package = node.package();
    sprite.style = &field->style;
    sprite.text = std::move(text);
    sprite.language = node.language();
  }

  const Node* heldDown_;
  DisplayList list_;
};

}  // namespace

DisplayList paint(const Node& root, const Node* heldDown) {
  Painter painter(heldDown);
  painter.paintNode(root, {});
  return painter.take();
}

}  // namespace stage
