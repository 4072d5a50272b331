// Audio that makes no sound but remembers what it was asked to play.
#include "platform/SilentAudio.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kRemembered = 1000;

}  // namespace

Audio::Voice SilentAudio::play(std::string_view name, std::string, double volume, Repeat repeat) {
  // Numbers start at 1 and rise with each sound, so the count doubles as the total of starts, and
  // the map of loops is ordered by age.
  const Voice voice{++voiceCount_};
  if (repeat == Repeat::Forever) loops_[voice] = {std::string(name), volume};
  if (started_.size() == kRemembered) started_.pop_front();
  started_.emplace_back(name);
  if (history_.size() == kRemembered) history_.pop_front();
  history_.emplace_back(name);
  return voice;
}

void SilentAudio::setVolume(Voice voice, double volume) {
  // A sound played once is not in the map, so setting its volume does nothing.
  if (const auto loop = loops_.find(voice); loop != loops_.end()) loop->second.volume = volume;
}

std::vector<SilentAudio::Sound> SilentAudio::loops() const {
  std::vector<Sound> sounds;
  for (const auto& [voice, sound] : loops_) sounds.push_back(sound);
  return sounds;
}

std::vector<std::string> SilentAudio::takeStarted() {
  std::vector<std::string> names(started_.begin(), started_.end());
  // The history is left alone, so startedSince still finds these names.
  started_.clear();
  return names;
}

std::vector<std::string> SilentAudio::startedSince(std::uint64_t count) const {
  // After 1500 starts, a count of 1490 yields the last 10 names and a count of 0 the 1000
  // remembered. The count must come from startCount, since the subtraction is unsigned.
  const std::uint64_t since = std::min<std::uint64_t>(voiceCount_ - count, history_.size());
  return {history_.end() - static_cast<std::ptrdiff_t>(since), history_.end()};
}

}  // namespace platform
