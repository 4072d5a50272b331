// Makes a package from the sources below some folders.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/Cache.h"
#include "tools/pack/Sources.h"

namespace pack {

// Returns the bytes of the package. `module` is the file of a level's code, or empty. Throws
// std::runtime_error; for a mistake in a source its message begins with the file and line.
std::string makePackage(Sources& sources, const Cache& cache, const std::vector<Path>& folders,
                        const Path& module = {});

}  // namespace pack
