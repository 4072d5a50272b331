// The answer of level 9's ring board, which the cake, the hint and the solution are drawn from.
#pragma once

#include <cstddef>
#include <vector>

namespace level09 {

// The iced biscuits on the cake and the faces of the tiles, in the order of each tile's frames.
enum Face { Star = 1, Heart, Moon, Clover, Diamond, Droplet, Bell, Sun };
inline constexpr std::size_t kTiles = 8;

// Tiles 1 to 8 go clockwise round the ring from the one under the candle mark.
inline const std::vector<int> kRingStart = {Sun, Diamond, Clover, Star, Droplet, Bell, Moon, Heart};
// The biscuits on the cake, clockwise from the candle: three neighbour swaps from the start.
inline const std::vector<int> kRingAnswer = {Heart, Clover, Diamond, Droplet,
                                             Star,  Bell,   Moon,    Sun};

// Only tiles side by side on the ring trade places; the last and the first close it.
inline bool ringNeighbours(std::size_t first, std::size_t second) {
  const std::size_t apart = first > second ? first - second : second - first;
  return apart == 1 || apart == kTiles - 1;
}

}  // namespace level09
