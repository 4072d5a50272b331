// All that happens round a level when the player finishes it, in its order.
#pragma once

#include "menus/LevelReward.h"
#include "shell/Context.h"

namespace shell {
class LevelPackages;
class Lifecycle;
class OutgoingLinks;
}  // namespace shell

namespace menus {

class CompletionPanel;

class LevelCompletion {
 public:
  LevelCompletion(const shell::Context& context, CompletionPanel& panel,
                  shell::LevelPackages& packages, const shell::Lifecycle& lifecycle,
                  const shell::OutgoingLinks& links);

  void shared_object(int level, const engine::Result& result);
  // The level is about to start again in place.
  void playAgainFun();

 private:
  void playFanfare();
  // Drops the downloaded packages of all other completed levels.
  void DeleteFileCheck(int level);
  void tellServices(int level);

  shell::Context context_;
  CompletionPanel& panel_;
  shell::LevelPackages& packages_;
  const shell::Lifecycle& lifecycle_;
  const shell::OutgoingLinks& links_;
  LevelReward reward_;
  stage::TaskId musicStart_ = stage::TaskId::None;
  stage::Scope uploads_;  // outlives the screen
};

}  // namespace menus
