// Links on a Linux desktop: the player's own browser and mail program, and the clipboard.
#pragma once

#include "platform/Links.h"

namespace platform {

class DesktopLinks : public Links {
 public:
  // A desktop has no share sheet, so the text is copied to the clipboard. Needs an open window.
  bool share(const std::string& text) override;

 private:
  bool launch(const std::string& url) override;
};

}  // namespace platform
