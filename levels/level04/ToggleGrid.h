// The rules of the toggle grid: fourteen tiles of four faces, watched in groups by four lamps.
#pragma once

#include <array>

namespace level04 {

// Tiles, faces and lamps count from 1.
class ToggleGrid {
 public:
  static constexpr int kTiles = 14;
  static constexpr int kFaces = 4;
  static constexpr int kLamps = 4;
  static constexpr std::array<int, kTiles> kTargets = {2, 3, 1, 2, 3, 1, 2, 2, 1, 3, 2, 2, 1, 3};

  ToggleGrid() { faces_.fill(kFaces); }

  void turn(int tile) { faces_[tile - 1] = face(tile) % kFaces + 1; }
  int face(int tile) const { return faces_[tile - 1]; }
  bool isLit(int lamp) const;
  bool solved() const { return faces_ == kTargets; }

 private:
  std::array<int, kTiles> faces_{};
};

}  // namespace level04
