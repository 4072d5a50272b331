// Choosing and buying hints.
#include "engine/Hints.h"

namespace engine {
namespace {

// The kinds of paid hint, by the numbers that the shell knows.
enum ComeId { Spot = 0, Item = 1, SpotElsewhere = 2, Text = 4 };

ComeId kindOf(const Hint& hint) {
  if (hint.show == Hint::Show::Item) return Item;
  if (hint.show == Hint::Show::Text) return Text;
  return hint.backGoLabel.empty() ? Spot : SpotElsewhere;
}

bool isFree(const Hint& hint) {
  using enum Hint::Show;
  return hint.show == Nothing || hint.show == Back || hint.show == Pointer;
}

}  // namespace

void Hints::build() {
  hud_["Bg_hint"].on(stage::On::Click, "BghintFun", [this] { BghintFun(); });
}

void Hints::BghintFun() {
  if (display_.handIsFlying()) return;
  core_.sound.playsound(core_.rules.sounds.hint);
  display_.GlowVisFalseFun();
  const Hint hint = HintCountFun1();
  if (hint.chosen) hint.chosen();
  ask(hint);
}

// A paid hint is charged as it is shown, and never for what could not be shown: an item that is
// not held, or a hint that waits for the item close-up to close. That one points at the close
// button for nothing, and is asked for again once the button closes the close-up.
void Hints::ask(const Hint& hint) {
  if (!canShow(hint)) return;
  if (hint.waitsForClosing && core_.scenes.inItemCloseUp()) return display_.waitForClosing(hint);
  if (isFree(hint)) return show(hint);
  buy(hint);
}

void Hints::show(const Hint& hint) {
  core_.hooks->hintShown(hint);
  display_.showHint(hint);
}

Hint Hints::HintCountFun1() const {
  const std::string scene = core_.scenes.current();
  for (const HintRule& row : core_.rules.hints) {
    if (row.scene != scene || !row.when.holds()) continue;
    if (canShow(row.hint)) return row.hint;
  }
  return hint::nothing();
}

bool Hints::canShow(const Hint& hint) const {
  return hint.show != Hint::Show::Item || inventory_.holds(hint.number);
}

void Hints::buy(const Hint& hint) {
  if (hint.show == Hint::Show::Spot) HID_ = hint.number;
  const ComeId kind = kindOf(hint);
  const int id = kind == Spot ? hint.number : hint.zoomID;
  const auto grant =
      core_.timing.whileThisGame([this, hint, askedIn = core_.scenes.current()](bool isGranted) {
        if (isGranted) granted(hint, askedIn);
      });
  const PaidHelp list = kind == Spot ? PaidHelp::SpotHint : PaidHelp::OtherHint;
  if (core_.shell.isPaid(list, core_.walkNO, id)) {
    core_.shell.reduceHint(grant, core_.walkNO, id, kind);
  } else {
    core_.shell.deductHintPuzzleCoins(grant, core_.walkNO, id, kind);
  }
}

void Hints::granted(const Hint& hint, const std::string& askedIn) {
  record::Array shown = core_.state.get("arrShownHint").clone().asArray();
  shown.push(HID_);
  core_.state.set("arrShownHint", shown);
  hud_.updateCoins();
  // A glow that leads back to a room is that room's own hint for the spot as well, so a second
  // tap there shows it again rather than selling it twice.
  const bool leadsToSpot = hint.show == Hint::Show::Spot && !hint.backGoLabel.empty();
  if (leadsToSpot && !core_.shell.isPaid(PaidHelp::SpotHint, core_.walkNO, hint.number)) {
    core_.shell.markSpotVisited(core_.walkNO, hint.number);
  }
  // The shell sells no hint once the scene has moved on; an answer that comes late all the same
  // shows nothing out of place.
  if (core_.scenes.current() == askedIn) show(hint);
}

}  // namespace engine
