// Reads the statements of a .sound file.
#include "tools/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/sound/Notes.h"

namespace sound {
namespace {

constexpr double kLongest = 300;  // seconds, or bars
// Also the margin by which a note must start before the loop's end.
constexpr double kShortest = 0.01;

// `words` is never empty: a statement is only created together with its first word.
struct Statement {
  int line;
  Words words;
};

// An indented line continues the statement above it.
std::vector<Statement> readStatements(std::istream& text) {
  std::vector<Statement> statements;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    bool begins = !line.starts_with(' ') || statements.empty();
    std::istringstream words(line);
    // A '#' starts a comment only at the beginning of a word, so F#3 stays whole. Blank and
    // comment lines create no statement, and an indented line after them still continues the last
    // one.
    for (std::string word; words >> word && !word.starts_with('#'); begins = false) {
      if (begins) statements.push_back({number, {}});
      statements.back().words.push_back(word);
    }
  }
  return statements;
}

double readNumber(const std::string& word, double lowest, double highest) {
  double value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // Written as a negation so that NaN, which from_chars reads and which fails both comparisons, is
  // refused. Both limits themselves are allowed.
  if (error != std::errc() || end != last || !(value >= lowest && value <= highest)) {
    throw std::runtime_error(
        fmt::format("'{}' is not a number from {} to {}", word, lowest, highest));
  }
  return value;
}

// Takes the statements in the order of the file, as each may depend on those before. A layer uses
// the bar's length and the phrases' words at once, so nothing that follows can change a layer
// already read.
class ScoreReader {
 public:
  void read(const Statement& statement) {
    const std::string& keyword = statement.words.front();
    // The colon has to be a word of its own, with space on both sides.
    const auto colon = std::ranges::find(statement.words, ":");
    if (colon == statement.words.end() && statement.words.size() == 2) {
      return readSetting(keyword, statement.words[1]);
    }
    if (colon == statement.words.end() || colon == statement.words.begin()) {
      throw std::runtime_error("expected 'SETTING NUMBER' or 'KEYWORD ... : ...'");
    }
    const Words head(statement.words.begin() + 1, colon);
    // Phrases are stored already expanded, so one pass is enough and a phrase cannot contain
    // itself. It can use only those defined above it.
    const Words body = expand({colon + 1, statement.words.end()});
    if (keyword == "let" && head.size() == 1) {
      phrases_["$" + head.front()] = body;
    } else if (keyword == "play" && !head.empty()) {
      addLayer({.line = statement.line,
                .instrument = head.front(),
                .notes = readNotes(body, score_.bar)},
               {head.begin() + 1, head.end()});
    } else if (keyword == "synth") {
      Layer layer{.line = statement.line, .soxChain = body};
      // The keyword is also the name of the sox effect, so it goes back to the front of the chain.
      layer.soxChain.insert(layer.soxChain.begin(), keyword);
      addLayer(std::move(layer), head);
    } else {
      throw std::runtime_error("expected 'let NAME :', 'play INSTRUMENT :' or 'synth :'");
    }
  }

  const Score& score() const { return score_; }

 private:
  void readSetting(const std::string& name, const std::string& value) {
    if (!score_.layers.empty()) throw std::runtime_error("settings come before the layers");
    if (name == "bar") {
      if (score_.loop) throw std::runtime_error("'bar' comes before 'loop'");
      score_.bar = readNumber(value, kShortest, kLongest);
    } else if (name == "loop") {
      // Turned into seconds at once, which is why a later 'bar' is refused: with a bar of 2, "loop
      // 8" is 16 seconds.
      score_.loop = score_.bar * readNumber(value, 1, kLongest);
    } else if (name == "length") {
      score_.length = readNumber(value, kShortest, kLongest);
    } else if (name == "reverb") {
      score_.reverb = readNumber(value, 0, 100);
    } else if (name == "trim") {
      score_.trim = readNumber(value, -30, 0);
    } else {
      throw std::runtime_error("unknown setting '" + name + "'");
    }
  }

  Words expand(const Words& words) const {
    Words expanded;
    for (const std::string& word : words) {
      if (const auto phrase = phrases_.find(word); phrase != phrases_.end()) {
        expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
      } else if (word.starts_with('$')) {
        throw std::runtime_error("unknown phrase '" + word + "'");
      } else {
        expanded.push_back(word);
      }
    }
    return expanded;
  }

  void addLayer(Layer layer, const Words& options) {
    for (const std::string& option : options) {
      const Words parts = split(option, '=');
      // A missing value, as in "gain=", splits into one part and is refused here.
      if (parts.size() != 2) throw std::runtime_error("'" + option + "' is not OPTION=VALUE");
      applyOption(layer, parts[0], parts[1]);
    }
    // max() needs at least one start. The default is 0, and an "at" without a readable number has
    // thrown before this.
    const double lastStart = std::ranges::max(layer.starts);
    // Checked after the options, since "octave" shifts the keys and "figure" replaces the notes.
    // With a loop of 16 seconds and a last start of 8, a note may begin at most 7.99 seconds into
    // the layer, though it may ring beyond the end.
    for (const Note& note : layer.notes) {
      if (note.key < 0 || note.key > 127) throw std::runtime_error("a note is out of range");
      // Almost always a miscounted bar, which would otherwise sound over the beginning.
      if (score_.loop && lastStart + note.start > *score_.loop - kShortest) {
        throw std::runtime_error("the notes run past the end of the loop");
      }
    }
    score_.layers.push_back(std::move(layer));
  }

  void applyOption(Layer& layer, const std::string& name, const std::string& value) const {
    const bool hasNotes = !layer.instrument.empty();
    if (name == "gain") {
      layer.gain = readNumber(value, -60, 0);
    } else if (name == "pan") {
      layer.pan = readNumber(value, -1, 1);
    } else if (name == "at") {
      // Drops the default start of 0. With a bar of 2, "at=0,4" starts the layer at 0 and 8
      // seconds.
      layer.starts.clear();
      for (const std::string& bars : split(value, ',')) {
        layer.starts.push_back(score_.bar * readNumber(bars, 0, kLongest));
      }
    } else if (name == "octave" && hasNotes) {
      // Fractions are rounded to whole octaves: 1.5 raises every note by 24 keys.
      for (Note& note : layer.notes) note.key += 12 * std::lround(readNumber(value, -4, 4));
    } else if (name == "figure" && hasNotes) {
      layer.notes = applyFigure(layer.notes, split(value, ','), score_.bar);
    } else {
      throw std::runtime_error("unknown option '" + name + "'");
    }
  }

  Score score_;
  std::map<std::string, Words> phrases_;
};

}  // namespace

Score readScore(std::istream& text) {
  ScoreReader reader;
  for (const Statement& statement : readStatements(text)) {
    try {
      reader.read(statement);
    } catch (const std::runtime_error& error) {
      // The functions that read() calls know no line numbers, so their errors get one here.
      throw SourceError(statement.line, error.what());
    }
  }
  if (reader.score().layers.empty()) throw SourceError(1, "nothing is played");
  return reader.score();
}

}  // namespace sound
