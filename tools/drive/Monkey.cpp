// Random play, which waits for nothing and never leaves the level.
#include <algorithm>

#include "tools/drive/Buttons.h"
#include "tools/drive/Dice.h"
#include "tools/drive/LevelPlayer.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using stage::Clip;
using stage::Point;

// Makes random moves in a level until the count is used up or the level is complete. A roll picks
// each move: below 60 taps a target, 60 to 67 any point, 68 to 85 drags an item, 86 to 93 asks for
// a hint, and the rest interrupt the game. Time then passes and stage faults are checked, so a
// fault surfaces right after the move that led to it. All choices draw from one seeded dice, so
// adding or reordering a draw changes what a seed plays.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), player_(driver), dice_(seed) {}

  void play(int count) {
    for (int move = 0; move < count && !player_.isComplete(); ++move) {
      act(dice_.below(100));
      // The waits are mostly short, so that moves land while earlier ones are still under way;
      // about one in four may run to 1.5 seconds.
      driver_.wait(stage::Millis{dice_.oneIn(4) ? dice_.below(1500) : dice_.below(120)});
      driver_.checkFaults();
    }
  }

 private:
  void act(int roll) {
    if (roll < 60) return tap(someTarget());
    if (roll < 68) return tap(dice_.anywhere());
    if (roll < 86) return dragItem();
    if (roll < 94) return askForHint();
    interrupt();
  }

  bool mayTouch(const Clip& clip) const {
    const Clip gameMc = player_.level().gameMc();
    if (player_.isComplete()) return false;
    // Whatever lies in the game clip but outside its "Smc" may be touched. Other clips need a name
    // listed as harmless, which keeps the play inside the level.
    if (gameMc.contains(clip) && !gameMc.find("Smc").contains(clip)) return true;
    return std::ranges::count(kHarmless, clip.name()) != 0;
  }

  // Mostly in the scene, or the buttons that are always there would take most of the taps.
  Point someTarget() {
    std::vector<Target> targets = reactingTargets(driver_.stage());
    std::erase_if(targets, [&](const Target& target) { return !mayTouch(target.clip); });
    // `partition` gives back the second group, those for which the test is false. A point at (600,
    // 300) lands in `inScene`; one at (1200, 300) or (600, 50) does not.
    const auto inScene = std::ranges::partition(
        targets, [](const Target& target) { return target.point.x > 1160 || target.point.y < 84; });
    if (!inScene.empty() && !dice_.oneIn(5)) return dice_.among(inScene).point;
    return targets.empty() ? dice_.anywhere() : dice_.among(targets).point;
  }

  void tap(Point point) {
    // The point is tested again, since it may be a random one or have another clip on top.
    if (mayTouch(driver_.stage().hitTest(point))) driver_.tap(toTarget(point));
  }

  void dragItem() {
    const std::string slot = "mcContainer.i" + std::to_string(1 + dice_.below(3));
    if (!driver_.canReach(slot)) return tap(someTarget());
    driver_.press(slot);
    // One drop in three goes anywhere; the others aim at the middle, from 385 across and 220 down.
    driver_.move(toTarget(dice_.oneIn(3)
                              ? dice_.anywhere()
                              : Point{385.0 + dice_.below(400), 220.0 + dice_.below(300)}));
    // Now and then the game is interrupted in mid-drag. The release follows in either case, so no
    // finger stays down for the next move.
    if (dice_.oneIn(6)) interrupt();
    driver_.release();
  }

  void askForHint() {
    if (!driver_.canReach("Bg_hint")) return;
    driver_.tap("Bg_hint");
    if (dice_.oneIn(2) && driver_.canReach("btnConfirm")) driver_.tap("btnConfirm");
  }

  void interrupt() {
    if (dice_.oneIn(2)) return driver_.game().back();
    driver_.game().background();
    driver_.wait(stage::Millis{dice_.below(2000)});
    driver_.game().foreground();
  }

  Driver& driver_;
  LevelPlayer player_;
  Dice dice_;
};

}  // namespace

void monkey(Driver& driver, std::uint64_t seed, int count) { Monkey(driver, seed).play(count); }

}  // namespace drive
