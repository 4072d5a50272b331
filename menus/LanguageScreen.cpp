// The screen on which the player changes the language.
#include "menus/LanguageScreen.h"

#include "shell/LanguageButtons.h"

namespace menus {

using shell::Screen;

LanguageScreen::LanguageScreen(const shell::Context& context) : context_(context) {
  context_.screens.onEnter(Screen::Language, [this] { enter(); });
}

void LanguageScreen::enter() {
  const stage::Clip panel =
      context_.screens.place(shell::Layer::Screen, "languagepanel_mc1", "LanguagePanel");
  // Texts follow the stage's language by themselves, so a choice leaves nothing to rebuild.
  shell::AddListenersTolangBtn(context_, panel, [] {});
  panel["close_btn"].on(stage::On::Press, "closeFun22", [this] { close(); });
}

// Only the first close in the life of a save leads to the title.
void LanguageScreen::close() {
  context_.sounds.btnSoundFun();
  if (context_.state.LangPanelSaw) return context_.screens.go(Screen::Settings);
  context_.state.LangPanelSaw = true;
  context_.store.MainStorage();
  context_.screens.go(Screen::Title);
}

}  // namespace menus
