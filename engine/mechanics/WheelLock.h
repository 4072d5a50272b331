// A code lock: a row of wheels, each stepped by its own button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Condition.h"
#include "engine/Variable.h"
#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// The rules. A wheel of F frames shows the values 1 to F - 1 and never its last frame.
class Wheels {
 public:
  struct Wheel {
    int value;
    int frames;
    int answer;
  };

  explicit Wheels(std::vector<Wheel> wheels) : wheels_(std::move(wheels)) {}

  // Gives the value that the wheel shows afterwards.
  int step(std::size_t wheel);
  bool solved() const;

 private:
  std::vector<Wheel> wheels_;
};

// The lock's clip holds the wheels `a1`, `a2`, ... and their buttons `n1`, `n2`, ...
struct WheelLock {
  std::vector<int> answer;    // the frame of each wheel
  Condition clue = always();  // until this holds, the right code does nothing
  std::string opening;        // the label that the opening plays from, if not the lock's own
  std::string sound;
  std::string checkButton;    // without one the code is tried after every step
  int wrongMessage = 4;       // what the check button says to a wrong code; 0 for nothing
  bool locksOpening = false;  // no input until the opening has played, also without a check button
  // From the winning step to the opening. Input comes back as the winning step's button springs
  // up, unless the lock holds its opening or is tried by its check button: then it holds all of it.
  stage::Millis beforeOpening{300};
  std::string jumpTo;  // the opening goes straight to this label instead of playing
  // What opening writes into the variable, if not its value plus one.
  std::optional<int> solvedValue;
  stage::Action rightBeforeClue;  // runs when the right code stands before the clue holds
  std::string askingCard;         // and brings this card of `Rules::askingCards`
};

// Arms the lock. Opening it counts the variable up and plays the clip.
void openLock(Room& room, const stage::Clip& clip, const Variable& variable, const WheelLock& lock);
// Stands the wheels of the lock's clip at the answer, so that an open lock keeps its code.
void showAnswer(const stage::Clip& clip, const std::vector<int>& answer);

}  // namespace engine
