// Ownership of an object that a C library makes and releases.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Release {
  void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Release<release>>;

}  // namespace platform
