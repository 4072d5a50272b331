// Draws one file of art for whoever is working on it.
#pragma once

#include <string>

#include "tools/pack/Cache.h"
#include "tools/pack/Sources.h"

namespace pack {

// Returns a PNG of the stage with every clip on that frame or label. `file` may end in "#id".
std::string preview(Sources& sources, const Cache& cache, const std::string& file,
                    const std::string& frame);

}  // namespace pack
