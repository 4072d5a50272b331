// Walks down the elements, carrying along all that a piece needs to be rendered on its own.
#include "tools/pack/Splitter.h"

#include "tools/pack/TextField.h"
#include "tools/pack/Timeline.h"
#include "tools/pack/Values.h"

namespace pack {
namespace {

using stage::InputMode;
using stage::Matrix;
using stage::Point;
using stage::Rect;

// Code may place a clip anywhere, so a stage's width and height around the stage are kept.
const Rect kUsualReach = stage::kStageRect.grown(1280, 720);
// Taken by `piece` for drawing inside a part that another part further out crops, unless the
// nearest part has a crop of its own.
const Rect kScrollingReach = stage::kStageRect.grown(4096, 4096);

// What the elements around one element mean for it.
struct Surroundings {
  // Borrowed from the `part` call of the nearest clip, so it must not be kept beyond that call.
  const Timeline* timeline = nullptr;
  Matrix toStage;
  Point origin;                  // of the nearest part, on the stage
  Element paint{"g"};            // the inherited attributes
  std::vector<Element> effects;  // groups, outermost first, each with its transform to the stage
  std::optional<Rect> crop;      // on the stage; that of the nearest part
  double res = 1;
  bool scrolls = false;  // a part further out has a crop
  // This part or one around it has a pose that `uncovers`.
  bool travels = false;
};

// Neighbours that pass are joined into one picture with one resolution, so nothing inside may be a
// part or set its own `res`.
bool isPlainDrawing(const Element& element) {
  return !element.isPart() && !element.has("res") &&
         std::ranges::all_of(element.children, isPlainDrawing);
}

// Expects the inherited attributes to be filled in already, as a fill of "none" may come from a
// group further out.
bool isHotSpot(const Element& shape) {
  return !shape.isGroup() && shape.isClip() && shape.value("fill") == "none" &&
         (!shape.has("stroke") || shape.value("stroke") == "none");
}

// Tells whether a pose can bring into view what lay outside. Moving, turning and shrinking can: at
// a scale of 0.5, things twice as far away appear. Growing only pushes the edges outwards.
bool uncovers(const stage::KeyPose& key) {
  const stage::Pose& pose = key.change;
  return pose.x != 0 || pose.y != 0 || pose.rotation != 0 || pose.scaleX < 1 || pose.scaleY < 1;
}

InputMode toInputMode(std::string_view text) {
  return toChoice<InputMode>(
      text, {{"none", InputMode::None}, {"self", InputMode::Self}, {"button", InputMode::Button}});
}

// Works out what an element means for its content. `around` is a copy, so nothing leaks to the
// element's siblings.
Surroundings inside(const Element& element, Surroundings around) {
  around.toStage = around.toStage * element.transform;
  // `piece` later dereferences the inverse of these matrices without asking, so a singular one has
  // to stop here.
  if (!around.toStage.inverse()) throw Mistake(element.where, "it is scaled to nothing");
  around.res *= element.read("res", toPositive).value_or(1);
  Element paint{"g"};
  // The element comes before its surroundings, for its own paint is to win over what it inherits.
  paint.inherit(element);
  paint.inherit(around.paint);
  around.paint = std::move(paint);
  // Filters, clip paths and masks are not inherited but act on a group as a whole, in its own
  // coordinates. So each such element keeps a group with its full transform.
  Element effect{.tag = "g", .transform = around.toStage};
  for (const char* name : {"filter", "clip-path", "mask", "style"}) {
    if (element.has(name)) effect.set(name, std::string(element.value(name)));
  }
  if (!effect.attributes.empty()) {
    around.effects.push_back(std::move(effect));
  }
  return around;
}

// The element without what `inside` and its part have taken over.
Element stripped(Element shape) {
  // `piece` writes the transform and effects on the groups around the shape, and `readMotion` puts
  // opacity and visibility into the part. Left here, they would apply twice.
  shape.transform = {};
  for (const char* name : {"filter", "clip-path", "mask", "style", "opacity", "visibility"}) {
    shape.attributes.erase(name);
  }
  return shape;
}

void readClip(const Element& element, const Timeline& timeline, const Matrix& toPart,
              stage::Part& part) {
  part.isClip = true;
  part.name = element.value("name");
  part.frameCount = timeline.frameCount();
  part.labels = timeline.labels();
  part.stops = timeline.stops();
  if (const auto roll = element.read("roll", toPoint)) {
    // A roll is a distance, so the image of the origin is subtracted to cancel the translation. If
    // toPart doubles and adds 5,5, a roll of 10,0 gives 25,5 - 5,5 = 20,0.
    part.roll = rounded(toPart(*roll) - toPart(Point{}));
  }
  part.input = element.read("input", toInputMode).value_or(InputMode::Normal);
  // Tested before toRect, as "box" is a word and not a rectangle. Without `hit`, a button is hit
  // on its whole box.
  if (element.value("hit") == "box") {
    part.hitsWholeBox = true;
  } else if (const auto hit = element.read("hit", toRect)) {
    part.hitArea = rounded(toPart(*hit));
  } else {
    part.hitsWholeBox = part.input == InputMode::Button;
  }
}

// Sets how the part sits and moves in the one around it. Positions are offsets between two origins
// on the stage, because scaling and turning go into the pictures. `at` is read on the outer
// timeline even where the poses follow the part's own.
void readMotion(const Element& element, const Surroundings& around, const Surroundings& within,
                stage::Part& part) {
  const Point position = rounded(within.origin - around.origin);
  part.rest = {.x = position.x, .y = position.y, .alpha = element.opacity()};
  part.visible = !element.isHidden();
  part.frames = around.timeline->framesOf(element);
  part.posesFollowOwnTimeline = posesFollowOwnTimeline(element);
  part.poses = (part.posesFollowOwnTimeline ? within : around).timeline->posesOf(element);
  for (stage::KeyPose& key : part.poses) {
    key.change = baked(key.change, around.toStage, within.toStage);
  }
  if (const auto enter = element.read("enter", toPose)) {
    part.enter = baked(*enter, around.toStage, within.toStage);
  }
}

// Builds a tree of Drafts. `part` makes one for an element that can change, then `addChildren` or
// `addShape` fills it, and `piece` turns plain drawing into a standalone SVG. Groups that need no
// part of their own are dissolved into the Surroundings handed down.
class Splitter {
 public:
  explicit Splitter(const Definitions& definitions) : definitions_(definitions) {}

