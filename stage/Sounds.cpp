// Plays the sounds of the loaded packages by name.
#include "stage/Sounds.h"

#include <fmt/core.h>

#include "platform/Audio.h"
#include "stage/Stage.h"

namespace stage {
namespace {

using platform::Audio;

Audio::Voice voiceOf(Channel channel) { return static_cast<Audio::Voice>(channel); }

}  // namespace

struct Sounds::State {
  Stage& stage;
  Audio& audio;

  Channel start(std::string_view name, double volume, Audio::Repeat repeat) {
    const PackagePtr package = stage.library().findSound(name);
    auto bytes = package ? package->soundBytes(name) : std::nullopt;
    if (!bytes) {
      stage.reportFault(fmt::format("{} sound \"{}\"", package ? "damaged" : "unknown", name));
      return Channel::None;
    }
    return static_cast<Channel>(audio.play(name, std::move(*bytes), volume, repeat));
  }
};

Sounds::Sounds(Stage& stage, Audio& audio) : state_(std::make_unique<State>(State{stage, audio})) {}

Sounds::~Sounds() { stopAll(); }

Channel Sounds::play(std::string_view name, double volume) {
  return state_->start(name, volume, Audio::Repeat::Once);
}

Channel Sounds::loop(std::string_view name, double volume) {
  return state_->start(name, volume, Audio::Repeat::Forever);
}

bool Sounds::isPlaying(Channel channel) const { return state_->audio.isPlaying(voiceOf(channel)); }

void Sounds::setVolume(Channel channel, double volume) {
  state_->audio.setVolume(voiceOf(channel), volume);
}

void Sounds::stop(Channel channel) { state_->audio.stop(voiceOf(channel)); }

void Sounds::stopAll() { state_->audio.stopAll(); }

}  // namespace stage
