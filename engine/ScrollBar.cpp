// Scrolling the strip for as long as an arrow is held.
#include "engine/ScrollBar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kStep = 20;
constexpr stage::Millis kStepTime{33};
constexpr int kWindowSlots = 4;  // slots that the window shows at once

}  // namespace

void ScrollBar::build() {
  bar_ = core_.place("HScrollbar", core_.gameMc["scrollMc"], "HScrollbar");
  strip_ = core_.gameMc["mcContent.mcContainer"];
  origin_ = strip_.position();
  bar_["mcUpLeft"].on(stage::On::Press, "scroll", [this] { hold(1); });
  bar_["mcDownRight"].on(stage::On::Press, "scroll", [this] { hold(-1); });
}

void ScrollBar::hold(int direction) {
  stop();
  onArrowPressed();
  SupFun(direction);
  // Asking the pointer rather than waiting for the release, which a lock or a popup may swallow.
  held_ = core_.scope.every(kStepTime, [this, direction] {
    if (!core_.stage.isPressed() || core_.lock.locked()) return stop();
    SupFun(direction);
  });
}

void ScrollBar::SupFun(int direction) {
  const double from = strip_.position().y;
  const double to = std::min(std::max(from + direction * kStep, furthest()), origin_.y);
  if (to == from) return;
  strip_.setPosition({origin_.x, to});
  onScrolled();
}

// The strip goes no further up than where the last item held fills the window's last slot.
double ScrollBar::furthest() const {
  const int topSlot = std::max(1, inventory_.count() - kWindowSlots + 1);
  return origin_.y - (inventory_.slot(topSlot).position().y - inventory_.slot(1).position().y);
}

void ScrollBar::keepItemsInView() {
  const double end = furthest();
  if (strip_.position().y >= end) return;
  stop();
  strip_.setPosition({origin_.x, end});
  onScrolled();
}

void ScrollBar::returnToOrigin() {
  stop();
  strip_.setPosition(origin_);
}

stage::Clip ScrollBar::arrowTowards(int slot) const {
  const double y = inventory_.slot(slot).toStage({}).y;
  if (y < core_.gameMc["mcContent.Hhit1"].bounds().y) return bar_["mcUpLeft"];
  if (y > core_.gameMc["mcContent.Hhit4"].bounds().bottom()) return bar_["mcDownRight"];
  return {};
}

}  // namespace engine
