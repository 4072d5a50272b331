// The join-the-dots drawing on the empty frame: five strokes in a fixed order, each from its start
// dot to its end dot, with three decoys of its own. Only the stroke under way takes taps, so a dot
// that a finished stroke shares with a later one answers for the later one alone.
#pragma once

namespace level23 {

inline constexpr int kStrokes = 5;
inline constexpr int kDecoys = 3;  // for each stroke

// In the picture, stroke k starts at dot 2k - 1, ends at dot 2k and has the decoys 3k - 2 to 3k.
class Drawing {
 public:
  enum class Tap {
    Nothing,  // a dot of a finished or later stroke, an end or a decoy before the start
    Starts,   // the stroke's start dot: its marker lights and its other dots wake
    Draws,    // the end dot after the start: the stroke is drawn
    Wrong,    // a decoy after the start: the stroke is still to be finished
  };

  Tap start(int stroke) {
    if (stroke != current() || started_) return Tap::Nothing;
    started_ = true;
    return Tap::Starts;
  }

  Tap end(int stroke) {
    if (!takesEnd(stroke)) return Tap::Nothing;
    started_ = false;
    ++drawn_;
    return Tap::Draws;
  }

  Tap decoy(int stroke) const { return takesEnd(stroke) ? Tap::Wrong : Tap::Nothing; }

  // Which dots answer a tap now.
  bool takesStart(int stroke) const { return stroke == current() && !started_; }
  bool takesEnd(int stroke) const { return stroke == current() && started_; }
  bool waitsForStart() const { return !started_ && !finished(); }

  int current() const { return drawn_ + 1; }  // past the last once finished
  int drawn() const { return drawn_; }
  bool started() const { return started_; }
  bool finished() const { return drawn_ == kStrokes; }

 private:
  int drawn_ = 0;
  bool started_ = false;
};

}  // namespace level23
