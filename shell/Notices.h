// Short messages to the player, and the ways out of the game that may need one.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {

// Shows the text of that key, in place of any earlier notice, until the player closes it.
void showNotice(const Context& context, std::string textKey);
void closeNotice(const Context& context);

// Opens links. A button whose link is not set up is hidden, so that none is dead; a link that
// still fails to open, as one from a document may, is told to the player.
class OutgoingLinks {
 public:
  OutgoingLinks(const Context& context, const Host& host) : context_(context), host_(host) {}

  // Whether the page can be opened at all.
  static bool isSet(const std::string& url);
  // Whether the action leads anywhere: rating and sharing need the store page, each contact button
  // its own page or the support address, the contact page any one of those, and the walkthrough
  // the video of the level that is played.
  bool leadsAnywhere(engine::ShellAction action) const;
  // Shows `button` only where its action leads anywhere.
  void showIfUseful(const stage::Clip& button, engine::ShellAction action) const;

  // Each gives whether anything was opened.
  bool open(const std::string& url);
  bool mailSupport(std::string subject, std::string body);

 private:
  bool reported(bool opened);

  Context context_;
  const Host& host_;
};

}  // namespace shell
