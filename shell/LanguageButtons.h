// The 25 buttons that choose the language, on the first start and in the settings.
#pragma once

#include "shell/Context.h"

namespace shell {

// Marks the current language among `l1` to `l25` of `panel`. A tap on one chooses, saves and
// shows that language, and then calls `onChosen`.
void AddListenersTolangBtn(const Context& context, const stage::Clip& panel,
                           const stage::Action& onChosen);

}  // namespace shell
