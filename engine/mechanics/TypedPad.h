// A pad whose keys type characters into a display: a login, a door's keypad, a telephone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Condition.h"
#include "stage/Clip.h"

namespace engine {

class Room;

// The rules: what has been typed. Once `places` are filled, a further character replaces the last.
class TypedText {
 public:
  explicit TypedText(std::size_t places = std::string::npos) : places_(places) {}

  void type(char character);
  void erase();
  void clear() { text_.clear(); }
  const std::string& text() const { return text_; }

 private:
  std::size_t places_;
  std::string text_;
};

// Names are those of the pad's children.
struct TypedPad {
  struct Key {
    std::string name;
    char character;
  };

  std::vector<Key> keys;
  std::string eraseKey;  // if it has one
  std::string clearButton;
  std::string enterButton;
  bool buttonsOnPress = false;  // the two buttons act on the press, as keys do, not on the click
  // One text shows everything typed, however much; several hold one character each.
  std::vector<std::string> fields;
  bool keysGlow = false;
  std::string answer;
  Condition clue = always();  // until this holds, the right answer is refused too
  stage::Action accepted;
  stage::Action refused;  // runs once the display is blank again
};

// The keys `prefix` + `first`, `prefix` + (`first` + 1), ..., which type these characters.
std::vector<TypedPad::Key> numberedKeys(const std::string& prefix, int first,
                                        std::string_view characters);

// Arms the pad, with a blank display.
void openPad(Room& room, const stage::Clip& clip, const TypedPad& pad);

}  // namespace engine
