// A board of tiles whose faces the player exchanges two at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Condition.h"
#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// The rules. Tiles count from 0 and keep their places; only their faces move.
class Tiles {
 public:
  using Faces = std::vector<int>;
  // Whether the tile chosen first may be exchanged with the second.
  using Reach = std::function<bool(std::size_t first, std::size_t second)>;
  // What a press has done: nothing, chosen a first tile, let go of it, or exchanged the two.
  enum class Move { None, Chosen, Dropped, Swapped };

  // With no `reach`, any two tiles may be exchanged.
  explicit Tiles(Faces faces, Reach reach = {})
      : faces_(std::move(faces)), reach_(std::move(reach)) {}

  Move press(std::size_t tile);
  std::optional<std::size_t> chosen() const { return chosen_; }
  const Faces& faces() const { return faces_; }

 private:
  Faces faces_;
  Reach reach_;
  std::optional<std::size_t> chosen_;
};

// The board's clip holds the tiles `q1`, `q2`, ..., each with one frame for every face.
struct SwapBoard {
  std::string tilePrefix = "q";
  Tiles::Faces start;
  Tiles::Faces answer;
  Condition clue = always();  // until this holds, the right arrangement does nothing
  Tiles::Reach reach;
  std::optional<stage::Glow> glow = stage::Glow{};  // a chosen tile glows and stands proud
  stage::Millis slide{700};
  std::string sound;  // with every press
  stage::Action solved;
};

// Lays out the start arrangement and arms the tiles. A press during a slide waits for its end; a
// slide whose board is left before it ends counts for nothing.
void setUpSwapBoard(Room& room, const stage::Clip& clip, const SwapBoard& board);

}  // namespace engine
