// Game services for the desktop, kept in a folder that several installations may share.
#pragma once

#include <chrono>
#include <optional>

#include "platform/CloudFolder.h"
#include "platform/GameServices.h"
#include "platform/Settings.h"
#include "platform/Worker.h"

namespace platform {

class Storage;

// The folder may lie on a slow drive, so only a worker touches it. Who is signed in is kept in
// private storage.
class FolderGameServices : public GameServices {
 public:
  FolderGameServices(Storage& storage, const Settings::Services& settings);

  // Whether an answer is still to come, so that poll() has to be called.
  bool busy() const { return worker_.busy(); }
  // Gives the answers that are ready, after waiting up to `patience` for each.
  void poll(std::chrono::milliseconds patience = {}) { worker_.poll(patience); }

  void checkAvailability(ServiceScreens& screens, Answer<bool> onAnswer) override;

  bool isSignedIn() const override { return player_ != kNobody; }
  void signIn(SignIn how, Answer<bool> onAnswer) override;
  void signOut(std::function<void()> onDone) override;

  void submitScore(int score) override;
  void showLeaderboard() override;

  void listSavedGames(Answer<std::optional<std::vector<SavedGame>>> onAnswer) override;
  void openSavedGame(SavedGame game, Answer<std::optional<SavedGame>> onAnswer) override;
  void createSavedGame(std::string name, Answer<std::optional<SavedGame>> onAnswer) override;
  void save(SavedGame game, Answer<SaveStatus> onAnswer) override;

 private:
  static constexpr int kNobody = 0;

  std::optional<int> obviousPlayer(SignIn how, const std::vector<Player>& players) const;
  void signInAs(int player, Answer<bool> onAnswer);
  void setPlayer(int player);
  template <class Result, class Job>
  void runFor(int player, Job job, Answer<Result> onAnswer);

  Storage& storage_;
  const CloudFolder folder_;
  ServiceScreens* screens_ = nullptr;
  int player_ = kNobody;
  Worker worker_;  // last, since its jobs read `folder_` until it ends
};

}  // namespace platform
