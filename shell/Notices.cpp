// Short messages to the player, and the ways out of the game that may need one.
#include "shell/Notices.h"

#include <algorithm>
#include <array>

#include "platform/Links.h"
#include "platform/Settings.h"

namespace shell {

void showNotice(const Context& context, std::string textKey) {
  // `closeNotice` finds the clip by this instance name and layer, so the three must stay in step.
  const stage::Clip notice = context.screens.place(Layer::Popups, "notice", "notice");
  notice["txt"].setTextKey(std::move(textKey));
  notice["btnClose"].on(stage::On::Click, "close", [notice] { notice.remove(); });
}

void closeNotice(const Context& context) {
  context.screens.layer(Layer::Popups).find("notice").remove();
}

bool OutgoingLinks::isSet(const std::string& url) { return platform::isHttpsUrl(url); }

bool OutgoingLinks::leadsAnywhere(engine::ShellAction action) const {
  using enum engine::ShellAction;
  const platform::Settings::Pages& pages = host_.settings.pages;
  switch (action) {
    case rateusFun:
    case share_btnFun: return isSet(pages.store);
    // Mail needs an address, not an https page, so any text that is not empty will do.
    case EmailQuv1c: return !host_.settings.support.address.empty();
    case FbQuv1c: return isSet(pages.social);
    case InstaQuv1c: return isSet(pages.photos);
    case TweetQuv1c: return isSet(pages.shortMessages);
    case WatsappQuv1c: return isSet(pages.chat);
    case ContactFun2:
      // Asks this same method about each contact button. With only the chat page set, the first
      // four give false, `WatsappQuv1c` gives true, and the contact page is offered. None of the
      // five leads back to `ContactFun2`, so the recursion ends.
      return std::ranges::any_of(
          std::array{EmailQuv1c, FbQuv1c, InstaQuv1c, TweetQuv1c, WatsappQuv1c},
          [this](engine::ShellAction link) { return leadsAnywhere(link); });
    case walkthroughFun: {
      const auto& videos = host_.settings.walkthroughs;
      // Looked up by the current `ssst`, so the answer can change from level to level. No entry
      // and an entry that is not an https link both give false.
      const auto video = videos.find(context_.state.ssst);
      return video != videos.end() && isSet(video->second);
    }
    // These need no link from the settings. They are listed without a `default`, so that a
    // compiler can warn when a new action is left out.
    case btnSoundFun:
    case PuzzleVideoFun:
    case exitFun:
    case store_reset:
    case coin_reset:
    case StarCheckFun:
    case playAgainFun: return true;
  }
  return true;
}

void OutgoingLinks::showIfUseful(const stage::Clip& button, engine::ShellAction action) const {
  button.setVisible(leadsAnywhere(action));
}

bool OutgoingLinks::open(const std::string& url) { return reported(host_.links.openUrl(url)); }

bool OutgoingLinks::mailSupport(std::string subject, std::string body) {
  const auto& support = host_.settings.support;
  return reported(host_.links.composeMail(
      {support.address, support.copies, std::move(subject), std::move(body)}));
}

// Passes the result through unchanged, so `open` and `mailSupport` tell the player of a failure
// and still let their caller react to it.
bool OutgoingLinks::reported(bool opened) {
  if (!opened) showNotice(context_, "linkUnavailable");
  return opened;
}

}  // namespace shell
