// A new player's first visit, by taps alone, and what is left of it after a restart.
#include <gtest/gtest.h>

#include "tools/drive/Driver.h"

namespace {

// Plays one script through a first visit: choose a language, switch both sounds off, solve level 1
// and claim the coins. It then restarts within the same driver and looks for the same values again
// on each screen, so the second half passes only if they outlived the restart.
TEST(NewPlayer, FindsTileCoinsLanguageAndSwitchesAsTheyWere) {
  drive::Driver game;
  game.run(R"(
    language german
    tap setting_mc
    tap btnMute
    tap bgsnd_btn
    tap close_btn
    tap start_mc
    settle
    expect text.ltxt1 0
    tap game1
    expect label.a1 open
    tap a1
    settle
    solve
    tap claim
    settle
    expect text.mcGameCong.txtCoins 16
    tap Homebtn
    expect screen gameselection

    restart
    title
    expect text.cointxt 16
    tap setting_mc
    expect label.btnMute off
    expect label.bgsnd_btn off
    tap LangBtn
    expect label.l4 chosen
    expect text.trans Wähle deine Sprache
    title
    tap start_mc
    settle
    expect text.ltxt1 1
    tap game1
    expect label.a1 current
    expect shown.a1.seal true
    expect shown.a2.seal false
  )");
  // The music switch was turned off before the restart, so no loop may have been started after it.
  EXPECT_TRUE(game.audio().loops().empty());
}

}  // namespace
