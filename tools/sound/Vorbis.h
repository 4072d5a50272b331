// Encodes samples as an Ogg Vorbis file.
#pragma once

#include <string>

#include "tools/sound/Audio.h"

namespace sound {

std::string encodeVorbis(const Audio& audio);

}  // namespace sound