  Draft part(const Element& element, const Surroundings& around) const {
    Surroundings within = inside(element, around);
    within.origin = within.toStage(element.pivot());
    // Leads from the element's coordinates to stage units counted from its pivot. With a scale of
    // 2 and the pivot at 10,10 the origin is 20,20, and the point 15,10 becomes 10,0.
    const Matrix toPart = Matrix::translation(within.origin * -1) * within.toStage;
    Draft draft{.where = element.where};
    // Lives here so that within.timeline stays valid while the children are visited. A part that
    // is no clip goes on with the outer timeline.
    std::optional<Timeline> timeline;
    if (element.isClip()) {
      within.timeline = &timeline.emplace(element);
      readClip(element, *timeline, toPart, draft.part);
    }
    readMotion(element, around, within, draft.part);
    // The crop of the part around now counts as one further out. It is then reset, as this part
    // may move behind it and so needs drawing beyond it.
    within.scrolls = around.scrolls || around.crop;
    within.travels = around.travels || std::ranges::any_of(draft.part.poses, uncovers);
    within.crop.reset();
    if (const auto crop = element.read("crop", toRect)) {
      within.crop = within.toStage(*crop);
      draft.part.crop = rounded(toPart(*crop));
    }
    if (element.isGroup()) {
      addChildren(element, within, draft);
    } else {
      addShape(stripped(element), within, toPart, draft);
    }
    return draft;
  }

