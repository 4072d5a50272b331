// The course of a puzzle view from its board to its exit.
#include "engine/PuzzleViews.h"

#include <utility>

namespace engine {
namespace {

using stage::On;

// Takes one puzzle view from its board to its exit scene. `enter` keeps the view, builds the panel
// and lays out the board; the way out then begins with `solved`, or with a skip through
// `add_skip1fun` and `buySkip`. Both close the panel and turn the board to "a2", but a solution
// plays the reward while a skip jumps to its end. `leaveAfter` is the last step of either.
constexpr stage::Millis kBeforeReward{10};
constexpr stage::Millis kBeforeExit{20};

}  // namespace

void PuzzleViews::enter(PuzzleView view) {
  view_ = std::move(view);
  // The number is the last character of the scene's label, so "zoom42" gives 2 and then the clip
  // `puz42`; the label has to end in that digit.
  videoID1_ = core_.scenes.current().back() - '0';
  if (view_.resumes) core_.scenes.record();
  core_.scenes.backFrame = view_.back;
  if (isSolved()) return core_.scenes.goTo(view_.exit);

  puzzle_ = core_.gameMc["puz4" + std::to_string(videoID1_)];
  puzzle_.stop();
  skipCount1();
  view_.setUp();
}

void PuzzleViews::skipCount1() {
  skippanels_ = core_.place("skippanel", core_.gameMc["scont"], "skippanels");
  skippanels_["Bg_hint"].on(On::Press, "BghintFun", [this] { hints_.BghintFun(); });
  skippanels_["downbtn"].on(On::Press, "goBack", [this] {
    if (view_.restartsMusic) core_.sound.restartMusic();
    navigation_.goBack();
  });
  skippanels_["skipbtn"].on(On::Click, "add_skip1fun", [this] { add_skip1fun(); });
  skippanels_["hintbtn"].on(On::Click, "BghintFun123", [this] {
    core_.sound.playsound(view_.textHintSound);
    // Without a frame of its own, puzzle 2 shows frame 2 * 2 - 1 = 3.
    display_.showText(view_.textHint != 0 ? view_.textHint : 2 * videoID1_ - 1);
  });
  skippanels_["resetbtn"].on(On::Click, "resetbtn_fun", [this] {
    core_.sound.playsound(view_.resetSound);
    if (view_.reset) return view_.reset();
    view_.setUp();
  });
  const stage::Clip popup = skippanels_.find("popup");  // the later sets have none
  popup.setVisible(view_.startPopup);
  if (view_.startPopup && !view_.popupRules.empty()) {
    popup.find("ready").hide();
    core_.place(view_.popupRules, popup.find("rules"), "board");
  }
  popup.on(On::Click, "start", [this, popup] {
    core_.sound.click();
    popup.hide();
  });
  hud_.updateCoins();
}

void PuzzleViews::add_skip1fun() {
  core_.sound.click();
  if (core_.shell.isPaid(PaidHelp::PuzzleSkip, core_.walkNO, videoID1_)) return buySkip();

  puzzleSkip1_ = core_.place("Puzzleskip", core_.gameMc, "puzzleSkip1");
  const auto answer = [this](bool yes) {
    core_.sound.click();
    puzzleSkip1_.remove();
    if (yes) buySkip();
  };
  puzzleSkip1_["btn1"].on(On::Press, "yes_Skip1", [answer] { answer(true); });
  puzzleSkip1_["btn2"].on(On::Press, "no_Skip1", [answer] { answer(false); });
}

void PuzzleViews::buySkip() {
  RootAccess& shell = core_.shell;
  // The answer may come after the view was left or the board solved. The captured panel is gone by
  // then, and the grant is ignored.
  const auto grant = core_.timing.whileThisGame([this, panel = skippanels_](bool granted) {
    // The panel lasts exactly as long as its board is being played.
    if (granted && panel) PuzzleSkip1Fun();
  });
  // Asked again because a "yes" in the popup leads here too, with a skip that is not yet paid.
  if (shell.isPaid(PaidHelp::PuzzleSkip, core_.walkNO, videoID1_) || shell.dontshow_skipvar()) {
    shell.reduceSkip(core_.walkNO, videoID1_, grant);
  } else {
    shell.deductSkipPuzzleCoins(core_.walkNO, videoID1_, grant);
  }
}

void PuzzleViews::PuzzleSkip1Fun() {
  // Removing the panel first leaves no button to press while the solved board stands.
  close();
  view_.variable = view_.solved;
  if (view_.skipped) view_.skipped();
  hud_.updateCoins();
  puzzle_.gotoAndStop("a2");
  puzzle_.find("zoom10").gotoAndStop("a2");
  hk123();
}

void PuzzleViews::solved() {
  close();
  if (view_.counts) {
    view_.variable = view_.solved;
    // The coin is won only while the shell has no gem for this level, so solving again brings no
    // second one.
    if (view_.gem && !core_.shell.hasGem(core_.walkNO)) core_.shell.minisuccess();
    hud_.updateCoins();
  }
  core_.timing.after(kBeforeReward, Input::Locked, [this] { reward(); });
}

void PuzzleViews::reward() {
  puzzle_.gotoAndStop("a2");
  const stage::Clip reward = puzzle_.find("zoom10");
  if (!reward) return leaveAfter(view_.solvedStands);
  // The script must be in place before the clip plays, as reaching "a2" is what ends the reward
  // and starts the exit.
  reward.setScript("a2", [this, reward] {
    reward.stop();
    hk123();
  });
  reward.gotoAndStop(2);
  core_.timing.play(reward, Input::Locked);
}

void PuzzleViews::hk123() { leaveAfter(kBeforeExit); }

void PuzzleViews::leaveAfter(stage::Millis delay) {
  core_.timing.after(delay, Input::Locked, [this] {
    // If the board is already gone, its scene has been left, and moving on now would pull the
    // player out of another one.
    if (puzzle_) core_.scenes.goTo(view_.exit);
  });
}

void PuzzleViews::close() {
  skippanels_.remove();
  puzzleSkip1_.remove();
}

}  // namespace engine
