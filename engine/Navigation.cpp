// The routes between scenes.
#include "engine/Navigation.h"

#include <algorithm>

namespace engine {

void Navigation::attach() {
  core_.scenes.backFrame.clear();
  core_.scenes.lastFrame.clear();
  core_.place("fadein", core_.gameMc["gamezoom"], "fadein").hide();
  core_.gameMc.on(stage::On::Click, "zoomFun",
                  [this](const stage::Event& event) { zoomFun(event); });
}

void Navigation::markRoutes() {
  for (const stage::Clip& child : core_.gameMc.children()) {
    if (routeOf(child.name())) child.setHandCursor(true);
  }
}

void Navigation::zoomFun(const stage::Event& event) {
  if (core_.lock.locked()) return;
  if (const stage::Clip routed = routedBy(event.target)) routeOf(routed.name())();
}

stage::Clip Navigation::routedBy(const stage::Clip& target) {
  // A puzzle view's panel has a back button too, which acts on the press.
  if (core_.gameMc.find("scont").contains(target)) return {};
  for (stage::Clip clip = target; clip && clip != core_.gameMc; clip = clip.parent()) {
    if (routeOf(clip.name())) return clip;
  }
  return {};
}

stage::Action Navigation::routeOf(const std::string& name) {
  const auto& routes = core_.rules.routes;
  if (const auto own = std::ranges::find(routes, name, &NamedAction::name); own != routes.end()) {
    return [this, own] {
      prepare(own->name);
      own->action();
    };
  }
  if (name == "downbtn") return [this] { goBack(); };
  if (name == "closeBtn") return [this] { closeItemCloseUp(); };
  // The objective screen's button; anywhere else a second back button.
  if (name == "downbtn1" && core_.scenes.current() != "zoom45") {
    return [this] { goBack("downbtn1"); };
  }
  if (name == "downbtn1") {
    return [this] {
      prepare("downbtn1");
      core_.hooks->objectiveContinue();
    };
  }
  if (!core_.scenes.exists(name)) return {};
  if (name.starts_with("main")) {
    return [this, name] {
      prepare(name);
      core_.scenes.goTo(name);
    };
  }
  if (isHotSpot(name)) return [this, name] { openHotSpot(name); };
  return {};
}

// A clip that opens the close-up of its name, unless the level routes that name itself.
bool Navigation::isHotSpot(const std::string& name) const {
  return name.starts_with("zoom") && core_.scenes.exists(name) &&
         std::ranges::find(core_.rules.routes, name, &NamedAction::name) ==
             core_.rules.routes.end();
}

// What a tap at the point would open decides: a close-up with a rule for the item that has not
// been used yet, behind no shut gate.
std::string Navigation::closeUpTaking(int item, stage::Point position) {
  const std::string name = routedBy(core_.stage.hitTest(position)).name();
  if (!isHotSpot(name)) return {};
  const auto gate = std::ranges::find(core_.rules.gates, name, &Gate::label);
  if (gate != core_.rules.gates.end() && !gate->open.holds()) return {};
  const auto takes = [&](const DropRule& rule) {
    return rule.scene == name && std::ranges::count(rule.items, item) != 0 &&
           rule.variable.value() < rule.value;
  };
  return std::ranges::any_of(core_.rules.drops, takes) ? name : std::string{};
}

void Navigation::prepare(std::string_view name) const {
  core_.sound.clickFor(name);
  hints_.GlowVisFalseFun();
  hud_.hideMessage();
}

void Navigation::goBack(std::string_view button) const {
  prepare(button);
  core_.timing.dropTimeout();
  const std::string back = core_.scenes.backFrame;
  core_.scenes.goTo(core_.scenes.exists(back) ? back : "main1");
}

void Navigation::closeItemCloseUp() const {
  // Taken before the scene changes, which drops it.
  const std::optional<Hint> waiting = hints_.takeWaiting();
  prepare("closeBtn");
  core_.gameMc["Invbox"].hide();
  const std::string back = core_.scenes.lastFrame;
  core_.scenes.goTo(core_.scenes.exists(back) ? back : core_.scenes.currentlabel());
  inventory_.removeSpent();
  core_.hooks->itemCloseUpClosed();
  if (waiting) hintButton_.ask(*waiting);
}

void Navigation::openHotSpot(const std::string& label) const {
  const Rules& rules = core_.rules;
  hints_.GlowVisFalseFun();
  hud_.hideMessage();
  core_.sound.playsound(rules.sounds.hotSpot);
  for (int spot = 1; spot <= std::ssize(rules.spots); ++spot) {
    if (rules.spots[spot - 1] == label) core_.shell.markSpotVisited(core_.walkNO, spot);
  }
  const auto gate = std::ranges::find(rules.gates, label, &Gate::label);
  if (gate != rules.gates.end() && !gate->open.holds()) return;
  core_.gameMc["gamezoom.fadein"].show();
  core_.scenes.goTo(label);
}

}  // namespace engine
