// Rating a finished level and handing it to the shell.
#include "engine/Completion.h"

#include <algorithm>

#include "engine/PlayClock.h"

namespace engine {

// Ends a level in two steps: `zoom12Handler` plays the final animation and goes on to "cong",
// where `congHandler` rates the time, reports it to the shell and fills the panel. The record is
// emptied along the way, so whatever is needed from it must be read earlier.
Result rate(int seconds, const std::array<int, 3>& starTimes, bool skipped) {
  constexpr int kScores[] = {1000, 2500, 5000, 10000};
  Result result{.timeValue = seconds, .timeText = clockText(seconds)};
  if (skipped) return result;
  result.starCount =
      static_cast<int>(std::ranges::count_if(starTimes, [=](int most) { return seconds <= most; }));
  // The count of limits met is the index: with limits of 60, 120 and 180, a time of 100 seconds
  // meets two and scores 5000. Meeting none still scores 1000.
  result.score = kScores[result.starCount];
  return result;
}

void Completion::zoom12Handler() const {
  const EndingRule& rule = core_.rules.ending;
  core_.scenes.record();
  core_.scenes.backFrame = rule.back;

  const Variable played = core_.state.counter(rule.playedKey);
  // Once the animation has been played to its end, coming back goes straight to the rating.
  if (played >= 1) return core_.scenes.goTo("cong");
  const stage::Clip finalanim = core_.gameMc["finalanim"];
  finalanim.setScript("a2", [this, played] {
    // Set only when the animation reaches "a2", so one cut short before that does not count as
    // played.
    played = 1;
    core_.scenes.goTo("cong");
  });
  core_.sound.stopMusic();
  core_.sound.playsound("levels");
  finalanim.gotoAndStop(2);
  core_.timing.play(finalanim, Input::On);
}

void Completion::congHandler(int timeCount) {
  // The shell clears its skip flags as it records the completion, so they are read first.
  const Result result = rate(timeCount, core_.rules.starTimes, core_.shell.lskipvar());
  mcGameCong_ = core_.place("fgameCong", core_.gameMc["congUI"], "mcGameCong");
  mcGameCong_.gotoAndStop(2);
  CongSript(result.starCount);

  core_.state.clean();
  core_.shell.shared_object(core_.walkNO, result);
  core_.state.clean();  // the shell has let go of the record meanwhile

  mcGameCong_["score1"].setText(std::to_string(result.score));
  mcGameCong_["playagnbtn1"].on(stage::On::Click, "Cong_playagnfn", [this] { Cong_playagnfn(); });
}

void Completion::CongSript(int starCount) const {
  const stage::Clip stars = mcGameCong_["congMc.star"];
  // Hidden altogether when the shell reports the level as complete, whatever was earned.
  stars.setVisible(!core_.shell.levelComplete());
  for (int star = 1; star <= 3; ++star) {
    stars["st" + std::to_string(star)].setVisible(star <= starCount);
  }
}

void Completion::Cong_playagnfn() const {
  core_.shell.perform(ShellAction::playAgainFun);
  core_.sound.click();
  core_.scenes.goTo("empty");
}

}  // namespace engine
