// Makes the components of the menus, and passes the shell's calls on to them.
#pragma once

#include "menus/CompletionPanel.h"
#include "menus/Contact.h"
#include "menus/LanguageScreen.h"
#include "menus/LevelCompletion.h"
#include "menus/LevelMap.h"
#include "menus/SetChooser.h"
#include "menus/SettingsScreen.h"
#include "menus/TitleMenu.h"

namespace shell {
struct Shell;
}

namespace menus {

// Other components reach these calls as `peers.menus`. In this way the buttons of the completion
// panel open the contact page without knowing `Contact`.
class Menus final : public shell::Menus {
 public:
  explicit Menus(shell::Shell& shell);

  void shared_object(int level, const engine::Result& result) override {
    completion_.shared_object(level, result);
  }
  void playAgainFun() override { completion_.playAgainFun(); }
  void ContactFun2() override { contact_.ContactFun2(); }
  void share_btnFun() override { contact_.share_btnFun(); }
  void rateusFun() override { contact_.Ratingfun1(); }
  void openContactLink(engine::ShellAction link) override { contact_.open(link); }
  void showSignInState() override { settings_.showSignInState(); }

 private:
  // The order of the members matters: `settings_` keeps a reference to `contact_`, and
  // `completion_` one to `completionPanel_`, so the member referred to must be made first and
  // destroyed last.
  Contact contact_;
  TitleMenu title_;
  SetChooser chooser_;
  LevelMap map_;
  SettingsScreen settings_;
  LanguageScreen language_;
  CompletionPanel completionPanel_;
  LevelCompletion completion_;
};

}  // namespace menus
