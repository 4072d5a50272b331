// HTTPS downloads that run beside the frames of the game.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Speaks HTTPS only, also when redirected, and checks certificates. Callbacks come from poll()
// alone; they may start and drop requests, their own included.
class Http {
  struct Transfer;

 public:
  struct Response {
    std::string body;   // empty unless ok()
    std::string error;  // why it failed, in words
    int status = 0;     // the HTTP status; 0 if no server answered

    // The whole body arrived, with a status of success.
    bool ok() const { return error.empty(); }
  };

  struct Options {
    // A longer body fails the request.
    std::size_t maxSize = 1 << 20;
    // How long connecting may take, and how long the server may then send next to nothing.
    std::chrono::seconds patience{20};
    // How long the whole request may take.
    std::chrono::milliseconds timeout = std::chrono::minutes(10);
    // Asks for the status alone, to learn whether the server is there.
    bool headOnly = false;
    // Called when more has arrived. `total` is 0 if the server does not tell.
    std::function<void(std::size_t received, std::size_t total)> onProgress;
  };

  using Callback = std::function<void(Response)>;

  // Keeps a request alive: dropping it cancels the request, and no callback follows.
  class [[nodiscard]] Request {
   public:
    Request() = default;
    Request(Request&&) = default;
    Request& operator=(Request&&) = default;

    // Whether the answer is still to come.
    bool pending() const;
    void cancel() { transfer_.reset(); }

   private:
    friend class Http;
    std::shared_ptr<Transfer> transfer_;
  };

  // With `caFile`, servers are checked against its certificates instead of the system's.
  explicit Http(std::filesystem::path caFile = {});
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  Request get(const std::string& url, Options options, Callback onDone);
  Request get(const std::string& url, Callback onDone);

  // Whether a request is pending, so that poll() has to be called.
  bool busy() const;

  // Moves the requests on and calls their callbacks. A caller without frames to draw may let it
  // `wait` that long for the network first.
  void poll(std::chrono::milliseconds wait = {});

 private:
  struct Session;

  std::filesystem::path caFile_;
  std::shared_ptr<Session> session_;  // made by the first request: most runs never have one
  std::vector<std::weak_ptr<Transfer>> transfers_;
};

}  // namespace platform
