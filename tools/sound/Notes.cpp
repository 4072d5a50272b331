// Turns bars of written notes into timed ones.
#include "tools/sound/Notes.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

namespace sound {
namespace {

// Absorbs rounding where one note ends as the next begins.
constexpr double kInstant = 1e-6;

// Reads "C4", "F#3", "Bb5" or, for drums, the key's number.
int readKey(const std::string& name) {
  // Each letter stands at its semitone above C, with blanks for the black keys: E is at 4, B at
  // 11.
  constexpr std::string_view kSemitones = "C D EF G A B";
  std::string_view rest = name;
  const auto letter = rest.empty() ? rest.npos : kSemitones.find(rest.front());
  int semitone = 0;
  if (letter != rest.npos) {
    rest.remove_prefix(1);
    const int accidental = rest.starts_with('#') - rest.starts_with('b');
    if (accidental != 0) rest.remove_prefix(1);
    semitone = static_cast<int>(letter) + accidental;
  }
  unsigned char number = 0;
  const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
  if (error != std::errc() || end != rest.end()) {
    throw std::runtime_error("'" + name + "' is not a note");
  }
  // C4 gives 12 * 5 + 0 = 60 and Bb5 gives 12 * 6 + 10 = 82. Keys above 127 pass here and are
  // refused when the layer is added.
  return letter == rest.npos ? number : 12 * (number + 1) + semitone;
}

// Collects notes step by step, so that a hold can lengthen those of the step before.
class Line {
 public:
  template <typename KeysOf>
  void addBar(const Words& steps, double start, double length, KeysOf keysOf) {
    // In a bar of 2 seconds, "C4 - . E4" has steps of 0.5: C4 lasts from 0 to 1, and E4 begins at
    // 1.5.
    const double stepLength = length / steps.size();
    for (const std::string& step : steps) {
      if (step == "-") {
        for (size_t i = held_; i < notes_.size(); ++i) notes_[i].length += stepLength;
      } else {
        // After a rest no note is held, so a following "-" prolongs the silence. `held_` outlives
        // the bar, so that a "-" may also open the next one.
        held_ = notes_.size();
        if (step != ".") {
          for (int key : keysOf(step, start)) notes_.push_back({start, stepLength, key});
        }
      }
      start += stepLength;
    }
  }

  const std::vector<Note>& notes() const { return notes_; }

 private:
  std::vector<Note> notes_;
  size_t held_ = 0;  // the first note that is still sounding
};

// The keys come in the order of the notes, which is what a figure's digits count. At the moment
// where one note ends and the next begins, only the next is found.
std::vector<int> keysAt(const std::vector<Note>& notes, double time) {
  std::vector<int> keys;
  for (const Note& note : notes) {
    const double into = time + kInstant - note.start;
    if (into >= 0 && into < note.length) keys.push_back(note.key);
  }
  return keys;
}

}  // namespace

// Empty text gives no words, and a separator at the end adds none, but two in a row give an empty
// word.
Words split(const std::string& text, char separator) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

std::vector<Note> readNotes(const Words& words, double barLength) {
  const auto writtenKeys = [](const std::string& chord, double) {
    std::vector<int> keys;
    for (const std::string& name : split(chord, '+')) keys.push_back(readKey(name));
    return keys;
  };
  Line line;
  int bars = 0;
  for (auto first = words.begin(); first != words.end();) {
    const auto last = std::find(first, words.end(), "|");
    // A bar without words is not counted, so a "|" at either end, or a doubled one, takes no time.
    if (first != last) line.addBar({first, last}, bars++ * barLength, barLength, writtenKeys);
    first = last == words.end() ? last : last + 1;
  }
  return line.notes();
}

std::vector<Note> applyFigure(const std::vector<Note>& chords, const Words& figure,
                              double barLength) {
  const auto pickedKeys = [&](const std::string& step, double time) {
    const std::vector<int> chord = keysAt(chords, time);
    std::vector<int> keys;
    if (chord.empty()) return keys;
    for (char digit : step) {
      // For '0' and other characters below '1' the difference wraps to a huge index, which the
      // next line refuses.
      const size_t index = digit - '1';
      if (index >= chord.size()) throw std::runtime_error("a chord has no note " + step);
      keys.push_back(chord[index]);
    }
    return keys;
  };
  Line line;
  // The notes are in order of time and a hold lengthens a whole chord, so the last one ends last.
  const double end = chords.empty() ? 0 : chords.back().start + chords.back().length;
  for (int bar = 0; bar * barLength + kInstant < end; ++bar) {
    line.addBar(figure, bar * barLength, barLength, pickedKeys);
  }
  return line.notes();
}

}  // namespace sound
