// Compiles a .sound file, written in the notation of docs/sound.md.
#pragma once

#include <string>
#include <string_view>

namespace sound {

// Returns Ogg Vorbis bytes that depend on `source`, the file's text, alone. Safe to call from
// several threads. Throws std::runtime_error "fileName:line: what".
std::string render(const std::string& source, std::string_view fileName);

}  // namespace sound
