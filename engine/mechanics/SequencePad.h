// A pad whose buttons must be pressed in a stored order, each press judged as it is made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Condition.h"
#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// The rules. Buttons count from 1. A pad holds one answer or several; the presses so far follow
// the first answer that they begin, and a press that leaves them beginning none empties them, and
// does not begin the next try. The answer followed is met once whole, only if it is accepted;
// otherwise it is refused, and the next press, which has no place in it, is wrong.
class Sequence {
 public:
  enum class Press { Right, Wrong, Met, Refused };

  explicit Sequence(std::vector<int> answer) : answers_{std::move(answer)} {}
  // Any of these answers meets the pad, the earlier one judged first.
  static Sequence anyOf(std::vector<std::vector<int>> answers);

  Press press(int button, bool accepted = true);
  const std::vector<int>& presses() const { return presses_; }
  // The answer, counted from 0, that the presses so far follow; only while there are some.
  std::size_t following() const { return following_; }
  bool met() const { return met_; }
  void reset() { presses_.clear(); }

 private:
  Sequence() = default;

  std::vector<std::vector<int>> answers_;
  std::vector<int> presses_;
  std::size_t following_ = 0;
  bool met_ = false;
};

// One of several answers of a pad, and its row of lamps: the lamp `lamps` followed by a button's
// number lights when a press of that button follows this answer (frame 1 dark, 2 lit).
struct SequenceAnswer {
  std::vector<int> presses;
  std::string lamps;
};

// The pad's clip holds the buttons `n1`, `n2`, ..., each with an idle, a pressed and a wrong frame.
struct SequencePad {
  std::string buttonPrefix = "n";
  int buttons = 0;
  std::vector<int> answer;
  // Or several answers, each with its row of lamps; a wrong press darkens every row.
  std::vector<SequenceAnswer> answers;
  // Until this holds, the pad shows nothing of its answer: every press goes in and rises alike,
  // right or wrong, and the whole answer is let go quietly and brings the asking card.
  Condition clue = always();
  std::string askingCard;  // of `Rules::askingCards`
  // Until this holds, a press does nothing at all and shows nothing.
  Condition heard = always();
  // A clip of the pad that shows the right presses so far, of whichever answer, once the clue
  // holds: frame 1 when there are none, `meterStep` frames further for each, and its last frame
  // once the answer is met.
  std::string meter;
  int meterStep = 1;
  std::string sound;  // with every press
  stage::Millis pressed{100};
  stage::Millis wrong{600};  // how long a wrong press shows, and the meter empties
  bool wrongLocks = false;   // no input while a wrong press shows
  // A right press leaves its button pressed in until a wrong press lets them all out.
  bool pressedStays = false;
  std::function<void(int button)> wrongPress;  // after a wrong press has shown
  stage::Action solved;  // at the press that meets the answer, when the buttons are disarmed
};

// Arms the buttons with no presses made. Unless a wrong press locks the input, no press is ever
// lost: a button takes the next press while it still shows the last one.
void openSequencePad(Room& room, const stage::Clip& clip, const SequencePad& pad);

}  // namespace engine
