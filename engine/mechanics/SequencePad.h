// A pad whose buttons must be pressed in a stored order, each press judged as it is made.
#pragma once

#include <string>
#include <vector>

#include "engine/Condition.h"
#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// The rules. Buttons count from 1. A press that differs from the answer's press at its place
// empties the presses so far, and does not begin the next try. The whole answer is met only if it
// is accepted; otherwise it is refused, and the next press, which has no place in the answer, is
// wrong.
class Sequence {
 public:
  enum class Press { Right, Wrong, Met, Refused };

  explicit Sequence(std::vector<int> answer) : answer_(std::move(answer)) {}

  Press press(int button, bool accepted = true);
  const std::vector<int>& presses() const { return presses_; }
  bool met() const { return met_; }
  void reset() { presses_.clear(); }

 private:
  std::vector<int> answer_;
  std::vector<int> presses_;
  bool met_ = false;
};

// The pad's clip holds the buttons `n1`, `n2`, ..., each with an idle, a pressed and a wrong frame.
struct SequencePad {
  std::string buttonPrefix = "n";
  int buttons = 0;
  std::vector<int> answer;
  Condition clue = always();  // until this holds, the whole answer is refused
  // Until this holds, a press does nothing at all and shows nothing.
  Condition heard = always();
  // A clip of the pad that shows the right presses so far once the clue holds: frame 1 when there
  // are none, `meterStep` frames further for each, and its last frame once the answer is met.
  std::string meter;
  int meterStep = 1;
  std::string sound;  // with every press
  stage::Millis pressed{100};
  stage::Millis wrong{600};  // how long a wrong press shows, and the meter empties
  bool wrongLocks = false;   // no input while a wrong press shows
  stage::Action solved;      // at the press that meets the answer, when the buttons are disarmed
};

// Arms the buttons with no presses made. Unless a wrong press locks the input, no press is ever
// lost: a button takes the next press while it still shows the last one.
void openSequencePad(Room& room, const stage::Clip& clip, const SequencePad& pad);

}  // namespace engine
