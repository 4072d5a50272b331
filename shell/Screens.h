// The shell's screens, the steps that run on entering them, and the layers that panels stand in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Scope.h"

namespace shell {

class SharedState;

// In the order in which a run first can reach them, so that `<` means "earlier".
enum class Screen {
  Splash,       // reads the save
  Declaration,  // on a first run it waits at the privacy notice
  Purchase,     // adverts and the new-release banner
  Analytics,    // game services; the banner shows from here until the title
  Network,      // the network monitor and the offers document
  Promote,      // counts the start; the new-game promotion
  Contact,      // the support mail
  Preloader,    // advert consent and the UI packages
  Title,
  LevelMap,
  SetChooser,
  GamePage,
  Achievements,
  Settings,
  Language,
};

// The screen's name in scripts and logs: "Title", "gameselection", "game page" and so on.
std::string_view labelOf(Screen screen);

// From the bottom up.
enum class Layer {
  Screen,     // emptied at every change of screen, but the start-up steps share theirs
  Level,      // the loaded level
  OverLevel,  // level reward, rating, credits, contact; emptied at every change of screen
  Offers,     // paid help
  Coins,      // the coin panel
  Panels,     // news, privacy, the leaderboard, promotions, updates
  Popups,     // questions and messages that a panel may raise
  Notices,    // what slides or flies over everything and asks nothing
  Pause,
  Exit,
  Advert,
};

class Screens {
 public:
  Screens(stage::Stage& stage, const SharedState& state);
  ~Screens();

  Screen current() const { return current_; }
  bool isOn(Screen screen) const { return current_ == screen; }

  // Adds a step to those that run on every entry. They run in the order of adding, the shell's
  // own first.
  void onEnter(Screen screen, stage::Action step);
  // Enters the screen, also if it is the current one. Called from a step, it takes effect when
  // that step returns, and the screen's later steps are left out.
  void go(Screen screen);

  stage::Clip layer(Layer layer) const { return layers_.at(layer); }
  // Makes a clip of a loaded package and puts it on top of the layer, in place of any earlier
  // clip of that name.
  stage::Clip place(Layer layer, std::string_view className, std::string name);
  // For timers and tweens that must not outlive the current screen.
  stage::Scope& scope() { return scope_; }

 private:
  void enter(Screen screen);

  stage::Stage& stage_;
  const SharedState& state_;
  stage::Scope scope_;
  std::map<Layer, stage::Clip> layers_;
  std::map<Screen, std::vector<stage::Action>> steps_;
  Screen current_ = Screen::Splash;
  std::optional<Screen> next_;
  bool entering_ = false;
};

}  // namespace shell
