// Random play, which waits for nothing and never leaves the level.
#include <algorithm>
#include <random>

#include "tools/drive/LevelPlayer.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using stage::Clip;
using stage::Point;

// All that it may touch in the settings panel and outside the level.
constexpr std::string_view kHarmless[] = {
    "btnMute",  "btnMute1",  "close_sound", "continu",   "enter_inside",
    "btnClose", "btnClose1", "closebtn",    "closeBtn6",
};

class Monkey {
 public:
  Monkey(Driver& driver, unsigned seed) : driver_(driver), player_(driver), random_(seed) {}

  void play(int count) {
    for (int move = 0; move < count && !player_.isComplete(); ++move) {
      act(below(100));
      driver_.wait(stage::Millis{below(4) == 0 ? below(1500) : below(120)});
      driver_.checkFaults();
    }
  }

 private:
  int below(int limit) { return static_cast<int>(random_() % limit); }
  Point anywhere() { return {1.0 * below(1280), 1.0 * below(720)}; }

  void act(int roll) {
    if (roll < 60) return tap(someTarget());
    if (roll < 68) return tap(anywhere());
    if (roll < 86) return dragItem();
    if (roll < 94) return askForHint();
    interrupt();
  }

  bool mayTouch(const Clip& clip) const {
    const Clip gameMc = player_.level().gameMc();
    if (player_.isComplete()) return false;
    if (gameMc.contains(clip) && !gameMc.find("Smc").contains(clip)) return true;
    return std::ranges::count(kHarmless, clip.name()) != 0;
  }

  // Mostly in the scene, or the buttons that are always there would take most of the taps.
  Point someTarget() {
    std::vector<Target> targets = reactingTargets(driver_.stage());
    std::erase_if(targets, [&](const Target& target) { return !mayTouch(target.clip); });
    const auto inScene = std::ranges::partition(
        targets, [](const Target& target) { return target.point.x > 1160 || target.point.y < 84; });
    if (!inScene.empty() && below(5) != 0) return inScene[below(inScene.size())].point;
    return targets.empty() ? anywhere() : targets[below(targets.size())].point;
  }

  void tap(Point point) {
    if (mayTouch(driver_.stage().hitTest(point))) driver_.tap(toTarget(point));
  }

  void dragItem() {
    const std::string slot = "mcContainer.i" + std::to_string(1 + below(3));
    if (!driver_.canReach(slot)) return tap(someTarget());
    driver_.press(slot);
    driver_.move(
        toTarget(below(3) == 0 ? anywhere() : Point{385.0 + below(400), 220.0 + below(300)}));
    if (below(6) == 0) interrupt();
    driver_.release();
  }

  void askForHint() {
    if (!driver_.canReach("Bg_hint")) return;
    driver_.tap("Bg_hint");
    if (below(2) == 0 && driver_.canReach("btnConfirm")) driver_.tap("btnConfirm");
  }

  void interrupt() {
    if (below(2) == 0) return driver_.game().back();
    driver_.game().background();
    driver_.wait(stage::Millis{below(2000)});
    driver_.game().foreground();
  }

  Driver& driver_;
  LevelPlayer player_;
  std::mt19937 random_;
};

}  // namespace

void monkey(Driver& driver, unsigned seed, int count) { Monkey(driver, seed).play(count); }

}  // namespace drive
