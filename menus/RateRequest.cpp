// The request for a rating that follows every fifth level.
#include "menus/RateRequest.h"

namespace menus {

void RateStrategy(const shell::Context& context, int level) {
  constexpr int kInterval = 5;
  // Levels 5 and 10 bring the request, level 12 does not.
  if (context.state.Rating_already || level % kInterval != 0) return;
  context.state.starRating = 0;

  const stage::Clip panel =
      context.screens.place(shell::Layer::OverLevel, "FeedPanel", "FeedPanel");
  // Both handlers run after this function has returned, so they hold copies. Closing leaves
  // `Rating_already` as it is, so the request can come back at a later multiple of five.
  const auto closePanel = [context, panel] {
    context.sounds.btnSoundFun();
    panel.remove();
  };
  panel["btnClose"].on(stage::On::Press, "closePanel", closePanel);
  panel["email_btn"].on(stage::On::Press, "GotoContactFun", [context, closePanel] {
    closePanel();
    context.state.Rating_already = true;
    context.peers.menus->rateusFun();
  });
}

}  // namespace menus
