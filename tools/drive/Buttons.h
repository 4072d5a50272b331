// The buttons by which the driver finds its way out. A new popup needs its closing button here.
#pragma once

namespace drive {

// Close the shell's popups, declining what they offer; the topmost first.
inline constexpr const char* kShellDismissals[] = {
    "continu",
    "enter_inside",
    "consentForm.btnAllow",
    "advertCard.btnContinue",
    "SYNC_POP.alert.no",
    "btnClose1",  // first, for beside it `btnClose` buys the hint
    "btnClose",
    "closebtn",
    "askpanel.no",
    "privacy.cls",
    "closepage",
    "loginpopup.closeBtn",
    "updatepanel.closeBtn",
    "NG.remind_mc",
    "NG.close_mc",
};

// The same for what only a level shows.
inline constexpr const char* kLevelDismissals[] = {
    "close_sound",    "puzzleSkip1.btn2", "mcHintContainer.but", "popup.start_btn",
    "Tut_confirm.no", "Tutorial.Btn",     "closeBtn6",
};

// Lead from a menu towards the title.
inline constexpr const char* kWaysHome[] = {"Homebtn", "homebtn", "close_btn"};

// Lead from a scene of a level towards a room view.
inline constexpr const char* kWaysToRoom[] = {"downbtn1", "closeBtn", "downbtn", "btnContinue",
                                              "btnPlay"};

// All that random play may touch in the settings panel and outside the level.
inline constexpr const char* kHarmless[] = {
    "btnMute",  "btnMute1",  "close_sound", "continu",   "enter_inside",
    "btnClose", "btnClose1", "closebtn",    "closeBtn6",
};

}  // namespace drive
