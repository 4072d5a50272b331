// The daily gift's widget on the title. Nothing makes the gift available, so it only looks ahead.
#pragma once

#include "shell/Context.h"

namespace economy {

// The coins of the next gift.
int nextGift(const shell::SharedState& state);
// Puts the widget on the title.
void InitDailyBonus(const shell::Context& context);

}  // namespace economy
