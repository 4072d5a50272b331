// The ways out of the game: web pages, the mail composer and sharing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Mail {
  std::string to;
  std::vector<std::string> copies;
  std::string subject;
  std::string body;
};

// Whether the text is an https:// address with a host, free of blanks and control characters.
bool isHttpsUrl(std::string_view text);

// Each call returns at once, with whether the request was handed on. A link or an address that is
// not set opens nothing.
class Links {
 public:
  virtual ~Links() = default;

  // Opens a page in the browser. Anything but an HTTPS address is refused.
  bool openUrl(const std::string& url);
  bool composeMail(const Mail& mail);
  // Offers the text to the player's other programs.
  virtual bool share(const std::string& text) = 0;

 private:
  // Hands an https: or mailto: address to the system.
  virtual bool launch(const std::string& url) = 0;
};

}  // namespace platform
