// Short messages to the player, and the ways out of the game that may need one.
#include "shell/Notices.h"

#include "platform/Links.h"
#include "platform/Settings.h"

namespace shell {

void showNotice(const Context& context, std::string textKey) {
  const stage::Clip notice = context.screens.place(Layer::Popups, "notice", "notice");
  notice["txt"].setTextKey(std::move(textKey));
  notice["btnClose"].on(stage::On::Click, "close", [notice] { notice.remove(); });
}

void closeNotice(const Context& context) {
  context.screens.layer(Layer::Popups).find("notice").remove();
}

bool OutgoingLinks::open(const std::string& url) { return reported(host_.links.openUrl(url)); }

bool OutgoingLinks::mailSupport(std::string subject, std::string body) {
  const auto& support = host_.settings.support;
  return reported(host_.links.composeMail(
      {support.address, support.copies, std::move(subject), std::move(body)}));
}

bool OutgoingLinks::reported(bool opened) {
  if (!opened) showNotice(context_, "linkUnavailable");
  return opened;
}

}  // namespace shell
