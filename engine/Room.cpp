// A level's vocabulary, in terms of the engine's pieces.
#include "engine/Room.h"

#include <utility>

#include "engine/Pieces.h"

namespace engine {
namespace {

using stage::Action;
using stage::Clip;
using stage::Millis;
using stage::On;

// Turns the words a level uses into calls on the shared `Pieces`; `Room` itself holds nothing but
// that reference. Conditions are returned as closures and judged when called, not when made. Taps,
// presses and releases go through `arm` under one handler name, by which `disarm` finds them
// again. Timed steps come in pairs that differ only in whether input stays on or is locked
// meanwhile. The closures refer back to the room or its pieces, which must outlive them.
constexpr int kBlankMessage = 10;

// Taking off the handler of the same type and name first means that arming a target twice still
// runs one action per tap. The hints are cleared before the action, so a hint that the action
// itself shows is not wiped away.
void arm(Pieces& pieces, const Clip& target, On type, Action action) {
  target.setHandCursor(true);
  target.off(type, "armed");
  target.on(type, "armed", [&pieces, action = std::move(action)] {
    pieces.hintDisplay.GlowVisFalseFun();
    action();
  });
}

}  // namespace

std::string Room::firstScene() {
  return pieces_.frontScreens.puzzle45() < 1 ? "zoom45" : pieces_.scenes.currentlabel();
}

void Room::objectiveContinue() {
  goTo(pieces_.rules.ending.exitOpen ? "zoom12" : pieces_.scenes.currentlabel());
}

Variable Room::counter(std::string key) const { return pieces_.state.counter(std::move(key)); }
Variable Room::flag(std::string key) const { return pieces_.state.flag(std::move(key)); }

// The clip is looked up by its path at each call, so the condition can be made before the clip
// exists and follows whichever clip bears that path in the current scene.
Condition Room::at(std::string path, std::string label) const {
  return [=, this] { return pieces_.gameMc.find(path).currentLabel() == label; };
}

Condition Room::shown(std::string path) const {
  return [=, this] { return pieces_.gameMc.find(path).visible(); };
}

Condition Room::holds(int item) const {
  return [=, this] { return pieces_.inventory.holds(item); };
}

int Room::slotOf(int item) const { return pieces_.inventory.slotOf(item); }

Condition Room::inScene(std::string label) const {
  return [=, this] { return pieces_.scenes.current() == label; };
}

Condition Room::openedFrom(std::string label) const {
  return [=, this] { return pieces_.scenes.lastFrame == label; };
}

Condition Room::starTaken() const {
  return [this] { return pieces_.star.isTaken(); };
}

void Room::enterRoom() const {
  pieces_.scenes.record();
  pieces_.hud.hideMessage();
  clip("Mtxt").gotoAndStop(kBlankMessage);
  // Items that were used up elsewhere leave the bar on entry, before the player can act in the
  // room.
  pieces_.inventory.removeSpent();
  pieces_.sound.startMusic();  // the player may have come back from the final animation
}

void Room::enterCloseUp(std::string back) const {
  pieces_.scenes.record();
  backLeadsTo(std::move(back));
}

void Room::backLeadsTo(std::string label) const { pieces_.scenes.backFrame = std::move(label); }

void Room::enterPuzzleView(PuzzleView view) const { pieces_.puzzleViews.enter(std::move(view)); }

void Room::goTo(std::string_view label) const { pieces_.scenes.goTo(label); }

// The label and the sound are copied into the closure, since the caller's strings may be gone when
// the delay ends. The sound is played at the end of the delay, together with the move.
void Room::goToAfter(Millis delay, std::string label, std::string sound) const {
  afterLocked(delay, [=, this] {
    playsound(sound);
    goTo(label);
  });
}

// The destination is settled now, not when the delay ends. If the remembered label names no scene,
// the close-up leads to "main1".
void Room::closeItemCloseUpAfter(Millis delay) const {
  const std::string& back = pieces_.scenes.lastFrame;
  goToAfter(delay, pieces_.scenes.exists(back) ? back : "main1");
}

void Room::askAfter(std::string_view card) const { pieces_.askingCards.ask(card); }

// Without a delay the move happens inside this call, so the caller must not touch the scene's
// clips afterwards; with one, they last until it has passed.
void Room::showObjectives(Millis delay) const {
  if (delay > 0ms) return goToAfter(delay, "zoom45", "objective_snd");
  playsound("objective_snd");
  goTo("zoom45");
}

void Room::puzzleSolved() const { pieces_.puzzleViews.solved(); }

Clip Room::clip(std::string_view path) const { return pieces_.gameMc[path]; }

Clip Room::scene() const { return pieces_.gameMc; }

void Room::hideWhen(bool hidden, const Names& paths) const {
  for (const std::string& path : paths) clip(path).setVisible(!hidden);
}

Ladder Room::ladder(std::string_view path, Variable variable, int firstValue) {
  return {*this, clip(path), std::move(variable), firstValue};
}

void Room::onTap(const Clip& target, Action action) const {
  arm(pieces_, target, On::Click, std::move(action));
}

void Room::onPress(const Clip& target, Action action) const {
  arm(pieces_, target, On::Press, std::move(action));
}

void Room::onRelease(const Clip& target, Action action) const {
  arm(pieces_, target, On::Release, std::move(action));
}

// All three kinds go at once, so a target armed for both press and release loses both. Handlers
// under other names stay.
void Room::disarm(const Clip& target) const {
  target.setHandCursor(false);
  target.off(On::Click, "armed");
  target.off(On::Press, "armed");
  target.off(On::Release, "armed");
}

// Disarming comes first, so a second tap during the animation cannot count the variable up again.
// The count is made before the clip plays and does not depend on its reaching the end.
void Room::Click_Movefun(const Clip& target, Variable variable, std::string sound) const {
  onTap(target, [=, this] {
    disarm(target);
    playsound(sound);
    variable.increase();
    playLocked(target);
  });
}

void Room::play(const Clip& target) const { pieces_.timing.play(target, Input::On); }
void Room::playLocked(const Clip& target) const { pieces_.timing.play(target, Input::Locked); }

// The clip is stopped before the lock is reviewed, so that it no longer counts as a reason to keep
// input locked.
void Room::rest(const Clip& target) const {
  target.stop();
  pieces_.lock.review();
}

void Room::after(Millis delay, Action action) const {
  pieces_.timing.after(delay, Input::On, std::move(action));
}

// The label is noted when the timeout is set and compared when it falls due: one set in "zoom12"
// does nothing if the player is in "main1" by then.
void Room::timeout(Millis delay, Action action) const {
  // Scenes without a handler of their own drop no timeout on entry.
  pieces_.timing.timeout(delay,
                         [this, scene = pieces_.scenes.current(), action = std::move(action)] {
                           if (pieces_.scenes.current() == scene) action();
                         });
}

void Room::afterLocked(Millis delay, Action action) const {
  pieces_.timing.after(delay, Input::Locked, std::move(action));
}

void Room::tween(const Clip& target, Millis duration, const stage::Tween& to, Action done) const {
  pieces_.timing.tween(target, duration, to, Input::On, std::move(done));
}

void Room::tweenLocked(const Clip& target, Millis duration, const stage::Tween& to,
                       Action done) const {
  pieces_.timing.tween(target, duration, to, Input::Locked, std::move(done));
}

void Room::enabletrue() const { pieces_.lock.enabletrue(); }

// With `taken` at 2 and the variable at 1, the object is still shown and armed; the pick-up raises
// the variable to 2, and the next build of the scene hides it.
void Room::collectable(const Clip& object, int item, Variable variable, int taken) const {
  if (variable >= taken) return object.hide();
  onTap(object, [=, this] { pickUp(object, item, variable); });
}

// The object is disarmed and hidden at once because the variable and the bar change only when the
// item lands, after 800 + 1500 + 300 ms; a second tap in between would pick it up twice. In a
// rehearsal the flight does not start, so neither of them changes.
void Room::pickUp(const Clip& object, int item, Variable variable) const {
  disarm(object);
  object.hide();
  pieces_.pickUp.playSoundOf(item);
  pieces_.hooks->pickUpStarted();
  pieces_.pickUp.clickFunction(item, variable);
}

void Room::visiblefalse(int item) const { pieces_.inventory.visiblefalse(item); }

void Room::redrawBar() const { pieces_.inventory.redraw(); }

bool Room::rehearsing() const { return pieces_.rehearsing; }

void Room::findStar(const Clip& star) const { pieces_.star.find(star); }

// A star that is already taken is hidden without being armed.
void Room::findStarOnTap(const Clip& star) const {
  if (pieces_.star.isTaken()) return star.hide();
  onTap(star, [this, star] { pieces_.star.find(star); });
}

void Room::Mcfun(int message) const { pieces_.hud.Mcfun(message); }
void Room::playsound(std::string_view name) const { pieces_.sound.playsound(name); }
void Room::click() const { pieces_.sound.click(); }
void Room::minigamesound() const { pieces_.sound.hush(); }
void Room::hintloadfun() const { pieces_.hud.hintloadfun(); }
void Room::stopHints() const { pieces_.hints.stop(); }

void Room::askForHint(const Hint& hint) const { pieces_.hints.ask(hint); }

RootAccess& Room::shell() const { return pieces_.shell; }
stage::Stage& Room::stage() const { return pieces_.stage; }

}  // namespace engine
