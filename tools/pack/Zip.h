// Writes the zip file of a package.
#pragma once

#include <map>
#include <string>

namespace pack {

// The same entries always give the same bytes.
std::string toZip(const std::map<std::string, std::string>& entries);

}  // namespace pack
