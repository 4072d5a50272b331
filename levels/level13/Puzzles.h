// The rules of level 13's two puzzles: the mailbox's lamps, counted out in taps, and the two
// wheels on the cabinet that turn against each other.
#pragma once

#include <array>
#include <vector>

namespace level13 {

// The lamps count from 1. A lamp lights once it was tapped as often as its run says; the answer,
// which the Clue Paper draws as strokes under each lamp, is four taps, three and two.
inline constexpr int kLamps = 3;
inline const std::array<std::vector<int>, kLamps> kLampRuns = {{{1, 1, 1, 1}, {2, 2, 2}, {3, 3}}};

// One run of taps. Each tap is compared only with the entry at its own place in every run, the
// runs tried in the order of the lamps; the first that agrees takes it.
class LampRuns {
 public:
  enum class Tap { Counted, Completed, Wrong };
  struct Result {
    Tap tap;
    int lamp;  // the lamp whose run took the tap; 0 for a wrong one
  };

  Result tap(int lamp);
  int position() const { return static_cast<int>(taps_.size()); }
  // The lamp whose run took the latest tap of the open run; 0 while no run is open.
  int leader() const { return taps_.empty() ? 0 : leader_; }
  void clear() { taps_.clear(); }

 private:
  std::vector<int> taps_;
  int leader_ = 0;
};

// The two wheels. Each button turns both, by a step in opposite ways; they fit together when both
// stand upright.
class TwinWheels {
 public:
  static constexpr int kStep = 30;
  static constexpr std::array<int, 2> kStart = {-90, 90};

  // Button 1 turns the first wheel clockwise and the second back; button 2 the other way round.
  // Gives the change of each wheel.
  std::array<int, 2> turn(int button);
  int angle(int wheel) const { return angles_[wheel - 1]; }  // within -180 to 180
  bool solved() const { return angles_[0] == 0 && angles_[1] == 0; }

 private:
  std::array<int, 2> angles_ = kStart;
};

}  // namespace level13
