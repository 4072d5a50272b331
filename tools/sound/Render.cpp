// Mixes a score's layers and masters the result.
#include "tools/sound/Render.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/sound/Audio.h"
#include "tools/sound/Instrument.h"
#include "tools/sound/Score.h"
#include "tools/sound/Sox.h"
#include "tools/sound/Vorbis.h"

namespace sound {
namespace {

// Decibels below full scale. The ceiling leaves room for the encoder's overshoot and for an effect
// over the music.
constexpr double kEffectLoudness = -16;
constexpr double kMusicLoudness = -20;
constexpr double kCeiling = -3;
constexpr double kSilence = -90;
// A knock is nearly all attack. Rounding off this much of it lets it be as loud as a chime.
constexpr double kHighestAttack = kCeiling + 5;
// A synthesised wave and a filter's first response start at full height: a click that would set
// the peak, and so hold the whole sound down. This is shorter than any attack that is heard as one.
constexpr double kLayerFadeIn = 0.002;

// Every layer is brought to one loudness first, so that its gain alone says how it sits in the mix.
Audio renderLayer(const Layer& layer) try {
  Audio audio =
      layer.instrument.empty() ? runSox(layer.soxChain) : playNotes(layer.instrument, layer.notes);
  fadeIn(audio, framesIn(kLayerFadeIn));
  removeOffset(audio);
  const float found = loudness(audio);
  if (found < fromDecibels(kSilence)) throw std::runtime_error("the layer is silent");
  amplify(audio, fromDecibels(layer.gain) / found, layer.pan);
  return audio;
} catch (const std::runtime_error& error) {
  throw SourceError(layer.line, error.what());
}

Audio withReverb(Audio audio, double percent) {
  amplify(audio, 0.25f / peak(audio));  // sox clips at full scale
  return runSox({"pad", "0", "4", "reverb", fmt::format("{}", percent)}, audio);
}

Audio renderScore(const Score& score) {
  Audio mix;
  for (const Layer& layer : score.layers) {
    const Audio audio = renderLayer(layer);
    for (double start : layer.starts) mixInto(mix, audio, framesIn(start));
  }
  if (score.reverb > 0) mix = withReverb(std::move(mix), score.reverb);
  if (score.loop) {
    foldIntoLoop(mix, framesIn(*score.loop));
  } else {
    fadeEnd(mix, score.length ? framesIn(*score.length) : mix.size());
  }
  if (peak(mix) == 0) throw std::runtime_error("the sound ends before anything is heard");
  const float wanted = fromDecibels((score.loop ? kMusicLoudness : kEffectLoudness) + score.trim);
  amplify(mix, std::min(wanted / loudness(mix), fromDecibels(kHighestAttack) / peak(mix)));
  roundPeaks(mix, fromDecibels(kCeiling));
  return mix;
}

}  // namespace

std::string render(const std::string& source, std::string_view fileName) {
  const auto failure = [&](int line, const char* what) {
    return std::runtime_error(fmt::format("{}:{}: {}", fileName, line, what));
  };
  std::istringstream text(source);
  try {
    return encodeVorbis(renderScore(readScore(text)));
  } catch (const SourceError& error) {
    throw failure(error.line, error.what());
  } catch (const std::runtime_error& error) {
    throw failure(1, error.what());
  }
}

}  // namespace sound
