// One living element of the stage's tree: an instance of a Part, with its playhead and its state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Scope.h"

namespace stage {

struct World;

using NodePtr = std::shared_ptr<Node>;

// Handlers and scripts are held by shared pointers so that one may replace or end itself.
struct Listener {
  On type;
  std::string name;
  Handler handler;
  bool removed = false;
};

struct TextState {
  std::shared_ptr<const Translations> translations;  // null when the text has no key
  std::string content;
  std::vector<std::string> arguments;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  // A change of frame on a clip that rolls.
  struct Roll {
    int fromFrame = 1;
    Millis start{};
  };

  // How long an entrance or a roll takes.
  static constexpr Millis kTransitionTime{180};

  // Makes the node and what its first frame shows, and queues their scripts.
  static NodePtr create(World& world, PackagePtr package, const Part& part);
  Node(World& world, PackagePtr package, const Part& part);

  World& world() const { return world_; }
  const PackagePtr& package() const { return package_; }
  const Part& part() const { return part_; }
  Clip clip() { return Clip(weak_from_this()); }

  bool alive() const { return alive_; }
  // Whether code can see it; unnamed parts of the art are looked through.
  bool addressable() const { return !name.empty() || !slot_; }
  Node* parent() const { return parent_; }
  Node* addressableParent() const;
  const std::vector<NodePtr>& children() const { return children_; }
  std::vector<Node*> addressableChildren() const;
  Node* findChild(std::string_view childName) const;
  bool contains(const Node& other) const;
  void adopt(const NodePtr& child);
  void destroy();

  int frame() const { return frame_; }
  // Changes with every arrival at a frame.
  std::uint64_t arrival() const { return arrival_; }
  bool isRunning() const { return playing_ && part_.frameCount > 1; }
  // Whether it has come round to its start since it was last told to play.
  bool isLooping() const { return looping_; }
  void setPlaying(bool playing);
  void goTo(int frame);
  void stepTimeline();

  Pose pose() const;  // in the parent node
  void setPose(const Pose& pose) { ownPose_ = pose; }
  Matrix toStage() const;
  Matrix toAddressableParent() const;  // from the parent node's space
  Rect localBounds(bool withHidden) const;

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // How far the entrance or the roll has got, from 0 to 1; nothing when there is none under way.
  std::optional<double> entranceProgress() const;
  std::optional<double> rollProgress() const;
  int rolledFrom() const { return roll_->fromFrame; }

  bool hasLanguageFrames() const { return part_.text && !part_.text->key.empty(); }
  LanguageIndex language() const;
  std::string shownText() const;
  void setTextKey(std::string_view key);

  // Calls `visit` on this node and all below it, parents first; false skips what is below.
  template <typename Visit>
  void walk(const Visit& visit) {
    if (!visit(*this)) return;
    for (const NodePtr& child : children_) child->walk(visit);
  }

  std::string name;
  TextState text;
  std::optional<Glow> glow;
  bool inputEnabled = true;
  bool childInputEnabled = true;
  bool handCursor = false;
  std::vector<std::shared_ptr<Listener>> listeners;
  std::map<int, std::shared_ptr<const Action>> scripts;

 private:
  void begin(int frameAround);
  void arrive();
  void placeChildren(std::optional<int> fromFrame, int toFrame);
  void placeChild(std::size_t slot, int frame);
  void detach();
  int frameAround() const;
  std::optional<double> progressSince(Millis start) const;

  World& world_;
  PackagePtr package_;
  const Part& part_;

  bool alive_ = true;
  Node* parent_ = nullptr;
  std::optional<std::size_t> slot_;  // among the parent part's children; none when added by code
  std::vector<NodePtr> children_;    // the art's by slot, then those added by code

  int frame_ = 1;
  std::uint64_t arrival_ = 0;
  bool playing_ = true;
  bool looping_ = false;

  bool visible_;
  std::optional<Pose> ownPose_;  // set by code, and then in place of the art's
  Millis born_;
  Millis shown_;
  std::optional<Roll> roll_;
};

bool existsOn(const Part& part, int frame);

}  // namespace stage
