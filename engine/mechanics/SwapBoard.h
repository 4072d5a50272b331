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
  // What a press has done: nothing, refused a tile that cannot be chosen first, chosen a first
  // tile, let go of it, or exchanged the two.
  enum class Move { None, Refused, Chosen, Dropped, Swapped };

  // The faces that a first and a second choice must show; any face where none is given. A press
  // on another face chooses nothing (it is refused when nothing was chosen), and lets go of a
  // first choice.
  struct Picks {
    std::optional<int> first;
    std::optional<int> second;
  };

  // With no `reach`, any two tiles may be exchanged.
  explicit Tiles(Faces faces, Reach reach = {}, Picks picks = {})
      : faces_(std::move(faces)), reach_(std::move(reach)), picks_(picks) {}

  Move press(std::size_t tile);
  std::optional<std::size_t> chosen() const { return chosen_; }
  // Whether a swap started on the first tile may end on the second.
  bool mayEnd(std::size_t first, std::size_t second) const {
    return first != second && shows(second, picks_.second) && (!reach_ || reach_(first, second));
  }
  const Faces& faces() const { return faces_; }

 private:
  bool shows(std::size_t tile, std::optional<int> face) const {
    return !face || faces_[tile] == *face;
  }

  Faces faces_;
  Reach reach_;
  Picks picks_;
  std::optional<std::size_t> chosen_;
};

// The board's clip holds the tiles `q1`, `q2`, ..., each with one frame for every face.
struct SwapBoard {
  std::string tilePrefix = "q";
  Tiles::Faces start;
  Tiles::Faces answer;
  Condition clue = always();  // until this holds, the right arrangement does nothing
  std::string askingCard;     // but bring this card of `Rules::askingCards`
  Tiles::Reach reach;
  Tiles::Picks picks;  // a tile that they refuse sinks into the board a moment
  std::optional<stage::Glow> glow = stage::Glow{};  // a chosen tile glows and stands proud
  // While a tile is chosen, the tiles that cannot end its swap fade to this; none do by default.
  std::optional<double> outOfReachAlpha;
  stage::Millis slide{700};
  // The whole scene takes no input while two tiles slide, not only the board. Either way the
  // presses on tiles during the slide are kept, and made in their order once the tiles are at rest.
  bool locksScene = false;
  std::string sound;              // with every press
  bool chosenAgainSounds = true;  // also with a press on the chosen tile, which changes nothing
  std::string swapSound;          // as two tiles start to slide
  stage::Action solved;
  // Told as two tiles start to slide, and shown the faces whenever the tiles are at rest.
  stage::Action sliding;
  std::function<void(const Tiles::Faces&)> atRest;
};

// Lays out the start arrangement and arms the tiles. A slide whose board is left before it ends
// counts for nothing.
void setUpSwapBoard(Room& room, const stage::Clip& clip, const SwapBoard& board);

}  // namespace engine
