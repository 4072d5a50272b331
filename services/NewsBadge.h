// The badge on the news button of the screen that is up.
#pragma once

#include "shell/Screens.h"

namespace services {

// The screens set their badge on entry; this changes it meanwhile, on the title and the level map.
void setNewsBadge(const shell::Screens& screens, bool shown);

}  // namespace services
