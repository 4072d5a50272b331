// Showing each kind of hint, and clearing it.
#include "engine/HintDisplay.h"

#include <utility>

namespace engine {
namespace {

constexpr stage::Millis kBeforeReturn{100};
constexpr stage::Millis kAfterScroll{300};
constexpr stage::Millis kFlightTime{900};
constexpr stage::Millis kFlightStep{8};

// GlowVisFalseFun hides all of these together, and build stops each and turns its input off, so a
// new overlay belongs in this list.
constexpr std::string_view kOverlays[] = {"BGHintpath_mc", "FreeZoomHintpath_mc",
                                          "InvenHintpath_mc", "DownHintpath_mc"};

}  // namespace

void HintDisplay::build() {
  for (const std::string_view name : kOverlays) {
    core_.gameMc[name].stop();
    core_.gameMc[name].setAllInputEnabled(false);
  }
  core_.gameMc["mcHintContainer"].stop();
  clearAll();
  if (core_.rules.pressResetsPointer) {
    core_.gameMc.on(stage::On::Press, "onclickFreeclose", [this] { onclickFreeclose(); });
  }

  scrollBar_.onArrowPressed = [this] {
    // The hand's path was measured once, from where the slot stood, and would not follow the
    // scrolling.
    if (handIsFlying()) GlowVisFalseFun();
  };
  scrollBar_.onScrolled = [this] {
    // Only an item hint that ended on an arrow is kept in outOfView_. While the timer runs,
    // further scrolling starts no second one.
    if (!outOfView_ || core_.scope.isRunning(scrollfun_)) return;
    // The hint is copied because showHere begins with GlowVisFalseFun, which resets outOfView_; a
    // reference into it would dangle.
    scrollfun_ = core_.scope.after(kAfterScroll, [this] { showHere(Hint(*outOfView_)); });
  };
}

void HintDisplay::showHint(const Hint& hint) {
  if (hint.backGoLabel.empty()) return showHere(hint);

  // Captures the hint by value, since the call may run after the caller's hint is gone.
  const auto goAndShow = [this, hint] {
    hud_.hideMessage();
    core_.scenes.goTo(hint.backGoLabel);
    // A room may pass the player on to another scene, where the marker would mean nothing.
    if (core_.scenes.current() == hint.backGoLabel) showHere(hint);
  };
  // A free pointer goes to its room at once; other hints wait 100 ms first, with input locked.
  if (hint.show == Hint::Show::Pointer) return goAndShow();
  core_.timing.after(kBeforeReturn, Input::Locked, goAndShow);
}

void HintDisplay::waitForClosing(const Hint& hint) {
  // This leaves waiting_ alone: only clearAll and takeWaiting empty it.
  GlowVisFalseFun();
  waiting_ = hint;
  DownVisible();
}

void HintDisplay::clearAll() {
  waiting_.reset();
  GlowVisFalseFun();
  hideText();
}

void HintDisplay::showHere(const Hint& hint) {
  GlowVisFalseFun();
  switch (hint.show) {
    case Hint::Show::Nothing: break;
    case Hint::Show::Back: DownVisible(); break;
    case Hint::Show::Pointer: glowAtMarker("FreeZoomHintpath_mc", hint.number); break;
    case Hint::Show::Spot: glowAtMarker("BGHintpath_mc", hint.number); break;
    case Hint::Show::Item: InventoryDisplay(hint); break;
    case Hint::Show::Text: showText(hint.number); break;
  }
  if (hint.alsoBack) {
    // DownVisible puts its glow in glow_, so the hint's own glow is set aside, then put back while
    // the new one moves to backGlow_. Without the swap the first would no longer be held, and
    // GlowVisFalseFun could not remove it.
    const stage::Clip shown = glow_;
    DownVisible();
    backGlow_ = std::exchange(glow_, shown);
  }
}

void HintDisplay::showText(int frame) const {
  const stage::Clip panel = core_.gameMc["mcHintContainer"];
  panel.gotoAndStop(frame);
  panel.show();
  panel["but"].on(stage::On::Press, "hideHint", [this] {
    core_.sound.click();
    hideText();
  });
}

void HintDisplay::glowAtMarker(std::string_view overlay, int frame) {
  const stage::Clip markers = core_.gameMc[overlay];
  // The frame comes first, because the glow is hung on the marker as it stands on that frame.
  markers.gotoAndStop(frame);
  markers.show();
  glow_ = core_.place("RHintani_mc", markers["mcHintVis"], "hintGlow");
}

void HintDisplay::glowOn(const stage::Clip& button) {
  if (!button) return;
  const stage::Clip overlay = core_.gameMc["DownHintpath_mc"];
  overlay.show();
  glow_ = core_.place("RHintani_mc", overlay, "hintGlow");
  glow_.setPosition(overlay.fromStage(button.bounds().centre()));
}

void HintDisplay::DownVisible() {
  // The first name found wins, so a closeBtn is preferred to a downbtn. With none of them in the
  // scene, nothing glows.
  for (const auto* name : {"closeBtn", "downbtn", "scont.skippanels.downbtn"}) {
    if (const stage::Clip button = core_.gameMc.find(name)) return glowOn(button);
  }
}

void HintDisplay::InventoryDisplay(const Hint& hint) {
  const int slot = inventory_.slotOf(hint.number);
  if (slot == 0) return;
  if (const stage::Clip arrow = scrollBar_.arrowTowards(slot)) {
    // Kept so that onScrolled can run showHere again, which ends at this test anew: with an arrow
    // still to press, or with the slot itself.
    outOfView_ = hint;
    return glowOn(arrow);
  }
  glow_ = core_.place("RHintani_mc1", inventory_.slot(slot)["mj"], "slotGlow");
  if (hint.handFrame == 0) return;

  const stage::Clip overlay = core_.gameMc["InvenHintpath_mc"];
  overlay.gotoAndStop(hint.handFrame);
  overlay.show();
  hand_ = core_.place("Hand_mc", overlay, "hintHand");
  core_.state.set("hand_move", hint.handRepeats);
  GlowInventory(hint.handRepeats);
}

// A repeating timer moves the hand: as a chain of tweens it would count as play that never ends.
void HintDisplay::GlowInventory(bool repeats) {
  const stage::Clip overlay = hand_.parent();
  // Both ends are turned into the overlay's coordinates, as the hand is its child while the glow
  // sits in a slot. InventoryDisplay must therefore have placed glow_ and hand_ already.
  const stage::Point from = overlay.fromStage(glow_.toStage({}));
  const stage::Point to = overlay.fromStage(overlay["mcHintVis1"].toStage({}));
  hand_.setPosition(from);
  flight_ = core_.scope.every(kFlightStep, [=, this, start = core_.stage.now()] {
    const stage::Millis flown = core_.stage.now() - start;
    // A single flight clears the glow along with the hand, and returns before the lines below
    // could move a hand that has been removed.
    if (!repeats && flown >= kFlightTime) return GlowVisFalseFun();
    // The remainder starts each flight anew: after 1350 ms, 450 are left over, and 450 / 900 puts
    // the hand at time 0.5, before easing.
    const double time = 1.0 * (flown % kFlightTime).count() / kFlightTime.count();
    hand_.setPosition(from + (to - from) * stage::eased(stage::Ease::Out, time));
  });
}

void HintDisplay::onclickFreeclose() {
  const stage::Clip pointer = core_.gameMc.find("FreeZoomHintpath_mc");
  // glow_ may belong to another kind of hint, so it is removed only while the pointer's overlay is
  // showing.
  if (!pointer.visible()) return;
  pointer.hide();
  glow_.remove();
}

void HintDisplay::GlowVisFalseFun() {
  // Both timers stop before what they use is cleared: the flight moves hand_ at each step, and
  // scrollfun_ reads outOfView_.
  core_.scope.cancel(flight_);
  core_.scope.cancel(scrollfun_);
  outOfView_.reset();
  glow_.remove();
  backGlow_.remove();
  hand_.remove();
  for (const std::string_view name : kOverlays) core_.gameMc.find(name).hide();
  core_.state.set("hand_move", false);
}

}  // namespace engine
