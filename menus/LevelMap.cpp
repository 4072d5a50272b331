// The map of the chosen set: a door for each level, ten to a page.
#include "menus/LevelMap.h"

#include "menus/CommonButtons.h"
#include "menus/LevelSets.h"
#include "platform/Settings.h"
#include "shell/LevelFlow.h"

namespace menus {

using stage::Clip;
using stage::On;

LevelMap::LevelMap(const shell::Context& context, const shell::Host& host, shell::LevelFlow& flow)
    : context_(context), host_(host), flow_(flow), strip_(context) {
  context_.screens.onEnter(shell::Screen::LevelMap, [this] { build(); });
}

// The arrows never leave the set, so only its pages are made.
void LevelMap::build() {
  shell::SharedState& state = context_.state;
  for (int set = 1; set <= kSetCount; ++set) state.arrWaitingRemove.add(levelsOf(set).first);

  const int set = state.game_no;
  const Clip map = context_.screens.place(shell::Layer::Screen, "levels_panel_mc", "TGame1");
  map.gotoAndStop(set);
  addCommonButtons(context_, map);
  strip_.attach(map);
  for (int page = 1; page <= kPagesPerSet; ++page) strip_.addPage(page, makePage(set, page));
  const bool holdsLastLevel = shell::isLevel(state.ssst) && setOf(state.ssst) == set;
  strip_.jumpTo(holdsLastLevel ? pageOf(state.ssst) : 1);
}

Clip LevelMap::makePage(int set, int page) {
  const std::string setNumber = std::to_string(set);
  const Clip clip = context_.stage.make("mapPage" + setNumber);
  clip.gotoAndStop(page);
  const LevelRange levels = levelsOf(set, page);
  for (int level = levels.first; level <= levels.last; ++level) {
    setUpTile(clip["door" + std::to_string(level - levels.first + 1)], level);
  }
  clip.find("m" + setNumber).on(On::Click, "promopanel", [this, set] { promopanel(set); });
  return clip;
}

void LevelMap::setUpTile(const Clip& tile, int level) {
  tile.setName("a" + std::to_string(level));
  tile.gotoAndStop(static_cast<int>(stateOf(level)));
  tile["Txt"].setText(std::to_string(level));
  // A level stays the current one when it is finished, and must not look unfinished for that.
  tile["seal"].setVisible(context_.state.completed.contains(level));
  tile.on(On::Click, "onSlideChange", [this, level] { onSlideChange(level); });
}

LevelMap::TileState LevelMap::stateOf(int level) const {
  shell::SharedState& state = context_.state;
  const bool unlocked = state.arrWaitingRemove.contains(level);
  if (unlocked && state.currentLevels(level).contains(level)) return TileState::Current;
  if (state.completed.contains(level)) return TileState::Completed;
  return unlocked ? TileState::Open : TileState::Locked;
}

void LevelMap::onSlideChange(int level) {
  const bool locked = stateOf(level) == TileState::Locked;
  context_.state.ssst = level;
  context_.state.currentLevels(level) = record::Array{"", level};
  context_.store.MainStorage();
  if (!locked) flow_.GameLoaded();
}

void LevelMap::promopanel(int set) const {
  const std::vector<std::string>& links = host_.settings.promotions.tiles;
  context_.peers.services->askFun1(set <= std::ssize(links) ? links[set - 1] : "");
}

}  // namespace menus
