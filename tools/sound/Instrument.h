// Plays notes on an instrument of the General MIDI sound font.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/Audio.h"
#include "tools/sound/Score.h"

namespace sound {

// `instrument` is a preset's name in lower case with hyphens for spaces, such as "music-box".
Audio playNotes(const std::string& instrument, const std::vector<Note>& notes);

}  // namespace sound
