// Short messages to the player, and the ways out of the game that may need one.
#pragma once

#include <string>

#include "shell/Context.h"

namespace shell {

// Shows the text of that key, in place of any earlier notice, until the player closes it.
void showNotice(const Context& context, std::string textKey);
void closeNotice(const Context& context);

// Opens links, and tells the player when one is not set up, so that no button feels dead.
class OutgoingLinks {
 public:
  OutgoingLinks(const Context& context, const Host& host) : context_(context), host_(host) {}

  // Each gives whether anything was opened.
  bool open(const std::string& url);
  bool mailSupport(std::string subject, std::string body);

 private:
  bool reported(bool opened);

  Context context_;
  const Host& host_;
};

}  // namespace shell
