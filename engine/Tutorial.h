// The guide that a level may lay over its scenes: a question, pages of talk, then steps to follow.
#pragma once

#include <string>
#include <vector>

#include "engine/Room.h"

namespace engine {

// It works the clips `Tut_confirm` and `Tutorial`, which has one frame for each step.
class Tutorial {
 public:
  // The frame is shown in that scene while the condition holds; the first such step counts. So the
  // guide stays right for a player who strays from it.
  struct Step {
    int frame;
    std::string scene;
    Condition due;
  };

  // The question and the talk belong to the scene of the first step.
  Tutorial(Room& room, std::vector<Step> steps);

  // Shows the question, the page or the step that is due, or nothing.
  void TutorialFUn();
  // Shows nothing until the next `TutorialFUn`.
  void hide() const;
  // Ends it for this and every later play.
  void finish();

  bool runs() const;
  bool underWay() const;

 private:
  void ask(bool asking);
  void showFrame(int frame);
  int dueFrame() const;

  Room& room_;
  std::vector<Step> steps_;
  Variable answered_;
  Variable ended_;
  Variable step_;
};

}  // namespace engine