 private:
  // Keeps the painting order. Plain children a and b, a clip c and a plain d become one piece for
  // a and b, the part c, and a piece for d.
  void addChildren(const Element& group, const Surroundings& within, Draft& draft) const {
    std::string run;
    const auto endRun = [&] {
      if (!run.empty())
        draft.children.push_back({.where = group.where, .piece = piece(run, within)});
      run.clear();
    };
    for (const Element& child : group.children) {
      if (isPlainDrawing(child)) {
        run += child.svg();
        continue;
      }
      endRun();
      // Surroundings carry neither opacity nor visibility, so a group with either becomes a part.
      // Any other group is dissolved, and its children join this draft.
      if (child.isPart() || !child.isGroup() || child.has("opacity") || child.isHidden()) {
        draft.children.push_back(part(child, within));
      } else {
        addChildren(child, inside(child, within), draft);
      }
    }
    endRun();
  }

  void addShape(Element shape, const Surroundings& within, const Matrix& toPart,
                Draft& draft) const {
    // Comes first, since the tests below and readTextField look at inherited attributes too.
    shape.inherit(within.paint);
    if (shape.has("box") || shape.has("key")) {
      readTextField(shape, toPart, draft.part);
      draft.placeholder = shape.text();
    } else if (isHotSpot(shape)) {
      // Painted so that the shape has ink, for its box is to become the hit area. An explicit
      // `hit` rectangle makes this needless.
      shape.set("fill", "black");
      if (!draft.part.hitArea) draft.hotSpot = piece(shape.svg(), within);
    } else {
      draft.children.push_back({.where = shape.where, .piece = piece(shape.svg(), within)});
    }
  }

  Piece piece(const std::string& drawing, const Surroundings& within) const {
    const double grid = Piece::gridFor(within.res);
    const Point origin = rounded(within.origin);
    // Rounds down to the grid, also below zero. With a grid of 8 an origin of 130,-5 gives the
    // anchor 128,-8, and the piece records the difference -2,-3.
    const Point anchor = Point{std::floor(origin.x / grid), std::floor(origin.y / grid)} * grid;
    const Matrix fromStage = Matrix::translation(anchor * -1);

    std::vector<Element> groups = within.effects;
    groups.push_back(within.paint);
    groups.back().transform = within.toStage;
    std::string svg;
    Matrix toOuter = fromStage;
    for (Element& group : groups) {
      // Taken while the group's transform still leads to the stage, since the next line overwrites
      // it.
      const Matrix toGroup = *group.transform.inverse();
      // Makes each transform relative to the group around it. Scales to the stage of 2 and then 6
      // are written as 2 and 3, after the shift to the anchor on the outermost group.
      group.transform = std::exchange(toOuter, toGroup) * group.transform;
      svg += group.openingTag();
    }
    svg += drawing;
    for (std::size_t open = groups.size(); open > 0; --open) svg += "</g>";

    const Rect reach = within.crop.value_or(within.scrolls ? kScrollingReach : kUsualReach);
    // The definitions are looked up for the finished markup, so that what the groups' tags refer
    // to is found as well as what the drawing uses.
    return {.svg = "<defs>" + definitions_.neededBy(svg) + "</defs>" + svg,
            .res = within.res,
            .anchor = rounded(anchor - origin),
            .stage = fromStage(stage::kStageRect),
            .reach = fromStage(reach),
            .travels = within.travels || within.scrolls};
  }

  const Definitions& definitions_;
};

}  // namespace

Draft splitIntoParts(Element root, const Definitions& definitions) {
  // `export` also makes the root's poses follow its own timeline.
  root.set("export", "");
  root.attributes.erase("at");
  // Nothing surrounds the root, but readMotion dereferences the outer timeline, so an empty one
  // stands in.
  const Timeline none;
  return Splitter(definitions).part(root, {.timeline = &none});
}

}  // namespace pack
