// Draws one file of art for whoever is working on it.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "tools/pack/Cache.h"
#include "tools/pack/Sources.h"

namespace pack {

// The stage with every clip on that frame or label. `file` may end in "#id".
platform::Canvas preview(Sources& sources, const Cache& cache, const std::string& file,
                         const std::string& frame);

}  // namespace pack
