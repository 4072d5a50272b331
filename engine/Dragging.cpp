// Selecting, dragging and dropping items.
#include "engine/Dragging.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr stage::Millis kZoneTestTime{33};
constexpr double kLiftedAlpha = 0.3;
constexpr stage::Millis kBounceTime{220};

}  // namespace

void Dragging::build() {
  upFun1();
  picture_ = core_.gameMc["_tween"];
  core_.gameMc["Invbox"].hide();
  core_.gameMc["Invbox"].setGlow(stage::Glow{.colour = 0xFFFFFF, .blur = 2});
  for (int number = 1; number <= Inventory::kSlots; ++number) {
    const stage::Clip slot = inventory_.slot(number);
    slot.setChildInputEnabled(false);
    slot.setHandCursor(true);
    slot.on(stage::On::Press, "downFun", [this, number] { downFun(number); });
  }
  core_.gameMc.on(stage::On::Release, "upFun", [this] { upFun(); });
  core_.gameMc.on(stage::On::Leave, "upFun1", [this] { upFun1(); });
}

void Dragging::downFun(int slot) {
  const int item = inventory_.itemIn(slot);
  hints_.GlowVisFalseFun();
  if (CFrameL_ != 0 || item == 0) return;

  hud_["textbox"].show();
  inventory_.showNameTag(slot);
  inventory_.showItem(core_.gameMc["Invbox"], item);
  core_.gameMc["Invbox"].show();

  const std::string& closeUp = inventory_.ruleOf(item)->closeUp;
  if (closeUp.empty()) return startDrag(slot);
  openCloseUp(closeUp);
}

void Dragging::openCloseUp(const std::string& label) const {
  if (core_.scenes.inItemCloseUp()) return;
  core_.scenes.lastFrame = core_.scenes.current();
  core_.gameMc["Invbox"].hide();
  hud_.hideMessage();
  core_.scenes.goTo(label);
}

void Dragging::startDrag(int slot) {
  endBounce();
  CFrameL_ = inventory_.itemIn(slot);
  globalMc_ = inventory_.slot(slot);
  globalMc_.setAlpha(kLiftedAlpha);
  picture_.gotoAndStop(CFrameL_);
  picture_.setPosition(core_.gameMc.fromStage(globalMc_.toStage({})));
  picture_.show();
  picture_.startDrag();
  watch_ = core_.scope.every(kZoneTestTime, [this] { MoveFun(); });
  // A release over nothing that takes input, or over a popup of the shell, never reaches the
  // scene: it still ends the drag at once, or a quick next press would find the item held.
  core_.stage.root().on(stage::On::Release, "lostRelease", [this] { upFun1(); });
}

// It also asks the pointer, should the release never have come.
void Dragging::MoveFun() {
  if (!core_.stage.isPressed() || core_.lock.locked() || !inAllowedZone()) upFun1();
}

bool Dragging::inAllowedZone() const {
  const auto& [allowed, excluded] = core_.rules.dragZones;
  const auto overlaps = [this](const std::string& zone) {
    return picture_.overlaps(core_.gameMc[zone]);
  };
  if (allowed.empty()) return true;
  return std::ranges::any_of(allowed, overlaps) &&
         (excluded.empty() || !std::ranges::all_of(excluded, overlaps));
}

void Dragging::upFun1() {
  inventory_.showNameTag(0);
  if (CFrameL_ == 0) return;
  CFrameL_ = 0;
  core_.scope.cancel(watch_);
  core_.stage.root().off(stage::On::Release, "lostRelease");
  picture_.stopDrag();
  picture_.hide();
  globalMc_.setAlpha(1);
}

void Dragging::upFun() {
  const int item = CFrameL_;
  const stage::Rect where = picture_.bounds();
  const stage::Clip slot = globalMc_;
  upFun1();
  if (core_.lock.locked() || !inventory_.holds(item)) return;
  for (const DropRule& rule : core_.rules.drops) {
    if (applies(rule, item, where)) return apply(rule, item);
  }
  // Let go on the hot spot of a close-up that would take it, the item is not lost on the player:
  // that close-up opens, and where one rule alone takes it there the item lands on its target.
  // Where two could, it flies back to be dropped again there; where none takes it yet, the view
  // stays as it is.
  const std::string closeUp = navigation_.closeUpTaking(item, core_.stage.pointer());
  const std::vector<const DropRule*> takers =
      closeUp.empty() ? std::vector<const DropRule*>{} : rulesTakingIn(closeUp, item);
  if (!takers.empty()) navigation_.openHotSpot(closeUp);
  if (takers.size() == 1 && !core_.lock.locked() && takesNow(*takers.front(), item)) {
    return apply(*takers.front(), item);
  }
  bounceBack(item, slot);
  core_.hooks->dropRefused(item, where);
}

