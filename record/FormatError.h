// How reading or writing a record fails.
#pragma once

#include <stdexcept>

namespace record {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace record
