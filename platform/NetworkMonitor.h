// Tells whether the network is there.
#pragma once

#include <functional>

namespace platform {

class NetworkMonitor {
 public:
  using Listener = std::function<void(bool available)>;

  virtual ~NetworkMonitor() = default;

  virtual bool isSupported() const = 0;
  // Looks once. `onChange` is called later, and only if the answer differs from the last one.
  virtual void check(Listener onChange) = 0;
};

}  // namespace platform
