// The handle through which all code reaches a clip on the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/DisplayList.h"
#include "stage/Geometry.h"
#include "stage/Pose.h"

namespace stage {

class Node;
struct Event;

// Press, Release, Click and Move bubble up from their target. Every clip that listens hears Leave
// (the pointer left the window, or its press was cancelled) and EveryFrame (30 times a second).
enum class On : std::uint8_t { Press, Release, Click, Move, Leave, EveryFrame };

using Action = std::function<void()>;

// Anything callable with an Event or with nothing.
class Handler {
 public:
  template <std::invocable<const Event&> Function>
  Handler(Function function) : function_(std::move(function)) {}
  template <std::invocable<> Function>
  Handler(Function function)
      : function_([f = std::move(function)](const Event&) mutable { f(); }) {}

  void operator()(const Event& event) const { function_(event); }

 private:
  std::function<void(const Event&)> function_;
};

// A frame by number or by label.
struct Frame {
  Frame(int number) : number(number) {}
  Frame(const char* label) : label(label) {}
  Frame(std::string label) : label(std::move(label)) {}
  Frame(std::string_view label) : label(label) {}

  int number = 0;
  std::optional<std::string> label;
};

// A clip lives for as long as it has a parent; the handle does not own it. Once the clip is gone,
// the handle is false, does nothing and reads as empty. Asking a living clip for a child, label or
// text that it lacks is reported to the stage as a fault and does nothing.
class Clip {
 public:
  Clip() = default;
  explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const { return node() != nullptr; }
  bool operator==(const Clip& other) const { return node() == other.node(); }

  // The tree.
  std::string name() const;
  void setName(std::string name) const;
  std::string path() const;  // the names from the root down, joined by dots
  Clip parent() const;
  // `path` is a name, or names joined by dots. Of two children with one name the upper is found.
  Clip operator[](std::string_view path) const;
  Clip find(std::string_view path) const;  // the same, where a missing child is no fault
  std::vector<Clip> children() const;      // bottom first
  bool contains(const Clip& other) const;  // itself or a descendant
  // Puts `child` on top, where it survives gotos, and returns it.
  Clip addChild(const Clip& child) const;
  // Ends the clip and all in it. To put one away for later, hide it.
  void remove() const;
  void removeChildren() const;

  // The timeline.
  int currentFrame() const;
  int totalFrames() const;
  std::string currentLabel() const;
  std::vector<Label> labels() const;
  bool hasLabel(std::string_view label) const;
  bool isPlaying() const;
  void play() const;
  void stop() const;
  void gotoAndPlay(const Frame& frame) const;
  void gotoAndStop(const Frame& frame) const;
  void nextFrame() const;
  void prevFrame() const;
  // Replaces the script of the frame; an empty one unbinds it.
  void setScript(const Frame& frame, Action script) const;

  // The look.
  bool visible() const;  // its own switch, whatever its parents' say
  void setVisible(bool visible) const;
  void show() const { setVisible(true); }
  void hide() const { setVisible(false); }
  Pose pose() const;  // in the parent; the rotation reads within ±180
  void setPose(const Pose& pose) const;
  Point position() const;
  void setPosition(Point position) const;
  void setScale(double scale) const;
  void setRotation(double degrees) const;
  void setAlpha(double alpha) const;
  void setGlow(std::optional<Glow> glow) const;
  std::optional<Glow> glow() const;

  // Where it is. Bounds are in stage space, hidden children included, glows excluded.
  Point toStage(Point local) const;
  Point fromStage(Point onStage) const;
  Rect bounds() const;
  bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
  // Keeps the clip under the pointer, as it was gripped. One clip is dragged at a time.
  void startDrag() const;
  void stopDrag() const;

  // Text clips.
  std::string text() const;
  void setText(std::string text) const;
  void setTextKey(std::string key) const;  // shows that entry, following the language
  void setArguments(std::vector<std::string> arguments) const;  // for {0}, {1}, ...

  // Input. A handler is known by its name: adding one that is already there does nothing.
  void on(On type, std::string name, Handler handler) const;
  void off(On type, std::string_view name) const;
  bool listens(On type) const;
  bool isHotSpot() const;  // can be touched, but shows nothing
  bool isButton() const;   // drawn as one, with a pressed look
  bool inputEnabled() const;
  void setInputEnabled(bool enabled) const;
  bool childInputEnabled() const;
  void setChildInputEnabled(bool enabled) const;
  void setAllInputEnabled(bool enabled) const;  // both switches
  bool handCursor() const;
  void setHandCursor(bool shown) const;

  // For the stage's own use.
  std::shared_ptr<Node> node() const;

 private:
  std::weak_ptr<Node> node_;
};

struct Event {
  On type = On::Click;
  Clip target;     // the innermost clip that took it
  Clip listener;   // the clip whose handler runs
  Point position;  // of the pointer, on the stage
};

}  // namespace stage
