// Compiles a .sound file, written in the notation of docs/sound.md.
#pragma once

#include <filesystem>
#include <string>

namespace sound {

// Returns Ogg Vorbis bytes that depend on the file's text alone. Safe to call from several threads.
// Throws std::runtime_error "file:line: what".
std::string render(const std::filesystem::path& source);

}  // namespace sound
