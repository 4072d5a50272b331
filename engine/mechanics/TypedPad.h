// A pad whose keys type characters into a display: a login, a door's keypad, a telephone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Condition.h"
#include "stage/Clip.h"
#include "stage/Scope.h"

namespace engine {

class Room;

// The rules: what has been typed. Once `places` are filled, a further character replaces the last,
// or with `fullTakesNoMore` types nothing.
class TypedText {
 public:
  explicit TypedText(std::size_t places = std::string::npos, bool fullTakesNoMore = false)
      : places_(places), fullTakesNoMore_(fullTakesNoMore) {}

  void type(char character);
  void erase();
  void clear() { text_.clear(); }
  const std::string& text() const { return text_; }

 private:
  std::size_t places_;
  bool fullTakesNoMore_;
  std::string text_;
};

// Names are those of the pad's children.
struct TypedPad {
  struct Key {
    std::string name;
    char character;
  };
  // What the pad does with the right entry while the clue does not hold yet.
  enum class BeforeClue {
    Refuses,         // refuses it as a wrong one
    KeepsTheAnswer,  // leaves it as it stands, and does nothing; a wrong entry is still refused
    JudgesNothing,   // judges no entry at all: each stays as it stands
  };

  std::vector<Key> keys;
  std::string eraseKey;     // if it has one
  std::string clearButton;  // if it has one
  // Without one, every key judges the entry once it is as long as the answer.
  std::string enterButton;
  bool buttonsOnPress = false;  // the two buttons act on the press, as keys do, not on the click
  bool keysClick = true;        // a key and the erase key click as they are pressed
  bool buttonsClick = false;    // and the buttons click as keys do
  // One text shows everything typed; several hold one character each.
  std::vector<std::string> fields;
  // Once the fields are full, a key types nothing. A single field is full as long as the answer.
  bool fullTakesNoMore = false;
  // A single field shows only the last characters of a longer entry, after an ellipsis, so that
  // it never holds more than this many.
  std::size_t shown = std::string::npos;
  bool keysGlow = false;
  bool keysStayDown = false;  // a pressed key shows its second frame until the pad is armed again
  std::string answer;
  Condition clue = always();
  BeforeClue beforeClue = BeforeClue::Refuses;
  // A refused entry stays for the player to see and clear; otherwise the display is blanked.
  bool keepsRefused = false;
  // Or it stays this long, with input held, for its refusal to be seen; then the display is
  // blanked and the keys that stayed down for it rise.
  stage::Millis refusedShows{};
  stage::Action accepted;  // the pad takes no more input from then on
  stage::Action refused;   // runs once the display shows what is left of the entry
  // Runs instead of `refused` when the right entry is refused because the clue does not hold yet.
  stage::Action rightBeforeClue;
  std::string askingCard;  // the card of `Rules::askingCards` that such a refusal brings
};

// The keys `prefix` + `first`, `prefix` + (`first` + 1), ..., which type these characters.
std::vector<TypedPad::Key> numberedKeys(const std::string& prefix, int first,
                                        std::string_view characters);

// Arms the pad, with a blank display.
void openPad(Room& room, const stage::Clip& clip, const TypedPad& pad);

}  // namespace engine
