// What may be opened, and how a mail becomes an address.
#include "platform/Links.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace platform {
namespace {

// Works byte by byte: a byte outside kKept becomes a percent sign and two hex digits, so "a b"
// turns into "a%20b" and a character of several UTF-8 bytes into several escapes.
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kKept =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
  std::string encoded;
  char previous = 0;
  for (const char c : text) {
    // A lone LF comes out as %0D%0A. After a CR nothing is added, or CR LF would gain a second CR.
    if (c == '\n' && previous != '\r') encoded += "%0D";  // mail ends its lines with CR LF
    if (kKept.find(c) != kKept.npos) {
      encoded += c;
    } else {
      // Without the cast, a byte above 0x7F would be negative where char is signed and would print
      // with a minus sign.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    previous = c;
  }
  return encoded;
}

std::string mailtoUrl(const Mail& mail) {
  std::string url = "mailto:" + percentEncoded(mail.to);
  // The first field that is not empty takes the '?' and leaves '&' for those after it, whichever
  // fields are missing.
  char separator = '?';
  const auto addField = [&](std::string_view name, const std::string& encoded) {
    if (!encoded.empty()) {
      url += fmt::format("{}{}={}", std::exchange(separator, '&'), name, encoded);
    }
  };
  std::string copies;
  for (const std::string& copy : mail.copies) {
    // The comma goes in after encoding, since percentEncoded would turn it into %2C.
    copies += (copies.empty() ? "" : ",") + percentEncoded(copy);
  }
  addField("cc", copies);
  addField("subject", percentEncoded(mail.subject));
  addField("body", percentEncoded(mail.body));
  return url;
}

}  // namespace

bool isHttpsUrl(std::string_view text) {
  constexpr std::string_view kScheme = "https://";
  return text.starts_with(kScheme) &&
         text.find_first_not_of("/?#", kScheme.size()) == kScheme.size() &&
         std::ranges::none_of(text, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
}

bool Links::openUrl(const std::string& url) {
  if (isHttpsUrl(url)) return launch(url);
  if (!url.empty()) log("a link was not opened: it is no HTTPS address");
  return false;
}

bool Links::composeMail(const Mail& mail) { return !mail.to.empty() && launch(mailtoUrl(mail)); }

}  // namespace platform
