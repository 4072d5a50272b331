// The tree of clips with its clock and its pointer: everything that plays, but no pixels or sound.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/Clip.h"
#include "stage/DisplayList.h"
#include "stage/Library.h"
#include "stage/Scope.h"

namespace stage {

struct World;

class Stage {
 public:
  using FaultHandler = std::function<void(const std::string& message)>;

  // `onFault` hears of every unknown label, child, class, sound or text.
  explicit Stage(FaultHandler onFault);
  ~Stage();

  Clip root() const;
  Library& library();
  void reportFault(const std::string& message) const;

  // A new clip must be given a parent before the stage next advances, or it is dropped.
  Clip make(std::string_view className);
  // From a package outside the library; no class script runs.
  Clip make(const PackagePtr& package, std::string_view className);
  Clip makeEmpty(std::string name);

  // Every keyed text follows it.
  void setLanguage(LanguageIndex language);
  LanguageIndex language() const;
  std::string text(std::string_view key) const;

  // Runs the timers, tweens and timeline frames that fall due, in order.
  void advance(Millis elapsed);
  Millis now() const;
  // How long nothing will happen by itself: zero during a tween, nothing when it is for good.
  std::optional<Millis> idleTime() const;
  // Whether a tween, an entrance or a timeline that can be seen is under way. A timeline that has
  // come round to its start is a loop, and no longer counts.
  bool isAnimating() const;
  // Whether a one-shot timer or a tween of any scope has yet to end.
  bool busy() const;

  // The one pointer, in stage pixels.
  void press(Point position);
  void move(Point position);
  void release(Point position);
  // Ends a press without a release or a click, and sends Leave.
  void leave();
  Point pointer() const;
  bool isPressed() const;
  Clip hitTest(Point position) const;
  bool showsHandCursor() const;

  // Runs `action` as an input handler is run. For events that do not come from the stage.
  void dispatch(const Action& action);
  // Runs `action` once the current dispatch has ended and the handlers and scripts of removed clips
  // and cancelled tasks are destroyed: the moment to destroy a level and unload its code.
  void afterDispatch(Action action);

  DisplayList displayList() const;

 private:
  friend class Scope;

  std::unique_ptr<World> world_;
};

}  // namespace stage
