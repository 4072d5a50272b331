// The one interface through which a level and the in-level panels reach the shell.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace record {
class Value;
}
namespace stage {
class Clip;
}

namespace engine {

// The lists in which the shell remembers help that was paid for once and is free ever after.
enum class PaidHelp {
  SpotHint,    // `SarrShownHint`
  OtherHint,   // `ZSarrShownHint`
  PuzzleSkip,  // `SSKarrShownHint`
};

// The buttons of the in-level panels that the shell answers on its own, by the shell's names.
enum class ShellAction {
  btnSoundFun,     // the shell's click sound
  walkthroughFun,  // offers the walkthrough video of the loaded level
  PuzzleVideoFun,  // offers the video of the puzzle view that is shown
  ContactFun2,     // shows the contact page
  share_btnFun,    // shares the game
  exitFun,         // shows the exit panel
  store_reset,     // opens the coin panel, as `earnCoins(0)` does
  coin_reset,      // the same, on behalf of a puzzle skip
  rateusFun,       // opens the store page
  StarCheckFun,    // shows the hidden-star popup
  playAgainFun,    // stops all sounds and counts a replay
  EmailQuv1c,      // the support mail and the four links that follow it
  FbQuv1c,
  InstaQuv1c,
  TweetQuv1c,
  WatsappQuv1c,
};

// Where `MainMenu` leads.
enum class Leave {
  ToTitle,   // `MenuVar` set, `LevelVar` cleared
  ToLevels,  // `LevelVar` set, `MenuVar` cleared
  ToReset,   // `ResetClicked` set: the same level again, from an empty record
};

// How a level was finished.
struct Result {
  int starCount = 0;
  int score = 0;
  int timeValue = 0;     // seconds played
  std::string timeText;  // the same as "mm:ss"
};

class RootAccess {
 public:
  // Told whether paid help was granted. It stays safe to call after its level has gone.
  using Grant = std::function<void(bool granted)>;

  virtual ~RootAccess() = default;

  // Makes a clip of a loaded package by its class name.
  virtual stage::Clip getClass(std::string_view name) = 0;
  virtual void perform(ShellAction action) = 0;
  // Whether the action leads anywhere: a link that is not set up does not, and its button is
  // hidden.
  virtual bool leadsAnywhere(ShellAction action) const = 0;
  // Leaves and unloads the level.
  virtual void MainMenu(Leave where) = 0;

  // Makes `levelRecord` the record of the loaded level and writes its range file.
  virtual void storeData1(const record::Value& levelRecord) = 0;
  // Records the completion and fills its share of `Level::mcGameCong()`.
  virtual void shared_object(int level, const Result& result) = 0;

  virtual bool effctsound() const = 0;
  virtual bool bgsoundon() const = 0;
  virtual void setEffctsound(bool on) = 0;
  virtual void setBgsoundon(bool on) = 0;
  // Stops every sound.
  virtual void soundOff() = 0;

  // True once the tutorial was finished or declined; `TutCompleted` sets and saves it.
  virtual bool Tutvar() const = 0;
  virtual void TutCompleted() = 0;

  virtual int StarBox_Count() const = 0;
  virtual bool hasStar(int level) const = 0;
  // Lists the loaded level in `StarBox_Arr`, counts its star and saves both, in one step.
  virtual void StarSaveFun() = 0;
  virtual bool hasGem(int level) const = 0;
  virtual void minisuccess() = 0;

  virtual int totalCoins() const = 0;
  virtual bool isPaid(PaidHelp list, int level, int id) const = 0;
  // Adds a spot hint to `SarrShownHint`, once, free of charge: the player has been there.
  virtual void markSpotVisited(int level, int spot) = 0;
  // `kind` is 0 for a spot hint, and 1, 2 or 4 for the others.
  virtual void deductHintPuzzleCoins(Grant grant, int level, int id, int kind) = 0;
  virtual void reduceHint(Grant grant, int level, int id, int kind) = 0;
  virtual bool dontshow_skipvar() const = 0;
  virtual void deductSkipPuzzleCoins(int level, int puzzle, Grant grant) = 0;
  virtual void reduceSkip(int level, int puzzle, Grant grant) = 0;
  // As `deductSkipPuzzleCoins`, but free for a puzzle that an older save lists as skipped.
  virtual void skippuzzlefun(int level, int puzzle, Grant grant) = 0;
  virtual void skipThisLevel(int level, Grant grant) = 0;
  // The two flags of a paid level skip; `shared_object` clears them.
  virtual bool lskipvar() const = 0;
  virtual bool levelComplete() const = 0;
};

}  // namespace engine
