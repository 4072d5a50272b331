// Links that are noted instead of opened.
#pragma once

#include <string>
#include <vector>

#include "platform/Links.h"

namespace support {

class RecordingLinks : public platform::Links {
 public:
  bool share(const std::string& text) override {
    shared.push_back(text);
    return true;
  }

  std::vector<std::string> opened;  // pages, and mails as mailto: addresses
  std::vector<std::string> shared;

 private:
  bool launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace support
