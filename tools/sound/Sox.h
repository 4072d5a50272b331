// Runs a chain of sox effects, without a shell.
#pragma once

#include "tools/sound/Audio.h"
#include "tools/sound/Score.h"

namespace sound {

// Without input the chain begins with "synth". Throws std::runtime_error with sox's complaint.
Audio runSox(const Words& chain, const Audio& input = {});

}  // namespace sound
