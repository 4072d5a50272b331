// Plays notes through FluidSynth.
#include "tools/sound/Instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <random>

#include "platform/Owned.h"

namespace sound {
namespace {

constexpr int kChannel = 0;
constexpr int kRelease = 0;  // the velocity that ends a note
constexpr double kRingingSeconds = 3;

// The comparison goes by member order: frame, velocity, key. At one frame a release, with velocity
// 0, sorts before a strike, so that a repeated key is not cut off as it starts.
struct KeyEvent {
  size_t frame;
  int velocity;
  int key;
  auto operator<=>(const KeyEvent&) const = default;
};

// In order of time, releases first. The touch varies a little, as a player's does.
std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes) {
  // Seeded alike every time, so the same notes get the same velocities, from 72 to 83.
  std::minstd_rand touch;
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    events.push_back({framesIn(note.start), 72 + static_cast<int>(touch() % 12), note.key});
    events.push_back({framesIn(note.start + note.length * 0.98), kRelease, note.key});
  }
  std::ranges::sort(events);
  return events;
}

std::string hyphenated(std::string name) {
  for (char& letter : name) letter = letter == ' ' ? '-' : std::tolower(letter);
  return name;
}

class Synth {
 public:
  Synth() {
    // FluidSynth sets up tables of its own on first use, without a lock.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    // The score adds its own reverb through sox once the layers are mixed.
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), off, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    // No presets are assigned here, so choose() must come before play().
    font_ = fluid_synth_sfload(synth_.get(), TESSIVAR_SOUND_FONT, /*reset_presets=*/0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load " TESSIVAR_SOUND_FONT);
  }

  void choose(const std::string& instrument) {
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), font_);
    std::string known;
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
      const std::string name = hyphenated(fluid_preset_get_name(preset));
      if (name == instrument) {
        fluid_synth_program_select(synth_.get(), kChannel, font_, fluid_preset_get_banknum(preset),
                                   fluid_preset_get_num(preset));
        return;
      }
      known += " " + name;
    }
    throw std::runtime_error("unknown instrument '" + instrument + "'; there are:" + known);
  }

  // The length of `audio` serves as the clock: sound is rendered up to each event, which then
  // takes effect for the frames after it. The last three seconds let released notes ring out.
  Audio play(const std::vector<KeyEvent>& events) {
    Audio audio;
    for (const KeyEvent& event : events) {
      runUntil(event.frame, audio);
      fluid_synth_noteon(synth_.get(), kChannel, event.key, event.velocity);
    }
    runUntil(audio.size() + framesIn(kRingingSeconds), audio);
    return audio;
  }

 private:
  // `frame` must not lie before the end of `audio`, or the resize would cut off what has been
  // played. The sorted events ensure that. Events at the same frame render nothing between them.
  void runUntil(size_t frame, Audio& audio) {
    const size_t done = audio.size();
    audio.resize(frame);
    Frame* out = audio.data() + done;
    // Both channels go to one buffer, the right one float after the left, in steps of two: the
    // layout of Frame.
    if (frame > done) fluid_synth_write_float(synth_.get(), frame - done, out, 0, 2, out, 1, 2);
  }

  platform::Owned<fluid_settings_t, delete_fluid_settings> settings_;
  // Declared after the settings, so that it is destroyed before them, as it still uses them.
  platform::Owned<fluid_synth_t, delete_fluid_synth> synth_;
  int font_ = FLUID_FAILED;
};

}  // namespace

Audio playNotes(const std::string& instrument, const std::vector<Note>& notes) {
  Synth synth;
  synth.choose(instrument);
  return synth.play(keyEvents(notes));
}

}  // namespace sound
