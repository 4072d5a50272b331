// The ways to reach the maker and to pass the game on: contact page, links, rating and sharing.
#include "menus/Contact.h"

#include <algorithm>

#include "menus/CommonButtons.h"
#include "menus/SupportMail.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "shell/Notices.h"
#include "stage/Row.h"

namespace menus {
namespace {

using engine::ShellAction;
using stage::On;
using Pages = platform::Settings::Pages;

struct Link {
  const char* button;
  ShellAction action;
  std::string Pages::*page;  // null for the mail
};

// `open` looks a link up by its action, so an action may stand here only once. The order is also
// the one in which `wireLinks` hands the buttons to the row.
constexpr Link kLinks[] = {
    {"mailquv", ShellAction::EmailQuv1c, nullptr},
    {"fbquv", ShellAction::FbQuv1c, &Pages::social},
    {"instaquv", ShellAction::InstaQuv1c, &Pages::photos},
    {"tweetquv", ShellAction::TweetQuv1c, &Pages::shortMessages},
    {"watsappquv", ShellAction::WatsappQuv1c, &Pages::chat},
};

}  // namespace

void Contact::ContactFun2() {
  const stage::Clip page =
      context_.screens.place(shell::Layer::OverLevel, "contactPage", "contactPage");
  wireLinks(page["via"]);
  // The handler holds its own copy of the clip, because it runs after this method has returned.
  page["btnClose"].on(On::Click, "closeFun", [this, page] {
    context_.sounds.btnSoundFun();
    page.remove();
  });
}

void Contact::open(ShellAction action) {
  const Link* link = std::ranges::find(kLinks, action, &Link::action);
  // An action that is not in the table, such as `rateusFun`, does nothing.
  if (link == std::end(kLinks)) return;
  if (link->page) {
    // The table names a member and the settings supply its value: `FbQuv1c` leads to
    // `pages.social`.
    links_.open(host_.settings.pages.*link->page);
  } else {
    const SupportMail mail = ContactDetails(context_.stage, host_.version);
    links_.mailSupport(mail.subj, mail.MySpecs);
  }
}

void Contact::wireLinks(const stage::Clip& holder, const stage::Action& first) {
  std::vector<stage::Clip> row;
  for (const Link& link : kLinks) {
    const stage::Clip button = holder[link.button];
    // `first` and the action are copied, since the default for `first` is a temporary that ends
    // with the call.
    button.on(On::Click, "open", [this, first, action = link.action] {
      first();
      open(action);
    });
    links_.showIfUseful(button, link.action);
    row.push_back(button);
  }
  stage::closeUp(row, stage::RowAlign::Centre);
}

// Sharing goes by the clipboard, which the player cannot see, so a notice says what happened.
void Contact::share_btnFun() {
  const std::string& store = host_.settings.pages.store;
  // Without a store page `share` is not called at all, and the player gets the same notice as when
  // it fails.
  const bool shared = !store.empty() && host_.links.share("Try it now " + store);
  shell::showNotice(context_, shared ? "shareCopied" : "linkUnavailable");
}

void Contact::Ratingfun1() { links_.open(host_.settings.pages.store); }

}  // namespace menus
