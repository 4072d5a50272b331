// The join-the-dots drawing on the empty frame: five strokes in a fixed order, each from its start
// dot to its end dot, with three decoys of its own. Only the stroke under way takes taps.
#pragma once

#include <array>

namespace level23 {

inline constexpr int kStrokes = 5;
inline constexpr int kDecoys = 3;  // for each stroke

// A dot on the frame's sheet, from the sheet's centre, in the units of the frame's art (its
// opening is 412 wide). The master's sheet draws the same pattern at its own scale.
struct Dot {
  double x, y;
};

struct Stroke {
  Dot start, end;
  std::array<Dot, kDecoys> decoys;
};

// The figure: a studio easel. No two strokes share a dot, so each of the figure's ten dots is
// tapped once, in turn: the mast from its head down, the two legs that cross on it, the ledge and
// the clamp at the mast's head. The master's sheet, the frame's dots, its strokes and the drawn
// frame are laid out from this table.
inline constexpr std::array<Stroke, kStrokes> kFigure = {{
    {{0, -185}, {0, 110}, {{{43, -19}, {-40, -22}, {72, 113}}}},
    {{40, -90}, {-150, 180}, {{{-85, 151}, {-103, 15}, {-4, 182}}}},
    {{-40, -90}, {150, 180}, {{{70, 182}, {81, 39}, {124, -33}}}},
    {{-145, 70}, {145, 70}, {{{134, -103}, {-109, -65}, {-173, -7}}}},
    {{-85, -155}, {85, -155}, {{{176, -158}, {-161, -172}, {-185, -108}}}},
}};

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

  int current() const { return drawn_ + 1; }  // past the last once finished
  int drawn() const { return drawn_; }
  bool started() const { return started_; }
  bool finished() const { return drawn_ == kStrokes; }

 private:
  int drawn_ = 0;
  bool started_ = false;
};

}  // namespace level23
