// What each panel wires and labels by itself when it is made.
#include "engine/Panels.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/CommonCode.h"
#include "stage/Row.h"
#include "stage/Stage.h"

namespace engine {
namespace {

using stage::Clip;

// The classes of each panel, in the order of `PanelSet`.
constexpr std::array<std::string_view, 3> kVariants[] = {
    {"fGamePlayUI", "fGamePlayUI2", "fGamePlayUI3"},
    {"invUI", "invUI", "invUI3"},
    {"Settings_panel", "Settings_panel2", "Settings_panel3"},
    {"Sharepop", "Sharepop2", "Sharepop3"},
    {"skippanel", "skippanel2", "skippanel3"},
    {"Puzzleskip", "Puzzleskip", "Puzzleskip3"},
    {"fgameCong", "fgameCong2", "fgameCong3"},
};

// Ties the name of a child clip to the bridge method that a press on it calls.
struct Button {
  const char* name;
  void (CommonCode::*operation)();
};

// The order matters: the later variants take their buttons from the front of this table.
// `rate_btn` is missing because it has to close the panel first, which `settingsPanel` sees to.
constexpr Button kSettingsButtons[] = {
    {"home_btn", &CommonCode::GotoTitle},
    {"reset_btn", &CommonCode::ResetGameFun},
    {"support", &CommonCode::Contact},
    {"share_btn", &CommonCode::shareFun},
    {"storebtn", &CommonCode::storepanel},
    {"level_btn", &CommonCode::GotoLevels},
    {"exit_btn1", &CommonCode::exit_FromGame},
    {"mailquv", &CommonCode::EmailQuv1},
    {"fbquv", &CommonCode::FbQuv1},
    {"instaquv", &CommonCode::InstaQuv1},
    {"tweetquv", &CommonCode::TweetQuv1},
    {"watsappquv", &CommonCode::WatsappQuv1},
};
// The variants for the later sets wire only the first of them.
constexpr std::size_t kCommonSettingsButtons = 4;

// The buttons that lead out of the game, and `ctxt2` and `contactRule`, the caption of the last
// five and the rule above them.
constexpr std::pair<const char*, ShellAction> kWaysOut[] = {
    {"rate_btn", ShellAction::rateusFun},      {"share_btn", ShellAction::share_btnFun},
    {"support", ShellAction::ContactFun2},     {"ctxt2", ShellAction::ContactFun2},
    {"contactRule", ShellAction::ContactFun2}, {"mailquv", ShellAction::EmailQuv1c},
    {"fbquv", ShellAction::FbQuv1c},           {"instaquv", ShellAction::InstaQuv1c},
    {"tweetquv", ShellAction::TweetQuv1c},     {"watsappquv", ShellAction::WatsappQuv1c},
};

// A way out that leads nowhere here is not shown at all, and its row closes up.
void hideDeadEnds(const Clip& panel, const CommonCode& bridge) {
  for (const auto& [name, action] : kWaysOut) {
    // The variants do not all have the same children, so a missing one is passed over.
    if (const Clip button = panel.find(name)) {
      button.setVisible(bridge.rootAccess->leadsAnywhere(action));
    }
  }
  const auto closeUp = [&panel](std::initializer_list<const char*> names, stage::RowAlign align) {
    std::vector<Clip> row;
    for (const char* name : names) {
      if (const Clip button = panel.find(name)) row.push_back(button);
    }
    // Hidden buttons are still in the row handed over, so their visibility has to be settled
    // before this.
    stage::closeUp(row, align);
  };
  // `storebtn` and `exit_btn1` are not in `kWaysOut` and so are not hidden here, but they move
  // along with their row.
  closeUp({"storebtn", "rate_btn", "share_btn", "support", "exit_btn1"}, stage::RowAlign::Centre);
  closeUp({"mailquv", "fbquv", "instaquv", "tweetquv", "watsappquv"}, stage::RowAlign::Start);
}

void wire(const Clip& panel, CommonCode& bridge, const Button& button) {
  // The button is captured by value, because callers pass temporaries that are gone by the time of
  // the press. The bridge is held by reference and must outlive the panel.
  panel[button.name].on(stage::On::Press, "bridge",
                        [&bridge, button] { (bridge.*button.operation)(); });
}

// Help is free on the first level of each set.
void showPrices(const Clip& panel, const CommonCode& bridge,
                std::initializer_list<const char*> labels) {
  const int level = bridge.current_Level;
  for (const char* label : labels) {
    // Hides the price labels on levels 1, 101 and 201; level 100 or 102 shows them.
    panel[label].setVisible(level != 1 && level != 101 && level != 201);
  }
}

// `priceText` is the path of the walkthrough price, which lies inside the button in some variants
// and beside it in another.
void headsUpDisplay(const Clip& panel, CommonCode& bridge, const char* priceText,
                    const char* price) {
  wire(panel, bridge, {"walk_btn", &CommonCode::gotowalkthrough});
  panel[priceText].setText(price);
  // A level without a walkthrough video shows neither its button nor its price.
  const bool hasVideo = bridge.rootAccess->leadsAnywhere(ShellAction::walkthroughFun);
  // A price beside the button does not vanish with it, so `wtxt` is hidden separately where it
  // exists.
  for (const char* part : {"walk_btn", "wtxt"}) {
    if (const Clip shown = panel.find(part)) shown.setVisible(hasVideo);
  }
  showPrices(panel, bridge, {"htxt"});
  for (const char* number : {"ProgressMc.Level_Txt", "Level_Mc.Level_Txt"}) {
    panel.find(number).setText(std::to_string(bridge.current_Level));
  }
}

void settingsPanel(const Clip& panel, CommonCode& bridge, std::span<const Button> buttons) {
  for (const Button& button : buttons) wire(panel, bridge, button);
  // Holds its own copy of the panel handle, since the handlers run long after this function has
  // returned. The game is resumed before the panel goes.
  const auto close_setting = [panel, &bridge] {
    bridge.funpausegame();
    panel.remove();
  };
  panel["close_sound"].on(stage::On::Press, "close_setting", close_setting);
  // Closes the panel and resumes the game before the bridge is asked for the rating.
  panel["rate_btn"].on(stage::On::Press, "Ratecall", [close_setting, &bridge] {
    close_setting();
    bridge.funRateUs();
  });
  hideDeadEnds(panel, bridge);
}

// `prices` pairs the path of a text with what it says, and `labels` names the clips to hide on the
// free levels. The two lists may differ, as a label can contain its text or have none to set.
void skipPanel(const Clip& panel, CommonCode& bridge,
               std::initializer_list<std::pair<const char*, const char*>> prices,
               std::initializer_list<const char*> labels) {
  wire(panel, bridge, {"vBtn", &CommonCode::funpuzzlevideo});
  for (const auto& [text, price] : prices) panel[text].setText(price);
  showPrices(panel, bridge, labels);
}

// Exactly one of the three clips shows: `mc` up to level 5, `mc1` from 6 to 25 and `mc2` from 26
// on.
void skipQuestion(const Clip& panel, int level) {
  panel["mc"].setVisible(level <= 5);
  panel["mc1"].setVisible(level > 5 && level <= 25);
  panel["mc2"].setVisible(level > 25);
}

// The target of `Homebtn` is a parameter because the third variant leads to the level list and the
// others to the title.
void completionPanel(const Clip& panel, CommonCode& bridge, void (CommonCode::*home)()) {
  wire(panel, bridge, {"Homebtn", home});
  wire(panel, bridge, {"playagnbtn2", &CommonCode::ResetGameFun});
  panel["levelnum"].setArguments({std::to_string(bridge.current_Level)});
}

}  // namespace

std::string_view variantOf(std::string_view className, PanelSet set) {
  // Looks up the first class of each row, so `invUI` with the third set gives `invUI3`, while
  // `invUI3` itself comes back unchanged.
  for (const auto& classes : kVariants) {
    if (classes.front() == className) return classes[static_cast<std::size_t>(set)];
  }
  // A class without variants keeps its name. The result is then the caller's own view and lives no
  // longer than the string behind it.
  return className;
}

// For a clip that has just some of these buttons: it tries the whole table and wires those that it
// finds. `close_sound` and `rate_btn` are not among them.
void wireSettingsButtons(const Clip& panel, CommonCode& bridge) {
  for (const Button& button : kSettingsButtons) {
    if (panel.find(button.name)) wire(panel, bridge, button);
  }
}

// Nothing is wired yet at this point: the scripts run as panels are made, and read the level
// number then. They refer to the bridge, which therefore has to outlive the library's use of them.
void registerPanels(stage::Stage& stage, CommonCode& bridge) {
  const auto define = [&](std::initializer_list<const char*> classes,
                          const stage::Library::ClassScript& script) {
    for (const char* name : classes) stage.library().defineScript(name, script);
  };

  define({"fGamePlayUI"}, [&](Clip ui) { headsUpDisplay(ui, bridge, "walk_btn.txt1", "-10"); });
  define({"fGamePlayUI2"}, [&](Clip ui) { headsUpDisplay(ui, bridge, "wtxt", "-10"); });
  define({"fGamePlayUI3"}, [&](Clip ui) { headsUpDisplay(ui, bridge, "walk_btn.txt1", "-5"); });
  // There is no `invUI2`, as the second set uses `invUI` again; `Puzzleskip` is shared in the same
  // way.
  define({"invUI", "invUI3"}, [](Clip strip) { strip.setAllInputEnabled(false); });

  define({"Settings_panel"}, [&](Clip panel) { settingsPanel(panel, bridge, kSettingsButtons); });
  define({"Settings_panel2", "Settings_panel3"}, [&](Clip panel) {
    settingsPanel(panel, bridge, std::span(kSettingsButtons).first(kCommonSettingsButtons));
  });

  // Starts hidden. Its button hides it again and sends the clip around it on to the "game" label.
  define({"Sharepop", "Sharepop2", "Sharepop3"}, [](Clip popup) {
    popup.hide();
    popup["btnContinue"].on(stage::On::Click, "continue", [popup] {
      popup.hide();
      popup.parent().gotoAndStop("game");
    });
  });

  define({"skippanel"}, [&](Clip panel) {
    // Level 5 still shows "-2" for the video, level 6 shows "-4". This sets the caption alone.
    const char* video = bridge.current_Level <= 5 ? "-2" : "-4";
    skipPanel(panel, bridge, {{"txtP.txt1", "-2"}, {"txtP1.txt1", video}, {"txtP2.txt1", "-5"}},
              {"txtP", "txtP1", "txtP2"});
  });
  define({"skippanel2"}, [&](Clip panel) {
    skipPanel(panel, bridge, {{"txt4", "-2"}, {"txt3", "-4"}, {"txt2", "-5"}},
              {"txt4", "txt3", "txt2"});
  });
  define({"skippanel3"}, [&](Clip panel) {
    // `htxt` is hidden on the free levels like the others, but its text is left as drawn.
    skipPanel(panel, bridge, {{"txtP1.txt1", "-4"}, {"txt2", "-5"}}, {"htxt", "txtP1", "txt2"});
  });
  define({"Puzzleskip", "Puzzleskip3"},
         [&](Clip panel) { skipQuestion(panel, bridge.current_Level); });

  define({"fgameCong", "fgameCong2"},
         [&](Clip panel) { completionPanel(panel, bridge, &CommonCode::GotoTitle); });
  define({"fgameCong3"},
         [&](Clip panel) { completionPanel(panel, bridge, &CommonCode::GotoLevels); });
}

}  // namespace engine
