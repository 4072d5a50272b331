// Downloads from a real server on the loopback address.
#include "platform/Http.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/Sha256.h"
#include "tests/support/HttpsServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Sends requests to a local HTTPS server and checks what the client answers, refuses or cancels.
// The client works only while it is polled, so fetch() starts a request and polls until nothing is
// busy, then hands back the one response. The server comes before the client among the members
// because the client is built from the server's certificate file. Tests about cancelling skip
// fetch() and hold the request handles themselves, since dropping a handle ends its request.
class HttpTest : public testing::Test {
 protected:
  static Http::Response fetch(Http& client, const std::string& url, Http::Options options = {}) {
    std::optional<Http::Response> response;
    const auto request = client.get(url, options, [&](auto answer) { response = answer; });
    // An answer from inside get() would reach the caller before it holds the handle, so callbacks
    // may come only from poll().
    EXPECT_FALSE(response) << "answered inside the call";
    while (client.busy()) client.poll(20ms);
    EXPECT_FALSE(request.pending());
    return response.value();
  }

  support::HttpsServer server;
  Http http{server.caFile()};
  const std::string body = std::string(100'000, 'x');
};

TEST_F(HttpTest, FollowsARedirectAndReportsProgress) {
  server.redirect("/old", server.url("/level?1"));
  server.serveOnCue("/level", body);
  // One cue is given ahead and each progress report gives the next, so the download moves on in
  // steps and must report more than once.
  server.cue();
  std::vector<std::size_t> steps;
  const auto onProgress = [&](std::size_t received, std::size_t total) {
    steps.push_back(received);
    EXPECT_EQ(total, body.size());
    server.cue();
  };
  // The limit equals the body's size, which shows that maxSize itself is still allowed.
  const auto response =
      fetch(http, server.url("/old"), {.maxSize = body.size(), .onProgress = onProgress});

  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, body);
  EXPECT_THAT(server.requests(), testing::ElementsAre("/old", "/level?1"));
  ASSERT_GT(steps.size(), 1U);
  EXPECT_EQ(steps.back(), body.size());
  // A HEAD request brings no body, so the 100,000 bytes on offer do not break a limit of 0.
  EXPECT_TRUE(fetch(http, server.url("/level"), {.maxSize = 0, .headOnly = true}).ok());
}

TEST_F(HttpTest, EveryFailureIsReportedWithoutABody) {
  server.serve("/big", body);
  server.serve("/unchanged", "", 304);
  server.serveCut("/cut", body);
  server.serveOnCue("/stalled", body);
  server.redirect("/plain", "http://127.0.0.1:9/");
  server.redirect("/loop", server.url("/loop"));
  // Each row is an address, a part of the expected error and, where needed, options. For "/big"
  // the limit is 99,999 bytes against a body of 100,000, one too many. The two stalled rows reach
  // a timeout through different options, and "/plain" shows that a redirect is held to HTTPS as
  // well.
  const struct {
    std::string url, error;
    Http::Options options;
  } cases[] = {
      {server.url("/missing"), "answered 404"},
      {server.url("/unchanged"), "answered 304"},
      {server.url("/big"), "larger than", {.maxSize = body.size() - 1}},
      {server.url("/cut"), "partial"},
      {server.url("/stalled"), "Timeout", {.timeout = 100ms}},
      {server.url("/stalled"), "Timeout", {.patience = 1s}},
      {server.url("/plain"), "not an HTTPS address"},
      {server.url("/loop"), "redirects"},
      {"file://" + server.caFile().native(), "not an HTTPS address"},
      {"", "URL"},
  };
  for (const auto& [url, error, options] : cases) {
    const auto response = fetch(http, url, options);
    EXPECT_THAT(response.error, HasSubstr(error)) << url;
    // This matters most for "/cut", where bytes may have arrived before the failure: a partial
    // body must not be passed on.
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, AnUntrustedServerIsNotEvenAsked) {
  const support::HttpsServer stranger;
  Http withSystemCertificates;
  EXPECT_THAT(fetch(http, stranger.url()).error, HasSubstr("certificate"));
  EXPECT_THAT(fetch(withSystemCertificates, stranger.url()).error, HasSubstr("certificate"));
  // The certificate is refused during the handshake, before any path is sent, so the server has no
  // request to record.
  EXPECT_THAT(stranger.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, AStalledRequestHoldsUpNothingAndIsCancelledByDroppingIt) {
  server.serveOnCue("/stalled", body);
  auto request = http.get(server.url("/stalled"), [](auto) { ADD_FAILURE(); });
  while (server.requests().empty()) http.poll();
  // The server has seen the request but holds the answer back. This poll must return without
  // waiting for it.
  http.poll();
  EXPECT_TRUE(request.pending() && http.busy());
  // Assigning an empty handle drops the old one, which cancels the request. The poll at the end
  // would expose a callback that still came.
  request = {};
  EXPECT_FALSE(http.busy());
  http.poll();
}

TEST_F(HttpTest, CallbacksMayDropAndStartRequests) {
  server.serve("/level", body);
  Http::Request first;
  Http::Request second;
  // Takes `first` by reference, so it cancels whichever request that handle holds when progress is
  // reported, in the middle of that request's own callback.
  const auto dropOwn = [&](auto, auto) { first.cancel(); };
  // Both fail in the same poll; the first one's callback takes the second one's place.
  first = http.get("", [&](auto) {
    // The second request has failed too, but its callback has not run yet. Cancelling it here must
    // keep that callback from running.
    second.cancel();
    first = http.get(server.url("/level"), {.onProgress = dropOwn}, [](auto) { ADD_FAILURE(); });
  });
  second = http.get("", [](auto) { ADD_FAILURE(); });
  while (http.busy()) http.poll(20ms);
  EXPECT_THAT(server.requests(), testing::ElementsAre("/level"));

  first = Http().get(server.url(), [](auto) { ADD_FAILURE(); });  // outlives its client
}

TEST(Sha256, AcceptsOnlyTheWholeRightDigest) {
  // The digest mixes upper and lower case, so the comparison must not depend on the case of the
  // hex digits.
  const std::string abc = "BA7816BF8F01CFEA414140DE5DAE2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_TRUE(hasSha256("abc", abc));
  EXPECT_FALSE(hasSha256("abd", abc));
  // The first 63 of the 64 digits are all right, yet a matching beginning is not enough.
  EXPECT_FALSE(hasSha256("abc", abc.substr(0, 63)));
  EXPECT_FALSE(hasSha256("abc", ""));
}

}  // namespace
}  // namespace platform
