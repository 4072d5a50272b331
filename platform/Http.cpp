// HTTPS through libcurl's multi interface, on the game's own thread.
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {
namespace {

// Runs HTTPS requests on the thread that calls poll(). get() makes a Transfer and adds its handle
// to the Session that all requests of one Http share; poll() lets libcurl work, notes which
// transfers have ended, and only then calls back. The caller's Request owns the Transfer while
// Http keeps weak pointers, so dropping the Request destroys the Transfer and takes its handle out
// of libcurl.
constexpr long kMaxRedirects = 5;
constexpr long kLeastBytesPerSecond = 32;

void trust(CURL* easy, const std::filesystem::path& caFile) {
  if (!caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // Without this, the system's folder of certificates would still be accepted beside the given
    // file.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    return;
  }
  // Parsing the system's whole bundle takes several frames; its folder is read on demand.
  const char* folder = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
  // The bundle is given up only if libcurl has a default folder to use in its place.
  if (folder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

}  // namespace

// Shared with the transfers, so that a request may outlive its Http.
struct Http::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Session(const Session&) = delete;
  // Each Transfer closes its handle before it lets go of the Session, so none is left in `multi`
  // here.
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void advance(std::chrono::milliseconds wait);

  CURLM* multi = nullptr;
};

struct Http::Transfer {
  Transfer(std::shared_ptr<Session> session, Options options, Callback onDone)
      : session(std::move(session)), options(std::move(options)), onDone(std::move(onDone)) {}
  // libcurl holds the address of the Transfer from start() on, so it must stay where it is.
  Transfer(const Transfer&) = delete;
  ~Transfer() { close(); }

  void start(const std::string& url, const std::filesystem::path& caFile) {
    easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The options are read as variadic arguments of type long, so a bool or an int must be
    // converted first.
    curl_easy_setopt(easy, CURLOPT_NOBODY, long{options.headOnly});
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or above ends the transfer, so an error page does not become the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long{options.patience.count()});
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long{options.patience.count()});
    // Works with the time above: with the default patience, a transfer slower than 32 bytes a
    // second for 20 seconds is given up.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{options.timeout.count()});
    // Otherwise cancelling waits for a name lookup that is still under way.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    trust(easy, caFile);
    // The list of protocols binds redirects as well.
    if (curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https") != CURLE_OK ||
        curl_multi_add_handle(session->multi, easy) != CURLM_OK) {
      // Only noted here. The next poll() reports it, so that no callback runs inside get().
      outcome = CURLE_FAILED_INIT;
    }
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The body never exceeds maxSize, so the subtraction cannot wrap. With a limit of 1000 and 900
    // received, 100 more bytes fit and 101 end the transfer with CURLE_WRITE_ERROR.
    if (count > transfer.options.maxSize - transfer.body.size()) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
  }

  void reportProgress() {
    if (!options.onProgress || body.size() == reportedSize) return;
    reportedSize = body.size();
    curl_off_t total = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown length, which becomes 0.
    options.onProgress(reportedSize, std::max<curl_off_t>(total, 0));
  }

  void reportEnd() {
    if (!outcome) return;
    long status = 0;
    // Has to be read before close() frees the handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    Response response{.error = errorText(status), .status = static_cast<int>(status)};
    // After a failure, the part that did arrive is not handed out.
    if (response.ok()) response.body = std::move(body);
    close();
    finished = true;
    // Set as finished by now, the request is no longer pending when its callback asks. Moving the
    // callback out also frees what it captured after the call, even if the Request is kept.
    std::exchange(onDone, nullptr)(std::move(response));
  }

  std::string errorText(long status) const {
    switch (*outcome) {
      case CURLE_OK:
      case CURLE_HTTP_RETURNED_ERROR:
        // The empty text is what makes ok() true. A 204 passes, while a 304, which libcurl does
        // not count as an error, is reported as a failure.
        return status / 100 == 2 ? "" : fmt::format("the server answered {}", status);
      case CURLE_WRITE_ERROR: return fmt::format("larger than {} bytes", options.maxSize);
      case CURLE_UNSUPPORTED_PROTOCOL: return "not an HTTPS address";
      default: return curl_easy_strerror(*outcome);
    }
  }

  void close() {
    // Both reportEnd() and the destructor come here, so a second call must do nothing.
    if (!easy) return;
    curl_multi_remove_handle(session->multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
  }

  std::shared_ptr<Session> session;
  Options options;
  Callback onDone;
  CURL* easy = nullptr;
  std::string body;
  std::size_t reportedSize = 0;
  // Empty while the transfer runs. Once it is set, the request still counts as pending until
  // reportEnd() has set `finished`.
  std::optional<CURLcode> outcome;
  bool finished = false;
};

void Http::Session::advance(std::chrono::milliseconds wait) {
  if (wait.count() > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
  int left = 0;
  curl_multi_perform(multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) {
      // No callback runs inside this loop, so no Transfer can vanish while its handle is still in
      // use here.
      static_cast<Transfer*>(transfer)->outcome = message->data.result;
    }
  }
}

bool Http::Request::pending() const { return transfer_ && !transfer_->finished; }

Http::Http(std::filesystem::path caFile) : caFile_(std::move(caFile)) {}

Http::Request Http::get(const std::string& url, Options options, Callback onDone) {
  if (!session_) session_ = std::make_shared<Session>();
  Request request;
  request.transfer_ = std::make_shared<Transfer>(session_, std::move(options), std::move(onDone));
  request.transfer_->start(url, caFile_);
  transfers_.push_back(request.transfer_);
  return request;
}

Http::Request Http::get(const std::string& url, Callback onDone) {
  return get(url, Options{}, std::move(onDone));
}

bool Http::busy() const {
  return std::ranges::any_of(transfers_, [](const std::weak_ptr<Transfer>& entry) {
    const auto transfer = entry.lock();
    return transfer && !transfer->finished;
  });
}

void Http::poll(std::chrono::milliseconds wait) {
  std::erase_if(transfers_, [](const auto& entry) { return entry.expired(); });
  // Also covers the time before the first get(), when there is no session to advance.
  if (!busy()) return;
  session_->advance(wait);
  // Any callback may start or drop requests: go through a copy, and look again before each one.
  for (const std::weak_ptr<Transfer>& entry : std::vector(transfers_)) {
    // Progress goes first, so that the last bytes are reported before the end.
    for (const auto report : {&Transfer::reportProgress, &Transfer::reportEnd}) {
      // The lock also keeps the Transfer alive while its own callback drops the Request.
      const auto transfer = entry.lock();
      if (transfer && !transfer->finished) std::invoke(report, *transfer);
    }
  }
}

}  // namespace platform
