// Keeps the signed-in player's saved game in step with this device's.
#pragma once

#include "platform/GameServices.h"
#include "services/CloudCopy.h"
#include "services/CloudPanels.h"
#include "shell/Context.h"

namespace services {

class SlidingNotice;

// A cycle lists the saved games, opens or creates ours, and decides. Only the counts of completed
// levels are compared, and a tie uploads. One cycle runs at a time; the latest request sets its
// mode.
class CloudSave {
 public:
  CloudSave(const shell::Context& context, platform::GameServices& service, SlidingNotice& notice)
      : context_(context), service_(service), notice_(notice) {}

  // A signed-in player has been found. The first time on this device, the better side wins unasked.
  void playerSeen();
  // Uploads, or asks if the cloud is ahead.
  void AutoSave();
  // Always asks.
  void CheckSnapShots();

 private:
  enum class Mode { FirstCheck, AutoSave, Manual };

  void LoadSavedGames(Mode mode);
  void OpenSaveGame(platform::SavedGame listed);
  void CreateSaveGame();
  void firstUpload(platform::SavedGame empty);
  void loadEnded(platform::SavedGame game);
  void decide(const CloudCopy& cloud);
  void loadFailed();
  void ShowSyncPop(SyncChooser::Reason reason, const CloudCopy& cloud);
  void adopt(const CloudCopy& cloud);
  void showAdopted(bool hadMusic);
  void UpdateSavedGames();
  void uploadEnded(bool saved);

  shell::Context context_;
  platform::GameServices& service_;
  SlidingNotice& notice_;
  SavingIndicator indicator_{context_};
  RetrievingNotice retrieving_{context_};
  SyncChooser chooser_{context_};

  platform::SavedGame savedGame_;  // the one opened or created last
  Mode mode_ = Mode::Manual;
  bool isLoading_ = false;
  bool isSaving_ = false;
  bool checkAfterUpload_ = false;  // a manual check waits for the upload to end
  bool SYNC_POP_var_ = false;      // the chooser has been shown since the last manual check
};

}  // namespace services
