// The map of the chosen set: a door for each level, ten to a page.
#include "menus/LevelMap.h"

#include "menus/CommonButtons.h"
#include "menus/LevelSets.h"
#include "platform/Settings.h"
#include "shell/LevelFlow.h"
#include "shell/Notices.h"

namespace menus {

using stage::Clip;
using stage::On;

LevelMap::LevelMap(const shell::Context& context, const shell::Host& host, shell::LevelFlow& flow,
                   const shell::OutgoingLinks& links)
    : context_(context), host_(host), flow_(flow), links_(links), strip_(context) {
  // The map is built anew on each entry, so its tiles show the progress made since the last one.
  context_.screens.onEnter(shell::Screen::LevelMap, [this] { build(); });
}

// The arrows never leave the set, so only its pages are made.
void LevelMap::build() {
  shell::SharedState& state = context_.state;
  // Unlocks the first level of each set, 1, 101 and 201. Finishing a level unlocks only the one
  // after it, so level 101 would otherwise wait for level 100.
  for (int set = 1; set <= kSetCount; ++set) state.arrWaitingRemove.add(levelsOf(set).first);

  const int set = state.game_no;
  const Clip map = context_.screens.place(shell::Layer::Screen, "levels_panel_mc", "TGame1");
  map.gotoAndStop(set);
  addCommonButtons(context_, links_, map);
  // Must come before the pages are added, as `addPage` puts them on the clip that `attach` finds.
  strip_.attach(map);
  for (int page = 1; page <= kPagesPerSet; ++page) strip_.addPage(page, makePage(set, page));
  // Opens at the page of the last level if that lies in this set. For set 2 and level 137 this is
  // (137 - 101) / 10 + 1 = 4, while set 1 would open at page 1.
  const bool holdsLastLevel = shell::isLevel(state.ssst) && setOf(state.ssst) == set;
  strip_.jumpTo(holdsLastLevel ? pageOf(state.ssst) : 1);
}

Clip LevelMap::makePage(int set, int page) {
  const std::string setNumber = std::to_string(set);
  const Clip clip = context_.stage.make("mapPage" + setNumber);
  clip.gotoAndStop(page);
  const LevelRange levels = levelsOf(set, page);
  for (int level = levels.first; level <= levels.last; ++level) {
    // Doors count from 1 on each page: page 4 of set 2 starts at level 131, so level 137 gets
    // `door7`.
    setUpTile(clip["door" + std::to_string(level - levels.first + 1)], level);
  }
  const Clip tile = clip.find("m" + setNumber);
  tile.on(On::Click, "promopanel", [this, set] { promopanel(set); });
  tile.setVisible(shell::OutgoingLinks::isSet(promotionOf(set)));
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
  // Current goes before Completed, so a finished level that is chosen again shows as current. A
  // locked level shows as locked even if it is recorded as current.
  if (unlocked && state.currentLevels(level).contains(level)) return TileState::Current;
  if (state.completed.contains(level)) return TileState::Completed;
  return unlocked ? TileState::Open : TileState::Locked;
}

void LevelMap::onSlideChange(int level) {
  const bool locked = stateOf(level) == TileState::Locked;
  context_.state.ssst = level;
  // Replacing the whole array leaves a set one current level at most, which `recordCompletion`
  // pops when the level is finished.
  context_.state.currentLevels(level) = record::Array{"", level};
  context_.store.MainStorage();
  if (!locked) flow_.GameLoaded();
}

std::string LevelMap::promotionOf(int set) const {
  const std::vector<std::string>& links = host_.settings.promotions.tiles;
  // Sets count from 1: with two links, set 3 gets an empty string.
  return set <= std::ssize(links) ? links[set - 1] : "";
}

void LevelMap::promopanel(int set) const { context_.peers.services->askFun1(promotionOf(set)); }

}  // namespace menus
