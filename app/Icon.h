// The game's icon, for its window.
#pragma once

#include "platform/Bitmap.h"

namespace app {

// Empty, with the reason logged, when its package is missing or damaged.
platform::Bitmap loadIcon();

}  // namespace app
