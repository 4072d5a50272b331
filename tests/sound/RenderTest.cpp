// Compiles small sounds and measures what a decoder gets out of them.
#include "tools/sound/Render.h"

#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <sstream>

#include "tests/sound/Decoded.h"
#include "tools/sound/Audio.h"
#include "tools/sound/Score.h"

namespace sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

std::string compile(const std::string& text) { return render(text, "a.sound"); }

Audio hear(const std::string& text) { return decoded(compile(text)); }

// The factor is 20 because the level is an amplitude: half of it is about -6 dB.
double decibels(float level) { return 20 * std::log10(level); }

std::vector<Note> notesOf(const std::string& text) {
  std::istringstream stream(text);
  return readScore(stream).layers.at(0).notes;
}

TEST(SoundNotation, WordsShareTheirBarAndHoldsCrossBarLines) {
  // Four words share a bar of 2 seconds, so each lasts 0.5. F#4 starts at 1.5, and the `-` that
  // opens the phrase holds it through the first half of the next bar, up to 3.
  EXPECT_THAT(notesOf("bar 2\nlet end : - Bb3+38  # a drum\nplay harp : C4 . . F#4 |\n  $end"),
              ElementsAre(FieldsAre(0, 0.5, 60), FieldsAre(1.5, 1.5, 66), FieldsAre(3, 1, 58),
                          FieldsAre(3, 1, 38)));
}

TEST(SoundNotation, AFigurePicksFromTheChordOfTheMoment) {
  // The figure's four steps last 0.25 each. The first takes C4, an octave up as 72, and `-` holds
  // it. By the third the chord is D4+F4, so `12` gives 74 and 77 together.
  EXPECT_THAT(
      notesOf("play harp octave=1 figure=1,-,12,. : C4+E4 D4+F4 | ."),
      ElementsAre(FieldsAre(0, 0.5, 72), FieldsAre(0.5, 0.25, 74), FieldsAre(0.5, 0.25, 77)));
}

TEST(SoundRender, FaultsNameTheFileAndLine) {
  // A loop of 2 is two bars long, so two bars of notes that begin at 1 end at 3 and are refused.
  // For `bandpass` without its value, only the file and line are pinned.
  const std::pair<const char*, const char*> cases[] = {
      {"# nothing", "a.sound:1: nothing is played"},
      {"# tune\n\nplay harp : C4 H4", "a.sound:3: 'H4' is not a note"},
      {"bar 1\nplay kazoo : C4", "a.sound:2: unknown instrument 'kazoo'"},
      {"bar fast", "a.sound:1: 'fast' is not a number"},
      {"play harp : $tune", "a.sound:1: unknown phrase"},
      {"play harp figure=3 : C4+E4", "a.sound:1: a chord has no note 3"},
      {"play harp : . .", "a.sound:1: the layer is silent"},
      {"loop 2\nplay harp at=1 : C4 | D4", "a.sound:2: the notes run past"},
      {"play harp : C4\nsynth : 1 sine 440 bandpass", "a.sound:2: "},
      {"synth : 1 sine 440 spectrogram", "a.sound:1: 'spectrogram' works on files"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { compile(text); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

TEST(SoundRender, EffectsAreLevelWithEachOtherAndMusicIsQuieter) {
  // A sine turned down by 50 dB still comes out at the common level, so it serves as the
  // yardstick. Only `trim` moves an effect away from it.
  const double faint = decibels(loudness(hear("synth : 0.5 sine 440 gain -50")));
  EXPECT_NEAR(decibels(loudness(hear("reverb 50\nplay strings : C3+G3+E4"))), faint, 1);
  EXPECT_NEAR(decibels(loudness(hear("trim -6\nsynth : 0.5 square 220"))), faint - 6, 1);
  // The wave starts at full height, and the filter turns that step into a click: it sets no peak.
  EXPECT_NEAR(decibels(loudness(hear("synth : 1 triangle 300 highpass 2000"))), faint, 1);
  EXPECT_LT(decibels(loudness(hear("loop 1\nplay strings : C3+G3+E4"))), faint - 3);
}

TEST(SoundRender, PiledUpAttacksDoNotClip) {
  // Four bursts start at the same instant, so their sum is far higher than one alone. It must stay
  // below full scale without being made too faint.
  const Audio crack = hear("synth at=0,0,0,0 : 0.02 whitenoise fade l 0 0.02 0.02");
  EXPECT_THAT(peak(crack), testing::AllOf(testing::Gt(0.3), testing::Lt(0.95)));
}

TEST(SoundRender, AnEffectFadesOutByItsLength) {
  const Audio tone = hear("length 0.5\nsynth : 2 square 220");
  ASSERT_EQ(tone.size(), kRate / 2);
  // The tone would last 2 seconds but is cut at 0.5. Nearly silent last frames show a fade instead
  // of a hard cut.
  EXPECT_LT(peak({tone.end() - 50, tone.end()}), 0.01);
}

TEST(SoundRender, AToneCrossesTheSeamOfALoopUnbroken) {
  // The tone is at its crest where the loop ends, so cutting it there would be a full-height step.
  const Audio loop = hear("bar 0.5\nloop 4\nsynth at=3 : 1 sine 100.5 fade h 0.2 1 0.2");
  ASSERT_EQ(loop.size(), 2 * kRate);
  // Confirms that the seam really falls near the crest; otherwise the next check could pass on two
  // values close to zero.
  EXPECT_GT(std::abs(loop.back().left), 0.8 * peak(loop));
  EXPECT_NEAR(loop.back().left, loop.front().left, 0.05 * peak(loop));
}

TEST(SoundRender, ThreadsGetTheSameBytes) {
  const std::string text = "reverb 30\nplay harp : C4 E4\nsynth : 0.3 pinknoise";
  std::vector<std::future<std::string>> results;
  // The `async` policy gives each call its own thread, so the noise has to come out the same
  // whatever runs beside it.
  for (int i = 0; i < 4; ++i) results.push_back(std::async(std::launch::async, compile, text));
  const std::string expected = compile(text);
  // Compared inside EXPECT_TRUE so that a failure doesn't print the encoded bytes.
  for (auto& result : results) EXPECT_TRUE(result.get() == expected);
}

}  // namespace
}  // namespace sound
