// The typed pad's rules and the view that shows them.
#include "engine/mechanics/TypedPad.h"

#include <memory>

#include "engine/Room.h"

namespace engine {

void TypedText::type(char character) {
  if (text_.size() == places_) erase();
  text_ += character;
}

void TypedText::erase() {
  if (!text_.empty()) text_.pop_back();
}

std::vector<TypedPad::Key> numberedKeys(const std::string& prefix, int first,
                                        std::string_view characters) {
  std::vector<TypedPad::Key> keys;
  for (const char character : characters) {
    keys.push_back({prefix + std::to_string(first++), character});
  }
  return keys;
}

namespace {

constexpr stage::Glow kKeyGlow{.colour = 0x0000FF, .blur = 4};
constexpr auto kGlowTime = 200ms;

struct PadView {
  bool hasOneField() const { return pad.fields.size() == 1; }

  void show() const {
    const std::string& text = typed.text();
    if (hasOneField()) return clip[pad.fields.front()].setText(text);
    for (std::size_t place = 0; place < pad.fields.size(); ++place) {
      clip[pad.fields[place]].setText(place < text.size() ? text.substr(place, 1) : "");
    }
  }

  void type(const TypedPad::Key& key) {
    room.click();
    if (pad.keysGlow) {
      clip[key.name].setGlow(kKeyGlow);
      room.after(kGlowTime, [pressed = clip[key.name]] { pressed.setGlow({}); });
    }
    typed.type(key.character);
    show();
  }

  void erase() {
    room.click();
    typed.erase();
    show();
  }

  void clear() {
    typed.clear();
    show();
  }

  void enter() {
    if (typed.text() == pad.answer && pad.clue.holds()) return pad.accepted();
    clear();
    if (pad.refused) pad.refused();
  }

  Room& room;
  stage::Clip clip;
  TypedPad pad;
  TypedText typed = hasOneField() ? TypedText() : TypedText(pad.fields.size());
};

}  // namespace

void openPad(Room& room, const stage::Clip& clip, const TypedPad& pad) {
  const auto view = std::make_shared<PadView>(PadView{room, clip, pad});
  view->show();
  for (const TypedPad::Key& key : pad.keys) {
    room.onPress(clip[key.name], [view, key] { view->type(key); });
  }
  if (!pad.eraseKey.empty()) room.onPress(clip[pad.eraseKey], [view] { view->erase(); });

  const auto arm = pad.buttonsOnPress ? &Room::onPress : &Room::onTap;
  (room.*arm)(clip[pad.clearButton], [view] { view->clear(); });
  (room.*arm)(clip[pad.enterButton], [view] { view->enter(); });
}

}  // namespace engine
