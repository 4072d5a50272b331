// Stereo samples in memory, and the arithmetic of mixing and levelling them.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int kRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

using Audio = std::vector<Frame>;

size_t framesIn(double seconds);
float fromDecibels(double decibels);

float peak(const Audio& audio);
// The root mean square of the loudest fifth of a second, which is about what the ear judges by.
float loudness(const Audio& audio);

void amplify(Audio& audio, float gain, double pan = 0);
// Some instruments' samples sit off centre, which would count as loudness that nobody hears.
void removeOffset(Audio& audio);
// Bends the upper half of the range so that nothing passes `ceiling`, if anything does.
void roundPeaks(Audio& audio, float ceiling);
// Raises the first `frames` from silence, so that a wave that begins at full height does not click.
void fadeIn(Audio& audio, size_t frames);
void mixInto(Audio& mix, const Audio& layer, size_t offset);
// Adds whatever rings on after `length` to the beginning, where it is heard when the loop repeats.
void foldIntoLoop(Audio& audio, size_t length);
// Drops the inaudible end, or all after `longest`, and fades out what is left.
void fadeEnd(Audio& audio, size_t longest);

}  // namespace sound
