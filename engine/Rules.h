// The tables and settings in which a level declares itself to the engine.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Condition.h"
#include "engine/Hint.h"
#include "engine/Panels.h"
#include "engine/Variable.h"
#include "stage/Clip.h"

namespace engine {

using Names = std::vector<std::string>;

// A name and what happens on it.
struct NamedAction {
  std::string name;
  stage::Action action;
};

// Item k is frame k of `items` and is called by the text "item<k>".
struct ItemRule {
  int id = 0;
  std::string closeUp;             // the scene that a press opens; such an item is never dragged
  Condition spent = never();       // takes it from the bar: at the start, after a pick-up, when an
                                   // item close-up closes and in a room view
  bool staysInOwnCloseUp = false;  // a spent item whose close-up shows leaves as that closes
  // Holds while the state says that the item is in the bar: a record whose bar was lost gets it
  // back when play starts.
  Condition held = never();
  // While it holds, the item's card in the bar shows the second frame of its child `look`: the
  // same thing, changed by what was done with it. `Room::redrawBar` shows a change at once.
  Condition redrawn = never();
  std::optional<std::string> pickUpSound;  // if not the level's own
};

// The hot spot opens its scene only while the condition holds.
struct Gate {
  std::string label;
  Condition open;
};

// Applies while `variable` is below `value`: the item is used up and the variable set.
struct DropRule {
  // What the target does: play on, show its next frame, go to the label `jumpTo`, or nothing.
  enum class Then { Play, Step, Jump, Stay };

  std::string scene;
  std::string target;      // a clip's path
  std::string at;          // the label that the target must stand on, if any
  std::string zone;        // the clip that the item must overlap, if not the target
  std::vector<int> items;  // any one of them
  Condition when = always();
  Variable variable;
  int value = 1;
  std::string sound;
  stage::Action effect;  // runs before the target moves
  Then then = Then::Play;
  std::string jumpTo;
  bool locks = true;  // no input while the target plays
};

// The first row of the scene whose condition holds gives the hint.
struct HintRule {
  std::string scene;
  Condition when;
  Hint hint;
};

// A drag goes on while the item overlaps an allowed zone and not all the excluded ones. With no
// allowed zone it is never cancelled.
struct DragZones {
  Names allowed = {"DragMc", "DragMc2"};
  Names excluded = {"Drag", "Drag2", "Drag32"};
};

struct ProgressRule {
  double step = 0;  // percent for each milestone
  std::vector<Condition> milestones;
  Condition finished = never();  // shows 100
};

struct StarRule {
  std::string returnTo;  // the scene that follows the star-count screen
  Variable found;        // set to `foundValue` when the star is found
  int foundValue = 1;
  std::string sound = "minis";          // as the star is found
  std::string countedKey = "puzzle30";  // set once the count has played; empty: it always plays
  bool locksCount = false;              // no input while the count stands
  bool countResumes = true;             // the count screen is recorded as the scene to resume in
  Names buttons = {"art"};              // the clips of the display that open the star popup
};

struct EndingRule {
  Condition exitOpen = never();  // the objective screen leads on to the final animation
  std::string back = "main1";
  std::string playedKey = "puzzle31";  // set once the final animation has played
};

struct SoundRule {
  std::string click = "clicknew";
  std::string pickUp = "collect";
  std::string hint = "hintsnd";
  std::string hotSpot;    // on opening a close-up
  std::string message;    // with every message
  std::string levelSkip;  // the button of the settings panel
  std::string suffix;     // appended to the name of every effect
  Names silent;           // the routed names that play no click
};

// A card by a lock that refuses its right entry until the clue has been seen. It stays out of sight
// until the first such refusal, so that it never points at the clue before the player has looked
// about; from then on it stands, as its saved flag says, in every view that draws it, until `gone`.
// Each refusal rocks it on its pin (`wobble`) and leaves it `askew`. Each question shows its part
// `ask`, a sketch of the clue's object beside an eye and a "?", until its clue has been seen, and
// then `copy`, a rough copy too small to be the clue. Draw the card across every frame of the clip
// around it, so that a ladder moving on keeps it.
struct AskingCard {
  struct Question {
    Condition seen;
    std::string ask = "ask";
    std::string copy = "copy";
  };

  std::string asked;  // the saved flag; also the card's name for a lock and for `Room::askAfter`
  Names clips;        // the card in each view that draws it
  std::vector<Question> questions;
  Condition gone = never();  // the lock stands open
};

struct Rules {
  // The handler of each of the level's own labels. The engine handles "start", "game", "empty",
  // "cong", and, unless they are listed here, "zoom12", "zoom13" and "zoom45".
  std::vector<NamedAction> scenes;
  // The hot spots of spot hints 1, 2, ...: tapping one makes its hint free.
  Names spots;
  std::vector<Gate> gates;
  // Further names that a tap is routed by, such as "downbtn2".
  std::vector<NamedAction> routes;
  std::vector<ItemRule> items;
  std::vector<DropRule> drops;
  std::vector<AskingCard> askingCards;
  DragZones dragZones;
  std::vector<HintRule> hints;
  // What ticks `obj1e`, `obj2e`, ... on the objective screen.
  std::vector<Condition> objectives;
  ProgressRule progress;
  StarRule star;
  EndingRule ending;
  // The most seconds of play that earn three stars, two and one.
  std::array<int, 3> starTimes = {600, 900, 1200};
  SoundRule sounds;
  // A press anywhere on the scene puts away a pointer hint, and goes on to what it pressed.
  bool pressResetsPointer = false;
  PanelSet panels = PanelSet::First;
  // Whether the record also describes each slot under `inven1` to `inven30`.
  bool slotKeys = true;
};

}  // namespace engine
