// A real HTTPS server on the loopback address, which misbehaves on request.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

// Paths start with a slash and are matched without their query; an unknown one is answered with
// 404. Setting a path again replaces its answer, also while the server is in use.
class HttpsServer {
 public:
  HttpsServer();
  ~HttpsServer();

  std::string url(const std::string& path = "/") const;
  // The server's own certificate, made for this run. A client without it does not trust the server.
  std::filesystem::path caFile() const;

  void serve(const std::string& path, std::string body, int status = 200);
  // Sends the body in ten pieces, each only on a cue, so that no test has to race the clock.
  void serveOnCue(const std::string& path, std::string body);
  void cue(int pieces = 1);
  // Announces the whole body, sends half of it and hangs up.
  void serveCut(const std::string& path, std::string body);
  void redirect(const std::string& path, std::string location);

  // The paths asked for so far, in order and with their queries.
  std::vector<std::string> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
