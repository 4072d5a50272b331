// All that happens round a level when the player finishes it, in its order.
#include "menus/LevelCompletion.h"

#include "menus/CompletionPanel.h"
#include "menus/Progress.h"
#include "menus/RateRequest.h"
#include "shell/LevelPackages.h"
#include "shell/Lifecycle.h"
#include "shell/Notices.h"

namespace menus {
namespace {

constexpr stage::Millis kMusicDelay{1000};
constexpr stage::Millis kAutoSaveDelay{20};
// The new-game promotion waits until so many levels are completed.
constexpr int kLevelsBeforePromotion = 3;
// What `Achivement_Calcul` is told of.
constexpr int kReplayed = 1;
constexpr int kCompleted = 3;

}  // namespace

LevelCompletion::LevelCompletion(const shell::Context& context, CompletionPanel& panel,
                                 shell::LevelPackages& packages, const shell::Lifecycle& lifecycle,
                                 const shell::OutgoingLinks& links)
    : context_(context),
      panel_(panel),
      packages_(packages),
      lifecycle_(lifecycle),
      links_(links),
      reward_(context),
      uploads_(context.stage) {}

void LevelCompletion::shared_object(int level, const engine::Result& result) {
  // A level may end by itself behind an offer, which then has nothing left to sell.
  context_.peers.economy->closeOffers();
  playFanfare();
  context_.state.LevelVar = false;
  recordCompletion(context_.state, level);
  DeleteFileCheck(level);

  panel_.fill(context_.level->mcGameCong(), result);
  context_.peers.services->xmlfun();
  reward_.offer(level);
  if (links_.leadsAnywhere(engine::ShellAction::rateusFun)) RateStrategy(context_, level);

  context_.peers.economy->checkCompletionAchievements();
  // All of the above had to know of a paid skip.
  context_.state.lskipvar = false;
  context_.state.levelComplete = false;
  context_.peers.economy->Achivement_Calcul(kCompleted);
  context_.store.MainStorage();
  tellServices(level);
}

void LevelCompletion::playAgainFun() {
  context_.screens.scope().cancel(musicStart_);
  context_.sounds.soundOff();
  reward_.withdraw();
  context_.peers.economy->Achivement_Calcul(kReplayed);
}

// The menu music follows only for a player who is still looking at the panel.
void LevelCompletion::playFanfare() {
  context_.sounds.soundOff();
  // The final film runs on behind the pause popup, and may end there.
  if (!lifecycle_.isPaused()) context_.sounds.Playsound1("congg_1");
  musicStart_ =
      context_.screens.scope().after(kMusicDelay, [this] { context_.sounds.mainplaysound(); });
}

void LevelCompletion::DeleteFileCheck(int level) {
  for (int other = 1; other <= shell::kReleasedLevels; ++other) {
    if (other == level || !context_.state.DeleteCheckArray.contains(other)) continue;
    packages_.DeleteFile(other);
  }
}

void LevelCompletion::tellServices(int level) {
  shell::Services& services = *context_.peers.services;
  if (context_.state.LearderValue == kLevelsBeforePromotion && !context_.state.remindLater) {
    services.newgamepromotionHandler();
  }
  services.submitScore();
  services.logLevelEndEvent(level);
  uploads_.after(kAutoSaveDelay, [&services] { services.AutoSave(); });
}

}  // namespace menus
