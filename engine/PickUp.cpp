// The three steps of a pick-up: the item grows, is presented with its name, and flies to the bar.
#include "engine/PickUp.h"

namespace engine {
namespace {

// Runs a pick-up as a chain of timed steps, each begun by the completion of the one before:
// `clickFunction` grows the clip `_tween`, `present` swaps it for `Object_Mc`, `flyToBar` sends it
// to `pobjMc`, and `land` changes the counts. The item and its variable travel along in the
// callbacks, so the object keeps no state of a flight.
constexpr stage::Millis kGrowTime{800};
constexpr stage::Millis kPresentTime{1500};
constexpr stage::Millis kFlightTime{300};
constexpr double kGrownScale = 4;

}  // namespace

void PickUp::build() const {
  core_.gameMc["Object_Mc"].hide();
  core_.gameMc["_tween"].hide();
  core_.gameMc["_tween"].setAllInputEnabled(false);
}

void PickUp::playSoundOf(int item) const {
  // An item without a rule, or whose rule names no sound, gets the general pick-up sound.
  const ItemRule* rule = inventory_.ruleOf(item);
  core_.sound.playsound(rule && rule->pickUpSound ? *rule->pickUpSound : core_.rules.sounds.pickUp);
}

void PickUp::clickFunction(int item, Variable variable) const {
  if (core_.rehearsing) return;
  inventory_.Goreverse();
  scrollBar_.returnToOrigin();

  const stage::Clip flying = core_.gameMc["_tween"];
  inventory_.showItem(flying, item);
  // An earlier flight leaves the clip at `pobjMc`, so it must be put back at the start; its scale
  // is already 1 again.
  flying.setPosition(core_.gameMc["p_mc"].position());
  flying.show();
  core_.timing.tween(flying, kGrowTime, {.scaleX = kGrownScale, .scaleY = kGrownScale},
                     Input::Locked, [=, this] { present(item, variable); });
}

void PickUp::present(int item, Variable variable) const {
  const stage::Clip box = core_.gameMc["Object_Mc"];
  core_.gameMc["_tween"].hide();
  inventory_.showItem(box["Invbox"], item);
  box["Txt"].setText(inventory_.nameOf(item));
  box.show();
  core_.timing.after(kPresentTime, Input::Locked, [=, this] { flyToBar(item, variable); });
}

void PickUp::flyToBar(int item, Variable variable) const {
  const stage::Clip flying = core_.gameMc["_tween"];
  const stage::Point goal = core_.gameMc["pobjMc"].position();
  core_.gameMc["Object_Mc"].hide();
  flying.show();
  core_.timing.tween(flying, kFlightTime, {.x = goal.x, .y = goal.y, .scaleX = 1, .scaleY = 1},
                     Input::Locked, [=, this] { land(item, variable); });
}

void PickUp::land(int item, const Variable& variable) const {
  core_.gameMc["_tween"].hide();
  variable.increase();
  inventory_.add(item);
  inventory_.removeSpent();
  core_.hooks->OncompleteFunction1();
}

}  // namespace engine
