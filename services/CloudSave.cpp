// Keeps the signed-in player's saved game in step with this device's.
#include "services/CloudSave.h"

#include <algorithm>
#include <utility>

#include "services/SlidingNotice.h"

namespace services {
namespace {

using platform::GameServices;
using platform::SavedGame;
using shell::Screen;

constexpr const char* kName = "TessivarOmbrelSaveFile";
constexpr const char* kDescription = "Saved game of Tessivar of Ombrel";

}  // namespace

void CloudSave::playerSeen() {
  if (context_.state.CloudCheck1) return;
  context_.state.CloudCheck1 = true;
  context_.store.MainStorage();
  LoadSavedGames(Mode::FirstCheck);
}

void CloudSave::AutoSave() {
  if (isSaving_ || (isLoading_ && mode_ == Mode::AutoSave)) return;
  indicator_.CheckTimeToSave();
  LoadSavedGames(Mode::AutoSave);
}

void CloudSave::CheckSnapShots() {
  SYNC_POP_var_ = false;
  checkAfterUpload_ = isSaving_;
  retrieving_.ShowRetrievePop();
  LoadSavedGames(Mode::Manual);
}

void CloudSave::LoadSavedGames(Mode mode) {
  mode_ = mode;
  if (isLoading_ || isSaving_) return;
  isLoading_ = true;
  service_.listSavedGames([this](const std::optional<std::vector<SavedGame>>& games) {
    if (!games) return loadFailed();
    // By name, since a synced drive may put copies of its own beside the file.
    const auto ours = std::ranges::find(*games, kName, &SavedGame::name);
    ours == games->end() ? CreateSaveGame() : OpenSaveGame(*ours);
  });
}

void CloudSave::OpenSaveGame(SavedGame listed) {
  service_.openSavedGame(std::move(listed), [this](std::optional<SavedGame> opened) {
    if (!opened) return loadFailed();
    if (opened->content.empty()) return firstUpload(std::move(*opened));
    const std::optional<CloudCopy> cloud = CloudCopy::parse(opened->content);
    if (!cloud) return loadFailed();
    loadEnded(std::move(*opened));
    decide(*cloud);
  });
}

void CloudSave::CreateSaveGame() {
  service_.createSavedGame(kName, [this](std::optional<SavedGame> created) {
    created ? firstUpload(std::move(*created)) : loadFailed();
  });
}

// A saved game that is still empty holds no progress, so there is nothing to decide.
void CloudSave::firstUpload(SavedGame empty) {
  loadEnded(std::move(empty));
  UpdateSavedGames();
}

void CloudSave::loadEnded(SavedGame game) {
  savedGame_ = std::move(game);
  isLoading_ = false;
  retrieving_.hide();
}

void CloudSave::loadFailed() {
  isLoading_ = false;
  indicator_.CheckTimeToSaveEnd();
  retrieving_.ShowRetrievePopErr();
}

void CloudSave::decide(const CloudCopy& cloud) {
  if (mode_ == Mode::Manual) return ShowSyncPop(SyncChooser::Reason::Asked, cloud);
  if (cloud.progress.levels <= context_.state.LearderValue) return UpdateSavedGames();
  if (mode_ == Mode::FirstCheck) return adopt(cloud);
  ShowSyncPop(SyncChooser::Reason::CloudAhead, cloud);
}

void CloudSave::ShowSyncPop(SyncChooser::Reason reason, const CloudCopy& cloud) {
  indicator_.CheckTimeToSaveEnd();
  if (std::exchange(SYNC_POP_var_, true)) return;
  const Progress local{context_.state.LearderValue, context_.state.totalCoins};
  // The player agrees to replace the revision on show, not one that a later cycle has opened.
  chooser_.show(reason, cloud.progress, local,
                [this, cloud, shown = savedGame_](SyncChooser::Side side) {
                  if (side == SyncChooser::Side::Local) {
                    savedGame_ = shown;
                    return UpdateSavedGames();
                  }
                  adopt(cloud);
                  notice_.showRestored();
                });
}

void CloudSave::adopt(const CloudCopy& cloud) {
  const bool hadMusic = context_.state.bgsoundon;
  context_.store.adopt(cloud.record, context_.screens.isOn(Screen::GamePage));
  // The sign-in has submitted the count that has just been replaced.
  service_.submitScore(context_.state.LearderValue);
  showAdopted(hadMusic);
}

// Else the screen would go on showing the counts and switches of the save that is gone.
void CloudSave::showAdopted(bool hadMusic) {
  context_.coinTexts.refresh();
  if (context_.level) context_.level->updateCoins();
  const Screen screen = context_.screens.current();
  if (screen < Screen::Title || screen == Screen::GamePage) return;
  if (context_.state.bgsoundon != hadMusic) {
    context_.sounds.soundOff();
    context_.sounds.mainplaysound();
  }
  // The title shows nothing of the save but its coins.
  if (screen != Screen::Title) context_.screens.go(screen);
}

void CloudSave::UpdateSavedGames() {
  if (isSaving_) return;
  std::optional<std::string> json = CloudCopy::write(context_.state.sharedobj3);
  if (!json) return uploadEnded(false);
  isSaving_ = true;
  indicator_.CheckTimeToSave();
  savedGame_.description = kDescription;
  savedGame_.content = std::move(*json);
  service_.save(savedGame_, [this](GameServices::SaveStatus status) {
    uploadEnded(status == GameServices::SaveStatus::Saved);
  });
}

// Neither a failure nor a conflict is retried: the next cycle compares again.
void CloudSave::uploadEnded(bool saved) {
  isSaving_ = false;
  indicator_.CheckTimeToSaveEnd();
  if (std::exchange(checkAfterUpload_, false)) return LoadSavedGames(Mode::Manual);
  if (!saved && mode_ == Mode::Manual) retrieving_.ShowRetrievePopErr();
}

}  // namespace services