// Builds the close-up out of sight, within this one dispatch, so that it is never drawn: its clips
// rest where its variables put them and nothing of it plays, sounds, waits or is kept. The rules
// are judged there, the record is put back as it was, and the view that was shown is built again,
// as silently.
std::vector<const DropRule*> Dragging::rulesTakingIn(const std::string& closeUp, int item) {
  const std::string shown = core_.scenes.current();
  const record::Object::Entries record = core_.state.copy();
  const std::string backFrame = core_.scenes.backFrame;
  const std::string lastFrame = core_.scenes.lastFrame;
  std::vector<const DropRule*> takers;
  core_.sound.setSilent(true);
  core_.timing.hold(true);
  core_.rehearsing = true;
  core_.scenes.goTo(closeUp);
  if (core_.scenes.current() == closeUp) {
    for (const DropRule& rule : core_.rules.drops) {
      if (takesNow(rule, item)) takers.push_back(&rule);
    }
  }
  core_.rehearsing = false;
  core_.timing.hold(false);
  core_.state.putBack(record);
  core_.scenes.backFrame = backFrame;
  core_.scenes.lastFrame = lastFrame;
  core_.scenes.goTo(shown);
  core_.sound.setSilent(false);
  return takers;
}

// Whether the rule takes the item in the scene shown, wherever the item is let go.
bool Dragging::takesNow(const DropRule& rule, int item) const {
  if (rule.scene != core_.scenes.current() || std::ranges::count(rule.items, item) == 0) {
    return false;
  }
  const stage::Clip target = core_.gameMc[rule.target];
  return (rule.at.empty() || target.currentLabel() == rule.at) &&
         rule.variable.value() < rule.value && rule.when.holds();
}

// An item let go where nothing takes it flies back to its slot from where it was dropped, so the
// refusal is seen. Input stays on: a new press ends the flight at once.
void Dragging::bounceBack(int item, const stage::Clip& slot) {
  bouncing_ = slot;
  slot.setAlpha(kLiftedAlpha);
  inventory_.showItem(picture_, item);
  picture_.show();
  const stage::Point home = core_.gameMc.fromStage(slot.toStage({}));
  bounce_ = core_.scope.tween(picture_, kBounceTime, stage::Tween::to(home), [this] {
    bounce_ = stage::TaskId::None;
    endBounce();
  });
}

void Dragging::endBounce() {
  if (!bouncing_) return;
  core_.scope.cancel(bounce_);
  bounce_ = stage::TaskId::None;
  bouncing_.setAlpha(1);
  bouncing_ = {};
  // A pick-up that began meanwhile flies the same picture, under a lock, and hides it itself.
  if (!core_.lock.locked()) picture_.hide();
}

bool Dragging::applies(const DropRule& rule, int item, const stage::Rect& where) const {
  if (!takesNow(rule, item)) return false;
  // The zone may stand only on the rule's label, so it is looked for once the label is right.
  const stage::Clip zone = rule.zone.empty() ? core_.gameMc[rule.target] : core_.gameMc[rule.zone];
  return zone.bounds().overlaps(where);
}

void Dragging::apply(const DropRule& rule, int item) const {
  const stage::Clip target = core_.gameMc[rule.target];
  hud_.hideMessage();  // it asked for this very item
  inventory_.visiblefalse(item);
  rule.variable = rule.value;
  core_.sound.playsound(rule.sound);
  if (rule.effect) rule.effect();
  switch (rule.then) {
    case DropRule::Then::Play:
      core_.timing.play(target, rule.locks ? Input::Locked : Input::On);
      break;
    case DropRule::Then::Step: target.nextFrame(); break;
    case DropRule::Then::Jump: target.gotoAndStop(rule.jumpTo); break;
    case DropRule::Then::Stay: break;
  }
}

}  // namespace engine
