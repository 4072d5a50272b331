// The answer of level 10's pad, which the note, the tank, the hint and the solution are drawn from.
#pragma once

#include <array>
#include <vector>

namespace level10 {

// The pad's buttons carry one to four pips, left to right.
inline constexpr int kPadButtons = 4;

// The four fish of the tank, told apart by their shapes. Fed, they come to the glass and show
// their spots: as many as the pips of their button.
enum Fish { Round = 1, Slim, Angel, Fantail };
inline constexpr std::array<int, 5> kSpotsOf = {0, /*Round*/ 3, /*Slim*/ 1, /*Angel*/ 4,
                                                /*Fantail*/ 2};

// The note in the mailbox: four rows of four fish. Each row begins one button later.
inline const std::vector<int> kPadOrder = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3};

}  // namespace level10
