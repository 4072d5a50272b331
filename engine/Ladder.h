// A clip that climbs a ladder of labels as one variable grows.
#pragma once

#include <memory>
#include <string>

#include "engine/Condition.h"
#include "engine/Variable.h"
#include "engine/mechanics/WheelLock.h"
#include "stage/Clip.h"

namespace engine {

class Room;

// Each call adds a rung, which stands for the next value of the variable. The clip stops on every
// rung that it reaches and jumps on if the variable is past it; so a scene that is entered shows
// its state at once, and one that is played animates from rung to rung. The first rung is frame 1.
class Ladder {
 public:
  Ladder(Room& room, stage::Clip clip, Variable variable, int firstValue);

  // Waits, for a drop or for whatever `action` sets up.
  Ladder& rest(const std::string& label, stage::Action action = {});
  // A tap counts the variable up and plays on.
  Ladder& tap(const std::string& label, std::string sound);
  // Plays on by itself if the condition holds, with input locked.
  Ladder& play(const std::string& label, Condition when, std::string sound = {});
  // The same with input left on.
  Ladder& film(const std::string& label, Condition when, std::string sound = {});
  // The child can be picked up, which counts the variable up; after that it is hidden.
  Ladder& take(const std::string& label, std::string child, int item);
  // The same without the tap: the child is picked up as soon as the clip rests here.
  Ladder& give(const std::string& label, std::string child, int item);
  // The right code counts the variable up and plays on.
  Ladder& wheels(const std::string& label, WheelLock lock);

  // Also runs when the clip rests on the rung added last.
  Ladder& then(stage::Action action);
  // The child is the hidden star, found when the clip rests on the rung added last. A star that an
  // earlier play found is not there to be seen.
  Ladder& star(const std::string& child);
  // The rung added last is passed when this holds, whatever the variable says.
  Ladder& passWhen(Condition passed);
  // No rung: plays a sound as the clip runs through the label.
  Ladder& cue(const std::string& label, std::string sound);

 private:
  struct Rungs;

  int nextValue() const;

  std::shared_ptr<Rungs> rungs_;  // the clip's scripts keep them
};

}  // namespace engine
