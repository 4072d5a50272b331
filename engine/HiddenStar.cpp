// Finding and counting the hidden star.
#include "engine/HiddenStar.h"

#include <algorithm>

namespace engine {
namespace {

constexpr stage::Millis kCountTime{1000};

}  // namespace

// Also run by starfun2 at the end of the show, which leaves the clip rewound and hidden for scenes
// that follow.
void HiddenStar::build() const {
  const stage::Clip starAnim = core_.gameMc.find("starAnim");
  starAnim.gotoAndStop(1);
  starAnim.hide();
}

void HiddenStar::find(const stage::Clip& star) const {
  star.hide();
  // The tapped star is hidden in either case, but one already taken, or a scene that is only
  // rehearsed, gets no saving, sound or show.
  if (isTaken() || core_.rehearsing) return;
  // Counted before the show, so that leaving in the middle of it loses nothing.
  core_.rules.star.found = core_.rules.star.foundValue;
  core_.shell.StarSaveFun();

  core_.sound.stopMusic();
  core_.sound.playsound(core_.rules.star.sound);
  const stage::Clip starAnim = core_.gameMc["starAnim"];
  // The show ends at the label a3 where the clip has one, else on its last frame. The script there
  // is what calls starfun2 and leads on to the count.
  const stage::Frame end = starAnim.hasLabel("a3") ? stage::Frame("a3") : starAnim.totalFrames();
  starAnim.setScript(end, [this] { starfun2(); });
  starAnim.show();
  starAnim.gotoAndStop(2);
  core_.timing.play(starAnim, Input::Locked);
}

void HiddenStar::starfun2() const {
  build();
  hud_.updateCoins();
  core_.sound.restartMusic();
  core_.scenes.goTo("zoom13");
}

void HiddenStar::zoom13Handler() const {
  if (core_.rules.star.countResumes) core_.scenes.record();
  const stage::Clip gameanim = core_.gameMc["gameanim"];
  // Set before the test below, as both the jump and the animation head for a2, where the count is
  // finished.
  gameanim.setScript("a2", [this] { gameanimfun2(); });
  if (core_.state.counter(core_.rules.star.countedKey) >= 1) return gameanim.gotoAndStop("a2");

  // The new star lands on the count as it stood before.
  const int before = std::max(core_.shell.StarBox_Count() - 1, 0);
  // With 3 stars held the text starts at 2; a count of 0 gives 0 rather than -1.
  gameanim["txt"].setText(std::to_string(before));
  gameanim["bar"].gotoAndStop(before);
  gameanim["bar"].setVisible(before > 0);  // its first frame is already one star
  gameanim.gotoAndStop(2);
  core_.timing.play(gameanim, Input::On);
}

void HiddenStar::gameanimfun2() const {
  const StarRule& rule = core_.rules.star;
  const stage::Clip gameanim = core_.gameMc["gameanim"];
  gameanim.stop();
  gameanim["txt"].setText(std::to_string(core_.shell.StarBox_Count()));
  gameanim["bar"].gotoAndStop(core_.shell.StarBox_Count());
  gameanim["bar"].show();
  // From here on zoom13Handler skips the animation and goes straight to a2.
  core_.state.counter(rule.countedKey) = 1;
  core_.timing.after(kCountTime, rule.locksCount ? Input::Locked : Input::On, [this, gameanim] {
    const std::string& back = core_.rules.star.returnTo;
    // If the clip has gone by the time the second is over, the scene is left alone. An empty
    // returnTo leads to main1.
    if (gameanim) core_.scenes.goTo(back.empty() ? "main1" : back);
  });
}

}  // namespace engine
