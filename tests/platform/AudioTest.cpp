// The mixer's voices, on SDL's device that plays to nowhere in real time.
#include "platform/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "platform/SilentAudio.h"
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
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return openAudio();
}

TEST(Audio, ALoopOutlastsAnEffectWhoseEndedVoiceTouchesNothing) {
  const auto audio = openDevice("dummy");
  const std::string blip = noise(.05);
  const auto loop = audio->play("loop", blip, 1, Forever);
  const auto ended = audio->play("effect", blip, 1, Once);
  for (int tries = 0; tries < 500 && audio->isPlaying(ended); ++tries) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_FALSE(audio->isPlaying(ended));
  EXPECT_TRUE(audio->isPlaying(loop));

  const auto successor = audio->play("on the same channel", blip, 1, Forever);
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
