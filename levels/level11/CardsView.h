// The memory cards on the screen: the cards `N1` to `N7` and `S1` to `S7` of the clip `puz41`,
// and its restart button `m1`.
#pragma once

#include <functional>

#include "engine/Room.h"

namespace level11 {

// Deals a fresh game on the clip, and gives what deals again on it; `won` runs once the seventh
// pair is found.
std::function<void()> dealCards(engine::Room& room, const stage::Clip& cards,
                                std::function<void()> won);

}  // namespace level11
