// A random walk through the whole game, which checks after every move what must always hold.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// Ends on the title. A failure names the fault and the moves that led to it.
void wander(Driver& driver, std::uint64_t seed, int count);

}  // namespace drive
