// The sound device, through SDL_mixer.
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/Owned.h"
#include "platform/SilentAudio.h"

namespace platform {
namespace {

// Sounds arrive as encoded bytes and take one of two paths: a large one is streamed as music if no
// other is streaming, and the rest are decoded whole, cached and played on a free channel. Each
// attempt gets a new voice number, which is stored beside the stream or the channel. Later calls
// look the voice up there and also ask the mixer whether it still plays, so a voice that has ended
// matches nothing. openAudio() must open the device before a MixerAudio is made, and the
// destructor closes it.
constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound.
constexpr int kBufferSamples = 1024;
// Sizes both the mixer's channels and `channels_`, so a channel number from the mixer is a valid
// index there.
constexpr int kChannels = 32;
// A larger file is music: decoded whole it would take megabytes and hold up a frame.
constexpr std::size_t kLargestEffect = 64 << 10;
// Counts decoded bytes. At 44100 Hz, 16 bits and two channels, 6 MiB hold about 35 seconds.
constexpr std::size_t kEffectCacheBytes = 6 << 20;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.7 is clamped to 128.
int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Copies nothing: `bytes` must stay alive and unmoved for as long as the mixer reads from it.
SDL_RWops* reader(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer streams one sound and mixes it with channels of decoded ones.
class MixerAudio : public Audio {
 public:
  MixerAudio() { Mix_AllocateChannels(kChannels); }
  MixerAudio(const MixerAudio&) = delete;
  ~MixerAudio() override {
    // Members are destroyed only after this body, so sounds are stopped and chunks released by
    // hand while the mixer is still open.
    stopAll();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice play(std::string_view name, std::string bytes, double volume, Repeat repeat) override {
    // Counting up first makes the first voice 1 and leaves 0 to Voice::None. A failed start uses
    // up its number too.
    const Voice voice{++voiceCount_};
    const int loops = repeat == Repeat::Forever ? -1 : 0;
    // A 100 KB file is streamed when no music plays; during other music it is decoded onto a
    // channel instead.
    const bool streamed = bytes.size() > kLargestEffect && !Mix_PlayingMusic();
    if (streamed ? startStream(voice, std::move(bytes), volume, loops)
                 : startChannel(voice, std::move(bytes), volume, loops)) {
      return voice;
    }
    log("The sound {} cannot be played: {}", name, Mix_GetError());
    return Voice::None;
  }

  bool isPlaying(Voice voice) const override { return isStreaming(voice) || channelOf(voice); }

  void setVolume(Voice voice, double volume) override {
    if (isStreaming(voice)) Mix_VolumeMusic(mixerVolume(volume));
    if (const auto channel = channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
  }

  void stop(Voice voice) override {
    if (isStreaming(voice)) stream_.reset();
    if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
  }

  void stopAll() override {
    stream_.reset();
    Mix_HaltChannel(-1);
    channels_ = {};
  }

 private:
  using Effect = std::shared_ptr<Mix_Chunk>;

  // Holding the effect keeps its chunk alive while it plays, even if the cache is emptied. An
  // entry stays after its sound ends, until the channel is reused or stopAll() clears it.
  struct Channel {
    Voice voice = Voice::None;
    Effect effect;
  };

  // `music` reads from `bytes` while it plays. Members are destroyed in reverse order, so `music`
  // has to be declared last.
  struct Stream {
    Voice voice;
    std::string bytes;
    // Freeing it stops it.
    Owned<Mix_Music, Mix_FreeMusic> music;
  };

  bool startStream(Voice voice, std::string bytes, double volume, int loops) {
    stream_.reset();
    stream_ = std::make_unique<Stream>(Stream{voice, std::move(bytes)});
    // Reads the string at its final place inside `stream_`, as the parameter has been moved from.
    // SDL_TRUE has the mixer free the reader.
    stream_->music.reset(Mix_LoadMUSType_RW(reader(stream_->bytes), MUS_OGG, SDL_TRUE));
    Mix_VolumeMusic(mixerVolume(volume));
    return stream_->music && Mix_PlayMusic(stream_->music.get(), loops) == 0;
  }

  bool startChannel(Voice voice, std::string bytes, double volume, int loops) {
    const Effect effect = decode(std::move(bytes));
    if (!effect) return false;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
      // play() logs the mixer's last error, which would otherwise be an unrelated one.
      Mix_SetError("every channel is busy");
      return false;
    }
    channels_[channel] = {voice, effect};
    // The volume belongs to the channel and would carry over from the sound that used it before.
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, effect.get(), loops) == channel;
  }

  Effect decode(std::string bytes) {
    // The key is the encoded content, so two names with the same bytes share one chunk.
    if (const auto known = effects_.find(bytes); known != effects_.end()) return known->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(reader(bytes), SDL_TRUE);
    if (!chunk) return nullptr;
    effectBytes_ += chunk->alen;
    // The whole cache goes at once: with 5 MiB held, a new chunk of 2 MiB makes 7, so the rest is
    // dropped and the count restarts at 2 MiB.
    if (effectBytes_ > kEffectCacheBytes) {
      effects_.clear();
      effectBytes_ = chunk->alen;
    }
    return effects_[std::move(bytes)] = Effect(chunk, Mix_FreeChunk);
  }

  bool isStreaming(Voice voice) const {
    return stream_ && stream_->voice == voice && Mix_PlayingMusic();
  }

  std::optional<int> channelOf(Voice voice) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      // Without the Mix_Playing() test, a finished voice would still be found in its old entry.
      if (channels_[channel].voice == voice && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
  }

  std::uint64_t voiceCount_ = 0;
  std::unique_ptr<Stream> stream_;
  std::array<Channel, kChannels> channels_;
  std::unordered_map<std::string, Effect> effects_;  // by their encoded bytes
  std::size_t effectBytes_ = 0;
};

// ALSA, which SDL loads, reports every step of a search for a device that is not there; the game
// says in one line what came of it.
void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

}  // namespace

std::unique_ptr<Audio> openAudio() {
  snd_lib_error_set_handler(ignoreAlsa);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const bool opened = started && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  // A null handler puts ALSA's default one back.
  snd_lib_error_set_handler(nullptr);
  if (opened) return std::make_unique<MixerAudio>();
  // Logged before the subsystem is shut down, while the error text is still that of the failed
  // step.
  log("Playing without sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<SilentAudio>();
}

}  // namespace platform
