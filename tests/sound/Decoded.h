// What a player's decoder gets out of Ogg Vorbis bytes.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/sound/Audio.h"

namespace sound {

// The bytes are taken by value because the decoder reads straight from this buffer until
// `ov_clear` closes it.
inline Audio decoded(std::string bytes) {
  OggVorbis_File file;
  if (ov_open(fmemopen(bytes.data(), bytes.size(), "rb"), &file, nullptr, 0) != 0) {
    throw std::runtime_error("not Ogg Vorbis");
  }
  Audio audio;
  float** channels = nullptr;
  // Zero means the end and a negative count an error; both stop the loop. The stream must have two
  // channels.
  for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
    for (long i = 0; i < count; ++i) audio.push_back({channels[0][i], channels[1][i]});
  }
  ov_clear(&file);
  return audio;
}

}  // namespace sound
