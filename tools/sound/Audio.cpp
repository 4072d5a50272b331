// Stereo samples in memory, and the arithmetic of mixing and levelling them.
#include "tools/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

float height(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

double power(Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

}  // namespace

size_t framesIn(double seconds) { return std::lround(seconds * kRate); }

float fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

float peak(const Audio& audio) {
  float highest = 0;
  for (Frame frame : audio) highest = std::max(highest, height(frame));
  return highest;
}

// Slides a window of 8820 frames along, adding each new frame's power and taking off the one that
// drops out. A shorter sound is still divided by the whole window: 2205 frames of power 1 give
// 0.5.
float loudness(const Audio& audio) {
  constexpr size_t kWindow = kRate / 5;
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < audio.size(); ++i) {
    energy += power(audio[i]) - (i >= kWindow ? power(audio[i - kWindow]) : 0);
    most = std::max(most, energy);
  }
  return std::sqrt(most / kWindow);
}

// The squares of both factors add up to the same for every pan from -1 to 1, so a centred sound
// keeps its power when moved. At 1 the left is mute and the right gets 1.41 times `gain`.
void amplify(Audio& audio, float gain, double pan) {
  const float left = gain * std::sqrt(1 - pan);
  const float right = gain * std::sqrt(1 + pan);
  for (Frame& frame : audio) frame = {frame.left * left, frame.right * right};
}

void removeOffset(Audio& audio) {
  constexpr float kFollow = 0.004f;  // follows what lies below about 28 Hz
  Frame offset;
  for (Frame& frame : audio) {
    frame = {frame.left - offset.left, frame.right - offset.right};
    // The offset moves by 0.4% of what the subtraction left, so a constant 0.1 passes whole at
    // first and then shrinks by that share with each frame.
    offset = {offset.left + kFollow * frame.left, offset.right + kFollow * frame.right};
  }
}

void roundPeaks(Audio& audio, float ceiling) {
  if (peak(audio) <= ceiling) return;
  // The curve leaves the knee with slope 1, so there is no corner. With a ceiling of 1, a sample
  // of 1 becomes 0.88 and one of 2 becomes 0.998.
  const auto bend = [knee = ceiling / 2](float sample) {
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + knee * std::tanh(over / knee), sample);
  };
  for (Frame& frame : audio) frame = {bend(frame.left), bend(frame.right)};
}

void fadeIn(Audio& audio, size_t frames) {
  frames = std::min(frames, audio.size());
  for (size_t i = 0; i < frames; ++i) {
    const auto gain = static_cast<float>((1 - std::cos(std::numbers::pi * i / frames)) / 2);
    audio[i] = {audio[i].left * gain, audio[i].right * gain};
  }
}

void mixInto(Audio& mix, const Audio& layer, size_t offset) {
  mix.resize(std::max(mix.size(), offset + layer.size()));
  for (Frame frame : layer) {
    mix[offset].left += frame.left;
    mix[offset++].right += frame.right;
  }
}

// Folding 10 frames to 4 adds up frames 0-3, 4-7 and 8-9. Shorter audio is filled up with silence.
// `length` must not be 0, or `start` would never advance.
void foldIntoLoop(Audio& audio, size_t length) {
  Audio loop(length);
  for (size_t start = 0; start < audio.size(); start += length) {
    mixInto(loop, {audio.begin() + start, audio.begin() + std::min(start + length, audio.size())},
            0);
  }
  audio = std::move(loop);
}

void fadeEnd(Audio& audio, size_t longest) {
  const float audible = peak(audio) * fromDecibels(-54);
  while (!audio.empty() && height(audio.back()) < audible) audio.pop_back();
  audio.resize(std::min(audio.size(), longest));
  const size_t fade = audio.size() / 5;
  // Counts back from the last frame, which gets a gain of 0. Fewer than five frames have no fade.
  for (size_t i = 0; i < fade; ++i) {
    Frame& frame = audio[audio.size() - 1 - i];
    const float gain = static_cast<float>(i) / fade;
    frame = {frame.left * gain, frame.right * gain};
  }
}

}  // namespace sound
