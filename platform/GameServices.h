// The player's account, with its leaderboard and its saved games.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Player {
  int number = 0;       // from 1
  bool exists = false;  // somebody has signed in under this number
  int score = 0;
  bool isSignedIn = false;
};

// The screens that the game lends to services that have none of their own.
class ServiceScreens {
 public:
  virtual ~ServiceScreens() = default;

  // `onChosen` gets the player's number, or nothing if the choice is called off.
  virtual void choosePlayer(const std::vector<Player>& players,
                            std::function<void(std::optional<int>)> onChosen) = 0;
  // The best player comes first.
  virtual void showLeaderboard(const std::vector<Player>& ranking) = 0;
  virtual void showRepairAdvice() = 0;
};

struct SavedGame {
  int player = 0;
  std::string name;
  std::string revision;  // of the content as it was opened or created
  std::string description;
  std::string content;
};

// Every answer comes later, never inside the call, and in the order of asking.
class GameServices {
 public:
  template <class Result>
  using Answer = std::function<void(Result)>;

  // An automatic sign-in shows nothing, and fails where the player would have to be asked.
  enum class SignIn { Automatic, OnRequest };
  enum class SaveStatus { Failed, Conflict, Saved };

  virtual ~GameServices() = default;

  // Comes before all other calls, and again whenever the services may have been repaired. If they
  // are unavailable and the player can mend that, it also tells the player how.
  virtual void checkAvailability(ServiceScreens& screens, Answer<bool> onAnswer) = 0;

  // A sign-in lasts from one run to the next.
  virtual bool isSignedIn() const = 0;
  virtual void signIn(SignIn how, Answer<bool> onAnswer) = 0;
  virtual void signOut(std::function<void()> onDone) = 0;

  // A leaderboard keeps each player's best score.
  virtual void submitScore(int score) = 0;
  virtual void showLeaderboard() = 0;

  // Each answers nothing if it fails. Listed games come without their content.
  virtual void listSavedGames(Answer<std::optional<std::vector<SavedGame>>> onAnswer) = 0;
  virtual void openSavedGame(SavedGame game, Answer<std::optional<SavedGame>> onAnswer) = 0;
  virtual void createSavedGame(std::string name, Answer<std::optional<SavedGame>> onAnswer) = 0;
  // A conflict: the stored game is no longer at `game.revision`, and stays as it is.
  virtual void save(SavedGame game, Answer<SaveStatus> onAnswer) = 0;
};

}  // namespace platform
