// What a level says about one of its puzzle views, "zoom41" to "zoom43".
#pragma once

#include <string>

#include "engine/Condition.h"
#include "engine/Variable.h"
#include "stage/Clip.h"

namespace engine {

// The view's clip `puz41`, `puz42` or `puz43` shows the board at "a1" and is solved at "a2". There
// its child `zoom10`, if it has one, plays the reward from "a1" to "a2".
struct PuzzleView {
  std::string back = "main1";
  std::string exit;  // the scene that follows the solution
  Variable variable;
  int solved = 1;               // the variable's value once it is solved or skipped
  Condition counts = always();  // otherwise a solution leads out without being recorded
  stage::Action setUp;          // lays out a fresh board
  std::string resetSound;
  stage::Action reset;  // the reset button; `setUp` again if there is none
  int textHint = 0;     // the frame of `mcHintContainer`; by default 1, 3 or 5
  std::string textHintSound;
  stage::Action skipped;  // what a paid skip does besides setting the variable
  bool startPopup = false;
  std::string popupRules;  // a class of the level drawn on the start popup in place of its greeting
  bool gem = false;        // the first solution wins a coin
  // How long a solved board with no reward of its own stands before the view is left.
  stage::Millis solvedStands{20};
  bool resumes = true;  // the view is recorded as the scene to resume in
  // Leaving by the back button starts the level's music again, ending a hush; still one loop.
  bool restartsMusic = false;
};

}  // namespace engine
