// Code loaded from bytes, for as long as this object lives.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/Descriptor.h"

namespace platform {

struct ModuleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whatever the module's code has made, handlers and exceptions too, must be gone before it is.
class Module {
 public:
  // Loading runs the code, so the bytes must have been verified. Throws ModuleError.
  explicit Module(std::string_view bytes);

  // The exported function of that name, as a pointer of type `Function`. Throws ModuleError.
  template <class Function>
  Function function(const char* name) const {
    return reinterpret_cast<Function>(symbol(name));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
  };

  void* symbol(const char* name) const;

  Descriptor file_;  // stays open so that no other module gets the same path
  std::unique_ptr<void, Unload> handle_;
};

}  // namespace platform
