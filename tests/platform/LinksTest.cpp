// What reaches the desktop when a link is opened.
#include "platform/Links.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/DesktopLinks.h"
#include "tests/support/RecordingLinks.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// Checks which addresses are passed on to the desktop and in what form. Most tests use links that
// only record what would be opened; the last one runs a real child process, a script that takes
// the place of xdg-open. That process works on its own time, so eventually() tests a condition up
// to 2000 times, 5 ms apart, and once more at the end, which bounds a failure at about ten
// seconds.
template <typename Condition>
bool eventually(Condition holds) {
  for (int i = 0; i < 2000 && !holds(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return holds();
}

TEST(Links, OnlyHttpsPagesOpen) {
  support::RecordingLinks links;
  for (const char* url : {"", "http://a.example", "file:///etc/passwd", "--help", "https://",
                          "https:///a", "https://a.example/ b", "https://a.example/\n"}) {
    EXPECT_FALSE(links.openUrl(url)) << url;
  }
  EXPECT_FALSE(links.composeMail({.subject = "to nobody"}));
  EXPECT_THAT(links.opened, testing::IsEmpty());
}

TEST(Links, MailTextsCannotAddFields) {
  support::RecordingLinks links;
  links.composeMail({.to = "a@x.example"});
  // Both "\n" and "\r\n" become %0D%0A, and "&" and "=" in the subject are escaped, so "&bcc=d"
  // stays text and adds no recipient.
  links.composeMail({"a@x.example", {"b+1@x.example", "c@x.example"}, "é &bcc=d", "1\n2\r\n%"});
  EXPECT_THAT(links.opened,
              testing::ElementsAre("mailto:a@x.example",
                                   "mailto:a@x.example?cc=b%2B1@x.example,c@x.example"
                                   "&subject=%C3%A9%20%26bcc%3Dd&body=1%0D%0A2%0D%0A%25"));
}

TEST(Links, TheDesktopGetsTheAddressUntouchedAndNoZombieStays) {
  const support::TempFolder temp;
  // Copied into a string because setenv may invalidate what getenv points to.
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", temp.path().c_str(), 1);
  const std::string url = "https://a.example/?$(false);`false`&'\"*";
  DesktopLinks links;
  EXPECT_FALSE(links.openUrl(url));

  // The script logs its process id and its first argument. A shell in between would have expanded
  // or split the address.
  const auto opener = temp.write("xdg-open", "#!/bin/sh\nprintf '%s %s' $$ \"$1\" >\"$0.log\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  EXPECT_TRUE(links.openUrl(url));
  ::setenv("PATH", path.c_str(), 1);

  ASSERT_TRUE(eventually([&] { return temp.read("xdg-open.log").ends_with(" " + url); }));
  // stoi stops at the space, so only the process id is read.
  const pid_t child = std::stoi(temp.read("xdg-open.log"));
  // Signal 0 sends nothing and only asks whether the process exists. A zombie still exists, so
  // this succeeds only once the child has been reaped.
  EXPECT_TRUE(eventually([&] { return ::kill(child, 0) != 0; }));
}

}  // namespace
}  // namespace platform
