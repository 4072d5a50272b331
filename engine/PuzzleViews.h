// The frame around a mini-game: its panel, the paid skip, the reward and the way out.
#pragma once

#include "engine/Hints.h"
#include "engine/Navigation.h"
#include "engine/PuzzleView.h"

namespace engine {

class PuzzleViews {
 public:
  PuzzleViews(Core& core, Hud& hud, Hints& hints, HintDisplay& display, Navigation& navigation)
      : core_(core), hud_(hud), hints_(hints), display_(display), navigation_(navigation) {}

  void enter(PuzzleView view);
  void solved();
  // Takes the panel and the skip popup away with their scene.
  void close();

 private:
  void skipCount1();    // builds the panel
  void add_skip1fun();  // the skip button
  void buySkip();
  void PuzzleSkip1Fun();  // the skip is granted
  void reward();
  void hk123();  // leaves the solved view
  void leaveAfter(stage::Millis delay);
  bool isSolved() const { return view_.variable.value() >= view_.solved; }

  Core& core_;
  Hud& hud_;
  Hints& hints_;
  HintDisplay& display_;
  Navigation& navigation_;
  PuzzleView view_;
  int videoID1_ = 0;  // the number of the puzzle, 1 to 3
  stage::Clip puzzle_;
  stage::Clip skippanels_;
  stage::Clip puzzleSkip1_;
};

}  // namespace engine
