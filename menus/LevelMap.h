// The map of the chosen set: a door for each level, ten to a page.
#pragma once

#include "menus/PageStrip.h"
#include "shell/Context.h"

namespace shell {
class LevelFlow;
}

namespace menus {

class LevelMap {
 public:
  LevelMap(const shell::Context& context, const shell::Host& host, shell::LevelFlow& flow);

 private:
  // The frames of a tile.
  enum class TileState { Locked = 1, Open, Completed, Current };

  void build();
  stage::Clip makePage(int set, int page);
  void setUpTile(const stage::Clip& tile, int level);
  TileState stateOf(int level) const;
  // A tap on the level's tile.
  void onSlideChange(int level);
  // A tap on the set's promotion tile.
  void promopanel(int set) const;

  shell::Context context_;
  const shell::Host& host_;
  shell::LevelFlow& flow_;
  PageStrip strip_;
};

}  // namespace menus
