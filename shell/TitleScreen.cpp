// Builds the title screen, and gives the other menu screens their backdrop.
#include "shell/TitleScreen.h"

#include <fmt/core.h>

#include "shell/Lifecycle.h"

namespace shell {

TitleScreen::TitleScreen(const Context& context, const Lifecycle& lifecycle, std::string version)
    : context_(context), lifecycle_(lifecycle), version_(std::move(version)) {
  Screens& screens = context_.screens;
  screens.onEnter(Screen::Title, [this] { enter(); });
  for (const Screen screen : {Screen::LevelMap, Screen::SetChooser, Screen::Achievements,
                              Screen::Settings, Screen::Language}) {
    screens.onEnter(screen,
                    [&screens] { screens.place(Layer::Screen, "menuBackdrop", "backdrop"); });
  }
}

void TitleScreen::enter() {
  const stage::Clip panel = context_.screens.place(Layer::Screen, "title_panel_mc", "Titlepanel");
  panel["versiontxt"].setText(" v" + version_);
  panel["VerTxt"].setText(fmt::format("v{}{}", version_, kBuildTag));
  context_.coinTexts.add(panel["cointxt"]);
  context_.state.MenuVar = false;
  context_.screens.place(Layer::Screen, "cutscen", "cutscence").setPosition({616, 378});
  markVisit();
  // Behind the pause popup it would play to a minimised window. The popup's button starts it.
  if (!context_.state.bgsoundon1 && !lifecycle_.isPaused()) context_.sounds.mainplaysound();
}

// From the first visit on, the main file counts as a valid save.
void TitleScreen::markVisit() {
  SharedState& state = context_.state;
  if (!state.IEntered) {
    state.IEntered = true;
    state.tcoin = state.totalCoins;
  }
  state.start_cut = true;
  state.GameOpened = true;
  context_.store.MainStorage();
}

}  // namespace shell
