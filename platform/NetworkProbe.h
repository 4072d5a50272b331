// The network monitor for the desktop: it asks one address whether it is there.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/Http.h"
#include "platform/NetworkMonitor.h"

namespace platform {

class NetworkProbe : public NetworkMonitor {
 public:
  // Without an address it is unsupported.
  NetworkProbe(Http& http, std::string url) : http_(http), url_(std::move(url)) {}

  bool isSupported() const override { return !url_.empty(); }
  void check(Listener onChange) override;

 private:
  Http& http_;
  std::string url_;
  Http::Request request_;
  std::optional<bool> available_;
};

}  // namespace platform
