// The ways to reach the maker and to pass the game on: contact page, links, rating and sharing.
#pragma once

#include "shell/Context.h"

namespace shell {
class OutgoingLinks;
}

namespace menus {

class Contact {
 public:
  Contact(const shell::Context& context, const shell::Host& host, shell::OutgoingLinks& links)
      : context_(context), host_(host), links_(links) {}

  // Shows the contact page.
  void ContactFun2();
  // Opens the support mail or one of the maker's four pages, without asking first.
  void open(engine::ShellAction action);
  // Wires the five link buttons in `holder`, and hides those that lead nowhere. `first` runs
  // before a link opens.
  void wireLinks(
      const stage::Clip& holder, const stage::Action& first = [] {});

  void share_btnFun();
  // Opens the game's store page.
  void Ratingfun1();

  const shell::OutgoingLinks& links() const { return links_; }

 private:
  shell::Context context_;
  const shell::Host& host_;
  shell::OutgoingLinks& links_;
};

}  // namespace menus
