// A random walk through the whole game, which checks after every move what must always hold.
#include "tools/drive/Wander.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

#include "shell/Shell.h"
#include "tools/drive/Dice.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using shell::Layer;
using shell::Screen;
using stage::Clip;

// Plays the game by random commands drawn from a seed and throws a Failure as soon as a check does
// not hold. Each move acts by a dice roll and then waits, and at intervals the walk returns to the
// title. All commands go through perform, which notes them in the trail, runs them and, unless the
// game was restarted, checks the panels, the coins and the music. A fault therefore shows at the
// command after which it first appeared, and walk adds the last lines of the trail to it.
constexpr int kMovesBetweenHomecomings = 150;
constexpr std::size_t kMovesReported = 16;
// Chance alone would seldom find the few doors that have a room behind them.
constexpr int kLevelsToVisit[] = {1, 2, 3, 4, 5, 6, 27};
constexpr Layer kPanelLayers[] = {Layer::Screen, Layer::OverLevel, Layer::Offers,
                                  Layer::Coins,  Layer::Panels,    Layer::Popups,
                                  Layer::Pause,  Layer::Exit,      Layer::Advert};

void require(bool holds, const std::string& fault) {
  if (!holds) throw Failure(fault);
}

// Names are gathered over all the layers together, so the same name on two different layers is a
// fault as well.
void checkPanels(shell::Shell& shell) {
  std::set<std::string> names;
  for (const Layer layer : kPanelLayers) {
    for (const Clip& panel : shell.screens.layer(layer).children()) {
      require(names.insert(panel.name()).second, "two panels are named " + panel.name());
    }
  }
  require(!shell.level || shell.screens.isOn(Screen::GamePage), "a level lies under a menu");
}

// The panels that belong to the screen on which they were opened.
std::vector<Clip> openPanels(const shell::Screens& screens) {
  std::vector<Clip> panels;
  // Relies on the order of the Screen values: those before Title count as having no panels of
  // their own.
  if (screens.current() < Screen::Title) return panels;
  for (const Layer layer : {Layer::Offers, Layer::Coins, Layer::Panels, Layer::Popups}) {
    for (const Clip& panel : screens.layer(layer).children()) panels.push_back(panel);
  }
  return panels;
}

// Cases that no branch names, such as a level whose scene does not start with "main", only have to
// keep to one tune at most.
void checkMusic(shell::Shell& shell, const platform::SilentAudio& audio) {
  const auto loops = audio.loops();
  const std::string music = loops.empty() ? "nothing" : loops.front().name;
  require(loops.size() <= 1, "two tunes play at once");
  if (shell.lifecycle.isPaused() || !shell.state.bgsoundon) {
    require(loops.empty(), music + " plays while all should be still");
  } else if (shell.level && shell.level->scene().starts_with("main")) {
    require(music == "soundBg", music + " plays in a room");
  } else if (shell.screens.current() >= Screen::Title && !shell.screens.isOn(Screen::GamePage)) {
    require(music == "Mainsound", music + " plays in a menu");
  }
}

class Wanderer {
 public:
  Wanderer(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

  void walk(int count) {
    try {
      for (int move = 1; move <= count; ++move) {
        act(dice_.below(100));
        perform(fmt::format("wait {}", dice_.oneIn(4) ? dice_.below(2500) : dice_.below(120)));
        // The second condition brings a walk of 400 moves home after 150, 300 and 400, so it ends
        // on the title whatever the count.
        if (move % kMovesBetweenHomecomings == 0 || move == count) goHome();
      }
    } catch (const Failure& failure) {
      // A span may not be asked for more elements than it has, hence the minimum for short walks.
      const auto last = std::span(trail_).last(std::min(trail_.size(), kMovesReported));
      throw Failure(fmt::format("{}, after:\n{}", failure.what(), fmt::join(last, "\n")));
    }
  }

 private:
  // The bounds are cumulative: a roll of 78 to 81 taps anywhere, 87 to 93 interrupts, and 97 or
  // more tries to finish a level, which does nothing when none is loaded.
  void act(int roll) {
    if (roll < 78) return perform("tap " + someTarget());
    if (roll < 82) return perform("tap " + toTarget(dice_.anywhere()));
    if (roll < 87) return drag();
    if (roll < 94) return interrupt();
    if (roll < 95) return perform("restart");
    if (roll < 97) return visitLevel();
    finishLevel();
  }

  // The point, and for whoever reads the trail what is there.
  std::string someTarget() {
    const std::vector<Target> targets = reactingTargets(driver_.stage());
    if (targets.empty()) return toTarget(dice_.anywhere());
    const Target& target = dice_.among(targets);
    return fmt::format("{} # {}", toTarget(target.point), target.clip.path());
  }

  void drag() {
    perform("press " + someTarget());
    // The targets are searched for again, as the press may have changed what reacts.
    perform("move " + someTarget());
    if (dice_.oneIn(4)) interrupt();
    perform("release");
  }

  void interrupt() {
    if (dice_.oneIn(2)) return perform("back");
    perform("background");
    perform("foreground");
  }

  // The words that follow a plan need a game in which nothing more is about to pop up.
  void calmDown() {
    perform("wait 500");
    perform("dismiss");
  }

  void visitLevel() {
    calmDown();
    perform(fmt::format("choose {}", dice_.among(kLevelsToVisit)));
  }

  void finishLevel() {
    if (!driver_.shell().level) return;
    calmDown();
    perform("solve");
  }

  // No dead ends: closing buttons alone lead to a title that takes input.
  void goHome() {
    calmDown();
    perform("title");
    calmDown();
    require(driver_.canReach("start_mc"), "the title is covered");
  }

  void perform(const std::string& command) {
    trail_.push_back(command);
    if (command == "restart") return driver_.restart();
    const shell::Screens& screens = driver_.shell().screens;
    const Screen before = screens.current();
    // Screen and panels must be noted before the command runs, since the check below compares them
    // with what is left afterwards.
    const std::vector<Clip> panels = openPanels(screens);
    driver_.run(command);
    // The nested call returns right after restarting, so this goes one level deep and the restart
    // still shows in the trail.
    if (driver_.game().hasEnded()) return perform("restart");

    for (const Clip& panel : panels) {
      // A panel that is gone tests false and passes; one that still exists is a fault once its
      // screen has been left.
      require(!panel || screens.isOn(before), panel.name() + " has outlived its screen");
    }
    require(driver_.shell().state.totalCoins >= 0, "the player owes coins");
    checkPanels(driver_.shell());
    checkMusic(driver_.shell(), driver_.audio());
  }

  Driver& driver_;
  Dice dice_;
  std::vector<std::string> trail_;
};

}  // namespace

void wander(Driver& driver, std::uint64_t seed, int count) { Wanderer(driver, seed).walk(count); }

}  // namespace drive
