// The buttons that the title, the set chooser and the level map have in common.
#pragma once

#include "shell/Context.h"

namespace shell {
class OutgoingLinks;
}

namespace menus {

// Wires `news_btn`, `share_btn` and `support` of `holder`, hides the two last where they lead
// nowhere, and shows or hides the news badge.
void wireOutreachButtons(const shell::Context& context, const shell::OutgoingLinks& links,
                         const stage::Clip& holder, bool showsBadge);

// For the chooser and the map: places those three over `panel`, and wires its `Homebtn` and its
// coin button `coinT`.
void addCommonButtons(const shell::Context& context, const shell::OutgoingLinks& links,
                      const stage::Clip& panel);

}  // namespace menus
