// The shell's share of the level-complete panel: its figures, its poster and most of its buttons.
#include "menus/CompletionPanel.h"

#include "menus/CommonButtons.h"
#include "menus/LevelSets.h"
#include "platform/Settings.h"
#include "shell/LevelFlow.h"
#include "shell/Notices.h"
#include "stage/Row.h"

namespace menus {
namespace {

using stage::On;

constexpr unsigned kPosterCount = 12;

}  // namespace

void CompletionPanel::fill(const stage::Clip& panel, const engine::Result& result) {
  // The handlers below keep this reference after `fill` returns. It is reached through the member
  // `context_`, so they must not outlive this object.
  const shell::Peers& peers = context_.peers;
  showNextPoster(panel["promo1"]);
  context_.coinTexts.add(panel["txtCoins"]);
  panel["timeText"].setText(result.timeText);

  panel["next_btn"].on(On::Click, "mcNextagnfn", [this] { mcNextagnfn(); });
  panel["support"].on(On::Click, "ContactFun2", [&peers] { peers.menus->ContactFun2(); });
  panel["share_btn"].on(On::Click, "share_btnFun", [&peers] { peers.menus->share_btnFun(); });
  panel["rate_btn"].on(On::Click, "rateusFun11", [&peers] { peers.menus->rateusFun(); });
  panel["more_btn"].on(On::Click, "orvikClick1", [this] {
    context_.peers.services->askFun1(host_.settings.pages.developer);
  });
  using enum engine::ShellAction;
  links_.showIfUseful(panel["rate_btn"], rateusFun);
  links_.showIfUseful(panel["share_btn"], share_btnFun);
  links_.showIfUseful(panel["support"], ContactFun2);
  panel["more_btn"].setVisible(shell::OutgoingLinks::isSet(host_.settings.pages.developer));
  // Comes last, when each of the four buttons has been shown or hidden.
  stage::closeUp({panel["rate_btn"], panel["share_btn"], panel["support"], panel["more_btn"]},
                 stage::RowAlign::Start);
}

void CompletionPanel::showNextPoster(const stage::Clip& promo1) {
  shell::SharedState& state = context_.state;
  const auto poster = static_cast<int>(state.fpromo1);
  promo1.setVisible(shell::OutgoingLinks::isSet(posterLink(poster)));
  promo1.gotoAndStop(poster);
  // By the time of a press `fpromo1` already stands at the next poster, so the handler keeps the
  // number that is on show.
  promo1["btn"].on(On::Press, "newpromocongfun", [this, poster] { newpromocongfun(poster); });
  // Steps to the next number, and from the last back to 1: 11 % 12 + 1 is 12, and 12 % 12 + 1 is
  // 1.
  state.fpromo1 = state.fpromo1 % kPosterCount + 1;
  state.fpromo2 = state.fpromo2 % kPosterCount + 1;
}

std::string CompletionPanel::posterLink(int poster) const {
  const std::vector<std::string>& links = host_.settings.promotions.carousel;
  // Posters count from 1 and the list from 0. With five links, poster 5 gets links[4], and poster
  // 6 gets an empty string.
  return poster <= std::ssize(links) ? links[poster - 1] : "";
}

void CompletionPanel::newpromocongfun(int poster) { links_.open(posterLink(poster)); }

void CompletionPanel::mcNextagnfn() {
  shell::SharedState& state = context_.state;
  context_.sounds.btnSoundFun();
  // Each set is reached by its first level, 1, 101 and 201, and loses the last entry of its
  // current levels.
  for (int set = 1; set <= kSetCount; ++set) state.currentLevels(levelsOf(set).first).pop();
  // The last level has no next one. The home button's way leads to the map.
  if (state.ssst == shell::kReleasedLevels) return flow_.MainMenu(engine::Leave::ToTitle);
  flow_.MainMenu();
  // The number goes up after the finished level is left and before `GameLoaded`, so that level 42
  // starts after level 41.
  state.ssst += 1;
  flow_.GameLoaded();
}

}  // namespace menus
