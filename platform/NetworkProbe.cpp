// The network monitor for the desktop: it asks one address whether it is there.
#include "platform/NetworkProbe.h"

namespace platform {

void NetworkProbe::check(Listener onChange) {
  if (request_.pending()) return;
  request_ = http_.get(url_, {.timeout = std::chrono::seconds(10), .headOnly = true},
                       [this, onChange = std::move(onChange)](const Http::Response& response) {
                         // Even a refusal has come through the network.
                         const bool available = response.status != 0;
                         if (std::exchange(available_, available) != available) onChange(available);
                       });
}

}  // namespace platform
