// The 25 buttons that choose the language, on the first start and in the settings.
#include "shell/LanguageButtons.h"

namespace shell {
namespace {

// Turns a panel's numbered buttons into a language choice: a tap updates the shared state, saves
// it, switches the stage and redraws the marks before the caller's action runs.
constexpr int kLanguageCount = stage::kLanguages.size();

stage::Clip button(const stage::Clip& panel, int number) {
  return panel["l" + std::to_string(number)];
}

void markLanguage(const stage::Clip& panel, stage::LanguageIndex current) {
  for (int number = 1; number <= kLanguageCount; ++number) {
    // Buttons count from 1, languages from 0: index 4 puts `l5` on frame 2.
    button(panel, number).gotoAndStop(number == static_cast<int>(current) + 1 ? 2 : 1);
  }
}

void selectLanguageFun(const Context& context, int number) {
  context.state.chooseLanguage(number);
  context.store.MainStorage();
  context.stage.setLanguage(context.state.languageIndex());
}

}  // namespace

void AddListenersTolangBtn(const Context& context, const stage::Clip& panel,
                           const stage::Action& onChosen) {
  markLanguage(panel, context.state.languageIndex());
  for (int number = 1; number <= kLanguageCount; ++number) {
    // Runs after this function has returned, so it holds copies, the context included.
    button(panel, number).on(stage::On::Click, "selectLanguageFun", [=] {
      selectLanguageFun(context, number);
      markLanguage(panel, context.state.languageIndex());
      onChosen();
    });
  }
}

}  // namespace shell
