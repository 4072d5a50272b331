// The screen that offers the three sets of levels.
#include "menus/SetChooser.h"

#include "menus/CommonButtons.h"
#include "menus/LevelSets.h"

namespace menus {

SetChooser::SetChooser(const shell::Context& context, const shell::OutgoingLinks& links)
    : context_(context), links_(links) {
  context_.screens.onEnter(shell::Screen::SetChooser, [this] { init_game_select(); });
}

void SetChooser::init_game_select() {
  const stage::Clip chooser =
      context_.screens.place(shell::Layer::Screen, "game_select", "game_select");
  addCommonButtons(context_, links_, chooser);
  for (int set = 1; set <= kSetCount; ++set) {
    const std::string number = std::to_string(set);
    const LevelRange levels = levelsOf(set);
    // Counted on each entry, so the cards keep up with progress. Set 3 counts from level 201 to
    // `kReleasedLevels`, which takes in the extra level of its last page.
    const int completed = context_.state.completed.count(levels.first, levels.last);
    const stage::Clip card = chooser["game" + number];
    // The text carries the set's number in its own name too, as `ltxt2` in `game2`.
    card["ltxt" + number].setText(std::to_string(completed));
    card.on(stage::On::Click, "game_selection", [this, set] { game_selection(set); });
  }
}

void SetChooser::game_selection(int set) {
  context_.sounds.btnSoundFun();
  // The set must be stored before the change of screen, because `LevelMap::build` reads `game_no`
  // to choose its pages.
  context_.state.game_no = set;
  context_.screens.go(shell::Screen::LevelMap);
}

}  // namespace menus
