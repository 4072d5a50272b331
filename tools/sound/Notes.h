// Turns bars of written notes into timed ones.
#pragma once

#include <string>
#include <vector>

#include "tools/sound/Score.h"

namespace sound {

// The words of a bar share its time equally. Throws std::runtime_error on a word that is no note.
std::vector<Note> readNotes(const Words& words, double barLength);

// Plays `chords` in the rhythm of `figure`, once a bar. A step such as "13" sounds the first and
// third notes of the chord of that moment.
std::vector<Note> applyFigure(const std::vector<Note>& chords, const Words& figure,
                              double barLength);

Words split(const std::string& text, char separator);

}  // namespace sound
