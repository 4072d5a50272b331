// The question that comes before a promotion's link takes the player out of the game.
#include "services/LinkConfirmation.h"

#include <utility>

namespace services {

LinkConfirmation::LinkConfirmation(const shell::Context& context, shell::OutgoingLinks& links)
    : context_(context), links_(links) {
  context_.screens.onEnter(shell::Screen::Title, [this] { askpanel_.remove(); });
}

void LinkConfirmation::askFun1(std::string url) {
  // Nobody is asked to leave the game for a page that is not set up.
  if (url.empty()) return shell::showNotice(context_, "linkUnavailable");
  UrlSGet1_ = std::move(url);
  askpanel_ = context_.screens.place(shell::Layer::Popups, "askpanel", "askpanel");
  askpanel_["yes"].on(stage::On::Press, "onclickyes1", [this] { onclickyes1(); });
  askpanel_["no"].on(stage::On::Press, "onclickno", [this] { onclickno(); });
}

void LinkConfirmation::onclickyes1() {
  askpanel_.remove();
  links_.open(std::exchange(UrlSGet1_, {}));
}

void LinkConfirmation::onclickno() {
  context_.sounds.btnSoundFun();
  askpanel_.remove();
}

}  // namespace services
