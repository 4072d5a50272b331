// The base of every level class: the words in which a level tells its own story.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Hooks.h"
#include "engine/Ladder.h"
#include "engine/Level.h"
#include "engine/PuzzleView.h"
#include "engine/RootAccess.h"
#include "engine/Rules.h"
#include "stage/Scope.h"

namespace engine {

using namespace std::chrono_literals;

struct Pieces;

// A path names a clip from the scene clip down: "mc2.obj1". An empty sound name is silence.
class Room : public Hooks {
 public:
  explicit Room(Pieces& pieces) : pieces_(pieces) {}

  // Asked once, when the level has loaded.
  virtual Rules rules() = 0;
  // The objective screen until it has been seen, then the saved scene.
  std::string firstScene() override;
  // To the final animation once the exit is open, otherwise back.
  void objectiveContinue() override;

  // Saved variables.
  Variable counter(std::string key) const;
  Variable flag(std::string key) const;

  // Conditions besides those on variables. A clip that is missing fails them.
  Condition at(std::string path, std::string label) const;
  Condition shown(std::string path) const;
  Condition holds(int item) const;
  int slotOf(int item) const;  // counted from the bar's first slot; 0 for an item not held
  Condition inScene(std::string label) const;
  Condition openedFrom(std::string label) const;  // where the item close-up returns to
  Condition starTaken() const;                    // in this play or an earlier one

  // A scene's handler begins with one of these, which record it as the scene to resume in. The
  // handler of an item close-up calls none.
  void enterRoom() const;
  void enterCloseUp(std::string back) const;
  void enterPuzzleView(PuzzleView view) const;
  // For a scene that has a back button but is never resumed in.
  void backLeadsTo(std::string label) const;

  // Moving on. The scene's clips are gone when `goTo` returns.
  void goTo(std::string_view label) const;
  void goToAfter(stage::Millis delay, std::string label, std::string sound = {}) const;
  // An item close-up that has nothing left to show closes by itself, a moment later, on the view
  // it was opened from.
  void closeItemCloseUpAfter(stage::Millis delay) const;
  void showObjectives(stage::Millis delay = 0ms) const;  // with the fanfare of one done
  void puzzleSolved() const;                             // in a puzzle view

  // Clips.
  stage::Clip clip(std::string_view path) const;
  stage::Clip scene() const;  // the scene clip, which every press reaches while input is locked
  void hideWhen(bool hidden, const Names& paths) const;  // shows them otherwise
  void showWhen(bool visible, const Names& paths) const { hideWhen(!visible, paths); }
  // The lock named the card of `Rules::askingCards` refused its right entry before the clue: the
  // card comes, and stays. A lock, pad or board that names its `askingCard` calls this itself.
  void askAfter(std::string_view card) const;
  Ladder ladder(std::string_view path, Variable variable = {}, int firstValue = 0);
  // A tap, a press or a release over the target clears the hints and runs the action, in place of
  // an earlier one of its kind. A release need not follow a press on the same target.
  void onTap(const stage::Clip& target, stage::Action action) const;
  void onPress(const stage::Clip& target, stage::Action action) const;
  void onRelease(const stage::Clip& target, stage::Action action) const;
  void disarm(const stage::Clip& target) const;
  // One tap counts the variable up and plays the clip on, with input locked.
  void Click_Movefun(const stage::Clip& target, Variable variable, std::string sound) const;

  // Time. Whatever is started here ends with the game. A lock lasts no longer than its cause.
  void play(const stage::Clip& target) const;
  void playLocked(const stage::Clip& target) const;  // until it stops or is gone
  void rest(const stage::Clip& target) const;        // stops it and lifts its lock at once
  void after(stage::Millis delay, stage::Action action) const;
  void afterLocked(stage::Millis delay, stage::Action action) const;
  // The scene's one timeout, with input on. A later one replaces it; it lapses with its scene and
  // when the back button is tapped.
  void timeout(stage::Millis delay, stage::Action action) const;
  void tween(const stage::Clip& target, stage::Millis duration, const stage::Tween& to,
             stage::Action done = {}) const;
  void tweenLocked(const stage::Clip& target, stage::Millis duration, const stage::Tween& to,
                   stage::Action done = {}) const;
  void enabletrue() const;  // lifts every lock

  // Items. A collectable is hidden once the variable has reached `taken`; until then a tap picks
  // it up, which counts the variable up.
  void collectable(const stage::Clip& object, int item, Variable variable, int taken = 1) const;
  // What that tap does: the object goes, and the item flies to the bar.
  void pickUp(const stage::Clip& object, int item, Variable variable) const;
  void visiblefalse(int item) const;  // takes it from the bar
  void redrawBar() const;             // shows a change of an item's `redrawn` at once

  // The hidden star. The clip is hidden, and the star found unless an earlier play found it.
  void findStar(const stage::Clip& star) const;
  void findStarOnTap(const stage::Clip& star) const;

  // The player's eyes and ears.
  void Mcfun(int message) const;  // that frame of `Mtxt`, for two seconds
  void playsound(std::string_view name) const;
  void click() const;
  // With effects on, every sound stops, the music too, which keeps silent until a star has been
  // counted, the music switch is thrown, the game resumes from a pause or play starts again.
  void minigamesound() const;
  void hintloadfun() const;  // brings the progress bar up to date
  // Shows a hint, or offers it for coins, as the hint button does with the row it chooses.
  void askForHint(const Hint& hint) const;
  void stopHints() const;  // the hint button is deaf from now on

  RootAccess& shell() const;
  stage::Stage& stage() const;
  // The scene is being built out of sight, to be judged and left at once: a ladder only rests.
  bool rehearsing() const;

 private:
  Pieces& pieces_;
};

using RoomFactory = std::unique_ptr<Room> (*)(Pieces& pieces);

std::unique_ptr<Level> makeLevel(stage::Stage& stage, stage::Sounds& sounds, CommonCode& objCommon,
                                 RoomFactory makeRoom);

template <class GameMc>
std::unique_ptr<Level> createLevel(stage::Stage& stage, stage::Sounds& sounds,
                                   CommonCode& objCommon) {
  return makeLevel(stage, sounds, objCommon, [](Pieces& pieces) -> std::unique_ptr<Room> {
    return std::make_unique<GameMc>(pieces);
  });
}

}  // namespace engine

// A row of `Rules::scenes`: the label zoom1 is handled by the level's `zoom1Handler`.
#define TESSIVAR_SCENE(label) (engine::NamedAction{#label, [this] { label##Handler(); }})

// The last line of a level: exports its class as the module's entry.
#define TESSIVAR_LEVEL(GameMc)                                                                    \
  extern "C" __attribute__((visibility("default"))) const engine::LevelModule* tessivar_level() { \
    static constexpr engine::LevelModule kModule{engine::kEngineVersion,                          \
                                                 engine::createLevel<GameMc>};                    \
    return &kModule;                                                                              \
  }
