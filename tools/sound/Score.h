// What a .sound file says, once read. Times are in seconds and gains in decibels.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound {

using Words = std::vector<std::string>;

struct Note {
  double start;
  double length;
  int key;  // MIDI numbering: 60 is middle C
};

// Notes on an instrument or, when there is no instrument, a sox chain that begins with "synth".
struct Layer {
  int line = 0;
  std::string instrument;
  std::vector<Note> notes;
  Words soxChain;
  std::vector<double> starts{0};  // the layer sounds once from each
  double gain = 0;
  double pan = 0;
};

struct Score {
  std::vector<Layer> layers;
  double bar = 1;
  std::optional<double> loop;    // the length of music; an effect has none
  std::optional<double> length;  // when an effect has faded out at the latest
  double reverb = 0;
  double trim = 0;
};

// A fault in a sound's source, with the line on which its statement begins.
struct SourceError : std::runtime_error {
  SourceError(int at, const std::string& what) : std::runtime_error(what), line(at) {}
  int line;
};

Score readScore(std::istream& text);

}  // namespace sound
