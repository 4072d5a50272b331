// The points at which a level may step into the engine's course.
#pragma once

#include <string>

#include "engine/Hint.h"
#include "stage/Geometry.h"

namespace engine {

class Hooks {
 public:
  virtual ~Hooks() = default;

  // At every start of play, once the bar is built.
  virtual void inerwindowfun() {}
  // The scene that play starts in.
  virtual std::string firstScene() = 0;
  // After the handler of every scene of play.
  virtual void sceneEntered() {}
  // The objective screen is shown, before its marks are ticked.
  virtual void objectivesEntered() {}
  // The objective screen's button.
  virtual void objectiveContinue() = 0;
  // A collectable was tapped and starts its flight.
  virtual void pickUpStarted() {}
  // The item has landed in the bar.
  virtual void OncompleteFunction1() {}
  virtual void itemCloseUpClosed() {}
  virtual bool tutorialUnderWay() const { return false; }
  // A hint has been shown, free or paid, just before the player sees it.
  virtual void hintShown(const Hint& /*hint*/) {}
  // An item let go over `where` that no drop rule took, as it starts back to the bar.
  virtual void dropRefused(int /*item*/, const stage::Rect& /*where*/) {}
};

}  // namespace engine
