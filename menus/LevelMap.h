// The map of the chosen set: a door for each level, ten to a page.
#pragma once

#include "menus/PageStrip.h"
#include "shell/Context.h"

namespace shell {
class LevelFlow;
class OutgoingLinks;
}  // namespace shell

namespace menus {

class LevelMap {
 public:
  LevelMap(const shell::Context& context, const shell::Host& host, shell::LevelFlow& flow,
           const shell::OutgoingLinks& links);

 private:
  // The frames of a tile.
  enum class TileState { Locked = 1, Open, Completed, Current };

  void build();
  stage::Clip makePage(int set, int page);
  void setUpTile(const stage::Clip& tile, int level);
  TileState stateOf(int level) const;
  // A tap on the level's tile.
  void onSlideChange(int level);
  // The page behind the set's promotion tile, if any.
  std::string promotionOf(int set) const;
  // A tap on that tile.
  void promopanel(int set) const;

  shell::Context context_;
  const shell::Host& host_;
  shell::LevelFlow& flow_;
  const shell::OutgoingLinks& links_;
  PageStrip strip_;
};

}  // namespace menus
