// The mixer's voices, on SDL's device that plays to nowhere in real time.
#include "platform/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>

#include "platform/Files.h"
#include "platform/SilentAudio.h"
#include "tests/support/TempFolder.h"
#include "tools/sound/Vorbis.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using enum Audio::Repeat;

std::string noise(double seconds) {
  std::minstd_rand random;
  std::uniform_real_distribution<float> sample(-.5, .5);
  sound::Audio frames(sound::framesIn(seconds));
  for (sound::Frame& frame : frames) frame = {sample(random), sample(random)};
  return sound::encodeVorbis(frames);
}

std::unique_ptr<Audio> openDevice(const char* driver) {
  // The override priority makes the hint win over a driver named in the environment, so the tests
  // never reach real speakers.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return openAudio();
}

TEST(Audio, ALoopOutlastsAnEffectWhoseEndedVoiceTouchesNothing) {
  const auto audio = openDevice("dummy");
  const std::string blip = noise(.05);
  const auto loop = audio->play("loop", blip, 1, Forever);
  const auto ended = audio->play("effect", blip, 1, Once);
  // At most 500 waits of 10 ms, so a .05 second sound that never ends fails after about five
  // seconds instead of hanging.
  for (int tries = 0; tries < 500 && audio->isPlaying(ended); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_FALSE(audio->isPlaying(ended));
  EXPECT_TRUE(audio->isPlaying(loop));

  const auto successor = audio->play("on the same channel", blip, 1, Forever);
  // The stale handle must not silence the newer sound, even if that took over the ended sound's
  // channel.
  audio->stop(ended);
  EXPECT_TRUE(audio->isPlaying(successor));
}

TEST(Audio, TwoPiecesOfMusicPlayAndStopApart) {
  const auto audio = openDevice("dummy");
  const std::string music = noise(8);
  const auto first = audio->play("first", music, 1, Forever);
  const auto second = audio->play("second", music, 1, Forever);
  EXPECT_TRUE(audio->isPlaying(first));
  audio->stop(first);
  EXPECT_FALSE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(second));

  const auto third = audio->play("third", music, 1, Forever);
  audio->stopAll();
  EXPECT_FALSE(audio->isPlaying(second) || audio->isPlaying(third));
}

TEST(Audio, StreamedMusicLoopsWithoutAGapAtItsVolume) {
  constexpr double kSeconds = 8;
  const support::TempFolder folder;
  const std::filesystem::path recording = folder.path() / "recording";
  SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
  const std::string music = noise(kSeconds);
  {
    const auto audio = openDevice("disk");
    audio->play("music", music, .25, Forever);
    // Nine more seconds of stereo 16-bit frames, four bytes each, carry the recording past the
    // point where the eight-second piece starts again.
    const auto enough = file_size(recording) + sound::framesIn(kSeconds + 1) * 2 * sizeof(Sint16);
    while (file_size(recording) < enough) std::this_thread::sleep_for(10ms);
  }

  const std::string bytes = readFile(recording, 1 << 28).bytes;
  const std::string silence(12, '\0');
  // Skips the silence before the music and 100 bytes of its beginning. From there on, twelve zero
  // bytes, which are three silent stereo frames, count as a gap.
  const std::size_t start = bytes.find_first_not_of('\0') + 100;
  EXPECT_GT(bytes.find(silence, start),
            start + sound::framesIn(kSeconds + .5) * 2 * sizeof(Sint16));
  std::vector<Sint16> samples(bytes.size() / sizeof(Sint16));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sint16));
  // The noise peaks near .5, so a volume of .25 gives about .125 of full scale. That lies within
  // the allowed .1 to .3, while unscaled noise would not.
  EXPECT_NEAR(std::ranges::max(samples), SDL_MAX_SINT16 * .2, SDL_MAX_SINT16 * .1);
}

TEST(Audio, DamagedSoundsAreLeftOut) {
  const auto audio = openDevice("dummy");
  for (const std::size_t size : {0, 100, 200'000}) {
    EXPECT_EQ(audio->play("damaged", std::string(size, 'x'), 1, Once), Audio::Voice::None);
  }
}

TEST(Audio, WithoutADeviceItIsSilent) {
  EXPECT_TRUE(dynamic_cast<SilentAudio*>(openDevice("none").get()));
}

}  // namespace
}  // namespace platform
