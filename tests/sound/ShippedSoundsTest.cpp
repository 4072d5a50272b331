// Every sound that ships, measured as it reaches the player: out of its package, through a decoder.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "stage/Package.h"
#include "tests/sound/Decoded.h"
#include "tools/sound/Audio.h"
#include "tools/sound/Score.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

// The effects of the first five rooms and the shared ones lie within 9.4 LU of each other.
constexpr double kEffectSpread = 10;
constexpr double kShortestMusic = 40;  // seconds
// Level is compared over a fifth of a second on either side of a bar line, as the ear hears a step.
constexpr double kStepWindow = 0.2;

struct Shipped {
  std::string name;  // as in the source tree, such as "level06/boxopen_1"
  Score score;
  Audio audio;
};

std::string packageOf(const fs::path& folder) {
  const std::string level = folder.parent_path().filename().string();
  if (!level.starts_with("level")) return "Application";
  return "Tessivar_" + std::to_string(std::stoi(level.substr(5)));
}

std::vector<fs::path> soundFolders() {
  std::vector<fs::path> folders{"art/sounds"};
  for (const auto& level : fs::directory_iterator("levels")) {
    if (fs::is_directory(level.path() / "sounds")) folders.push_back(level.path() / "sounds");
  }
  std::ranges::sort(folders);
  return folders;
}

const std::vector<Shipped>& shippedSounds() {
  static const std::vector<Shipped> sounds = [] {
    std::vector<Shipped> found;
    for (const fs::path& folder : soundFolders()) {
      const fs::path package = platform::gameFolder() / (packageOf(folder) + ".zip");
      const auto opened = stage::Package::openFile(package);
      for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".sound") continue;
        std::ifstream text(file.path());
        const std::string name =
            folder.parent_path().filename().string() + "/" + file.path().stem().string();
        const auto bytes = opened->soundBytes(file.path().stem().string());
        if (!bytes) throw std::runtime_error(name + " is not in " + package.string());
        found.push_back({name, readScore(text), decoded(*bytes)});
      }
    }
    return found;
  }();
  return sounds;
}

// A filter of two poles and two zeros, run over both channels.
struct Biquad {
  double b0, b1, b2, a1, a2;

  Audio run(const Audio& audio) const {
    Audio out(audio.size());
    double x1[2] = {}, x2[2] = {}, y1[2] = {}, y2[2] = {};
    for (size_t i = 0; i < audio.size(); ++i) {
      const double in[2] = {audio[i].left, audio[i].right};
      double result[2];
      for (int c = 0; c < 2; ++c) {
        result[c] = b0 * in[c] + b1 * x1[c] + b2 * x2[c] - a1 * y1[c] - a2 * y2[c];
        x2[c] = x1[c], x1[c] = in[c], y2[c] = y1[c], y1[c] = result[c];
      }
      out[i] = {static_cast<float>(result[0]), static_cast<float>(result[1])};
    }
    return out;
  }
};

// The ear's weighting of loudness: a lift of 4 dB above about 1.7 kHz, and nothing below 38 Hz.
Audio weighted(const Audio& audio) {
  const double shelf = std::tan(std::numbers::pi * 1681.974450955533 / kRate);
  const double shelfQ = 0.7071752369554196;
  const double high = std::pow(10, 3.999843853973347 / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double s0 = 1 + shelf / shelfQ + shelf * shelf;
  const Biquad lift{(high + band * shelf / shelfQ + shelf * shelf) / s0,
                    2 * (shelf * shelf - high) / s0,
                    (high - band * shelf / shelfQ + shelf * shelf) / s0,
                    2 * (shelf * shelf - 1) / s0, (1 - shelf / shelfQ + shelf * shelf) / s0};
  const double low = std::tan(std::numbers::pi * 38.13547087602444 / kRate);
  const double lowQ = 0.5003270373238773;
  const double l0 = 1 + low / lowQ + low * low;
  const Biquad cut{1, -2, 1, 2 * (low * low - 1) / l0, (1 - low / lowQ + low * low) / l0};
  return cut.run(lift.run(audio));
}

double meanSquare(const Audio& audio, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) {
    const Frame frame = audio[i % audio.size()];
    sum += frame.left * frame.left + frame.right * frame.right;
  }
  return sum / count;
}

double toLoudness(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// Loudness in LUFS over gated blocks of 400 ms, as broadcasters measure a programme. A loop is
// measured round its seam; an effect shorter than a block counts as one block with silence after.
double programmeLoudness(const Audio& audio, bool loops) {
  const size_t block = framesIn(0.4);
  Audio signal = audio;
  if (loops) {  // the filters start already ringing with the loop's own end
    signal.insert(signal.begin(), audio.begin(), audio.end());
    signal = weighted(signal);
    signal.erase(signal.begin(), signal.begin() + audio.size());
  } else {
    signal = weighted(signal);
    signal.resize(std::max(signal.size(), block));
  }
  std::vector<double> blocks;
  const size_t last = loops ? signal.size() : signal.size() - block + 1;
  for (size_t from = 0; from < last; from += block / 4) {
    blocks.push_back(meanSquare(signal, from, block));
  }
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double power : blocks) {
      if (toLoudness(power) > gate) sum += power, ++count;
    }
    return count == 0 ? 0 : sum / count;
  };
  return toLoudness(gatedMean(toLoudness(gatedMean(-70)) - 10));
}

double levelAt(const Audio& audio, size_t from) {
  return 10 * std::log10(meanSquare(audio, from, framesIn(kStepWindow)) + 1e-12);
}

// How much louder the fifth of a second after `frame` is than the one before it.
double stepUpAt(const Audio& audio, size_t frame) {
  const size_t window = framesIn(kStepWindow);
  return levelAt(audio, frame) - levelAt(audio, frame + audio.size() - window);
}

TEST(ShippedSounds, EffectsAreLevelWithEachOther) {
  std::map<double, std::string> byLoudness;
  for (const Shipped& sound : shippedSounds()) {
    if (!sound.score.loop) byLoudness[programmeLoudness(sound.audio, false)] = sound.name;
  }
  ASSERT_GT(byLoudness.size(), 50u);
  const auto& [quietest, quietName] = *byLoudness.begin();
  const auto& [loudest, loudName] = *byLoudness.rbegin();
  EXPECT_LE(loudest - quietest, kEffectSpread)
      << quietName << " at " << quietest << " LUFS, " << loudName << " at " << loudest;
}

TEST(ShippedSounds, MusicIsLongAndRunsIntoItsStart) {
  int loops = 0;
  for (const Shipped& sound : shippedSounds()) {
    if (!sound.score.loop) continue;
    ++loops;
    const Audio& audio = sound.audio;
    EXPECT_GE(audio.size(), framesIn(kShortestMusic)) << sound.name;
    double barLines = -100;
    for (double at = sound.score.bar; at < *sound.score.loop - 0.01; at += sound.score.bar) {
      barLines = std::max(barLines, stepUpAt(audio, framesIn(at)));
    }
    EXPECT_LE(stepUpAt(audio, 0), barLines) << sound.name << " steps up at its seam";
  }
  EXPECT_EQ(loops, 16);
}

}  // namespace
}  // namespace sound
